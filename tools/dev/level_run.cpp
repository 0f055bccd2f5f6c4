/*
 * Plays one level with the pilot at the controls and prints a line of JSON about how it went. The
 * launch creates the root, checks the index against the mode's level list, writes progress and
 * ship into the store, and sets the choices that the play scene starts from. The run then steps
 * the session a frame at a time, sampling frame times and object counts, until the level leaves
 * its play phase or the time limit passes. Bad arguments are thrown as exceptions, which the
 * caller reports.
 */
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "data/data_contants.h"
#include "data/level_database.h"
#include "data/level_rewards.h"
#include "data/pellwick_data_manager.h"
#include "data/ships/shop_data.h"
#include "data/user_profile.h"
#include "level/flow/gameplay_controller.h"
#include "level/hud/game_play_view.h"
#include "level/hud/game_scene.h"
#include "level/pickups/item_game_manager.h"
#include "platform/render/screen.h"
#include "player/ship/player_container.h"
#include "player/supporters/supporter_ui.h"
#include "session.h"
#include "shop/plane.h"

namespace {

void EquipShip(int id, int level) {
  Ref tables = OnRoot<DataContants>::Instance();
  Ref ship = tables->dataShips->FindShip(id);
  if (!ship) throw std::invalid_argument(fmt::format("there is no ship {}: the ships are {}", id, ShipList().first));
  // Levels count from 0, so a ship with 10 of them takes 0 to 9. The loop below ends only once the
  // plane has reached the level asked for, so the level has to exist.
  if (level >= ship->GetMaxLevel())
    throw std::invalid_argument(fmt::format("the ship's top level is {}", ship->GetMaxLevel() - 1));
  ship->UnLockShip();
  PellwickDataManager::CurrentShip.Set(id);
  PellwickDataManager::idShipStart_ModeBoss = id;
  for (Plane plane{TypePlane::Ship, id}; plane.Level() < level;) plane.RaiseLevel();
}

/// Before anything is stored.
void CheckIndex(const LevelRun& run) {
  Ref tables = OnRoot<DataContants>::Instance();
  size_t count = run.mode == "boss" ? tables->dataLevelModeBoss->listLevelBoss.size()
                                    : Content::Load<LevelDatabase>("data/level_database")->listLevel.size();
  // The cast turns a negative index into a huge number, so this one comparison refuses both ends.
  if (static_cast<size_t>(run.index) >= count)
    throw std::invalid_argument(fmt::format("there is no level {}: INDEX is 0 to {}", run.index, count - 1));
}

// The root comes first because the check and the ship tables are read through it, and the scene is
// loaded last, when all its choices are set.
void Launch(const LevelRun& run) {
  GameController::Create();
  CheckIndex(run);
  UserProfile::IsLogFirst.Set(1);
  PellwickDataManager::SetLevelUnlocked(std::max(run.index, 1), 0);  // with nothing unlocked, deaths are free
  Engine::Step();
  EquipShip(run.ship, run.shipLevel);
  GameUtils::gameMode = run.mode == "boss"      ? GameMode::BOSS_MODE
                        : run.mode == "endless" ? GameMode::ENDLESS
                                                : GameMode::MISSION;
  // Here the difficulty counts from 0, so the flag's 1 to 3 become 0 to 2; SetModeChoose below
  // takes the flag's number as it is.
  GameUtils::DifficultyEndless = run.difficulty - 1;
  Wallet().LevelChoose = run.index;
  Wallet().SetModeChoose(run.difficulty);
  Scene::Load(GameUtils::SceneName::PLAY_SCENE);
}

// An inactive node hides its whole subtree: an active root with one active child and one inactive
// child that has five of its own counts as 2.
int CountActiveNodes(const std::vector<Node*>& nodes) {
  int count = 0;
  for (const Node* node : nodes) count += node->IsActive() ? 1 + CountActiveNodes(node->ChildNodes()) : 0;
  return count;
}

double Percentile(std::vector<double> values, size_t percent) {
  // Of 200 values, 50 picks index 100 and 99 picks index 198. The values must not be empty and the
  // percent must be below 100, or the index falls past the end. They are taken by value because
  // nth_element reorders them.
  auto nth = values.begin() + values.size() * percent / 100;
  std::ranges::nth_element(values, nth);
  return *nth;
}

}  // namespace

std::pair<std::string, int> ShipList() {
  std::string list;
  const auto& ships = Content::Load<ShopData>("data/ships/catalogue")->itemDatas;
  for (Ref ship : ships) list += fmt::format("{}{} {}", list.empty() ? "" : ", ", ship->ID, ship->itemName);
  return {list, static_cast<int>(ships.size())};
}

void RunLevel(Session& session, const LevelRun& run) {
  Launch(run);
  session.Step();
  Ref level = GameplayController::Instance;
  Ref player = level->playerContainer;
  Ref supporterButton = level->view->GetInChildren<SupporterUI>();
  session.SetPilot(!run.idle);
  // Twice the loop's time limit, so that the shield outlasts the run.
  if (run.invulnerable) player->ActiveShield(2 * kLevelSeconds, false, false);

  int deaths = 0, peakObjects = 0;
  GameUtils::AddHandler<GameEvent::OnPlayerDead>({level, [&deaths] { ++deaths; }});
  std::vector<double> frames;
  // Simulated time, counted in frames; how long the machine took over them goes into the frame
  // times alone.
  auto seconds = [&] { return frames.size() * Time::kFrame; };
  bool shotDue = !run.screenshot.empty();
  // The body runs at least once, so Percentile has a value to pick.
  do {
    level->itemGameManager->canSpawnChangeWeapon = false;  // the run is a trial of one ship
    session.Step();
    frames.push_back(session.FrameMilliseconds());
    peakObjects = std::max(peakObjects, CountActiveNodes(Scene::Roots()));
    if (run.invulnerable) player->Effect->SetActive(false);  // to look like ordinary play
    if (run.invulnerable && !run.idle) supporterButton->OnButtonClickEvent();
    if (shotDue && seconds() >= run.screenshotAt) {
      Screen::SaveScreenshot(run.screenshot);
      shotDue = false;
    }
  } while (level->GameplayPhase == GameplayController::GamePhase::PLAY && seconds() < kLevelSeconds);

  // The phase also ends when the respawn choice opens, which is as far as this player goes.
  const char* result = level->GameplayPhase == GameplayController::GamePhase::PLAY ? "stalled"
                       : level->life() > 0                                         ? "win"
                                                                                   : "loss";
  fmt::print(R"({{"result": "{}", "seconds": {:.1f}, "deaths": {}, "score": {}, "peak_objects": {}, )"
             R"("frame_ms_p50": {:.3f}, "frame_ms_p99": {:.3f}}})"
             "\n",
             result, seconds(), deaths, level->gameScene->score, peakObjects, Percentile(frames, 50),
             Percentile(frames, 99));
  // Thrown after the result is printed, so the figures are still there although the program then
  // exits with 1.
  if (shotDue) throw std::runtime_error("the level was over before the screenshot's time");
}
