/*
 * Runs the screen of a level: it takes score, boss and text messages and passes them to the HUD's
 * parts, and it opens the pause panel, the respawn choice and the end views. Pausing and the
 * respawn choice also steer the game clock, which keeps running in a co-op match because the
 * partner plays on. The mode's rules call in to show a win or a defeat, and from then on the back
 * key leaves the level. The ways out end in `Context::LoadLevelAsyn`, with the clock set back to
 * normal speed first.
 */
#include "level/hud/game_scene.h"

#include "core/audio/music_manager.h"
#include "core/events/home_messages.h"
#include "core/patterns/simple_pool.h"
#include "core/popups/base_scenes.h"
#include "core/popups/confirm_box.h"
#include "core/root/context.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "core/text/localization.h"
#include "core/widgets/text_widgets.h"
#include "data/pellwick_data_manager.h"
#include "data/ships/mini_ship_data.h"
#include "data/user_profile.h"
#include "level/characters/player_ships.h"
#include "level/flow/db_controller.h"
#include "level/flow/gameplay_controller.h"
#include "level/flow/mode_rules.h"
#include "level/hud/boss_bar.h"
#include "level/hud/game_play_view.h"
#include "level/hud/race_panel.h"
#include "level/hud/respawn_panel.h"
#include "level/hud/warning_panel.h"
#include "level/partner/coop_data.h"
#include "level/pickups/item_game_manager.h"
#include "level/views/ui_lose_view.h"
#include "level/views/ui_victory_view.h"
#include "menus/map/level_panel.h"
#include "menus/map/pre_level/panel_endless_mode.h"
#include "menus/map/try_ship.h"
#include "shop/counters/counters.h"

COMPONENT(GameScene, BaseScenes, view, shieldIcon, Panel_BossInfor, Panel_Race, warningPanel, mainTextController,
          Text_NumberWave, Text_Wave, textsShowupPrefab, textShow_weapon, textShow_BigScore, Panel_Shadown, Panel_Top,
          pauseBtn, Panel_Pause, textCoolDownRePlay, Panel_Choise_Respawn, victoryView, loseView, loseEnlessView,
          waveSound, tickSound);
OPERATIONS(GameScene, ActivePausePanel, OnResumeButtonClick, BackFromGame, NextLevel, RestartLevel,
           OnUpgradePlayerButtonEvent, Replay);

namespace {

constexpr Vec2 kBigScorePlace{0, 0.8f};

// Switching off and on again makes the object start afresh even when it is already showing.
void Restart(Ref<SceneObject> object) {
  object->SetActive(false);
  object->SetActive(true);
}

// One label is used again and again, so a new text replaces the one before it. Text and place are
// set before the label reappears.
void ShowFixedText(Ref<TextShowUpController> label, const std::string& text, Vec2 position) {
  label->SetText(ToUpper(text));
  label->SetPosition(position);
  Restart(label);
  label->PlayAutoDel(1, /*disActive=*/true);
}

}  // namespace

void GameScene::Init() {
  // Fills the pool ahead of time, so that the first texts of a fight need not be created during
  // play.
  SimplePool::Preload(textsShowupPrefab, 15);
  GameUtils::AddHandler<HomeMessages::ScoreMessage>(
      {this, [this](const HomeMessages::ScoreMessage& message) { HandleScoreMessage(message.score); }});
  GameUtils::AddHandler<GameEvent::BossHPChange>({this, &GameScene::HandleBossHPMessage});
  GameUtils::AddHandler<GameEvent::InGameBigScore>({this, &GameScene::HandleBigGameMessage});
  view->ShowScore(score);
  Panel_Top->Get<TopPanelViewer>()->InitControllerValue();
  SetBossName("s_HudBoss");
  MusicManager::Instance()->shotSource->mute = false;
  MusicManager::Instance()->shotSource->Resume();  // the last level may have been left while paused
  // Starts out black, for a later `ShowShadown(kClear, ...)` to fade in the level.
  Panel_Shadown->color = kBlack;
  Panel_Pause->actionDoOff = {this, [this] { ActivePausePanel(false); }};
  victoryView->Init(this);
  loseView->Init(this);
}

// The time scale outlives the scene. A level torn down while paused would leave the next scene
// frozen.
void GameScene::OnDestroy() {
  BaseScenes::OnDestroy();
  Time::SetScale(1);
}

void GameScene::HandleScoreMessage(int points) {
  // Added as doubles, because an `int` sum could overflow before `SaturatedInt` got to limit it.
  score = SaturatedInt(static_cast<double>(score) + points);
  view->ShowScore(score);
}

// A score that only equals the best is no record. Bests are kept by level and difficulty.
bool GameScene::SetBestScore() {
  ModePlay difficulty = Wallet().Difficulty();
  if (score <= PellwickDataManager::GetBestScore(GameUtils::currentLevel, difficulty)) return false;
  PellwickDataManager::SetBestScore(GameUtils::currentLevel, difficulty, score);
  return true;
}

void GameScene::ResetSkill() {
  // A ship has only its default weapon, so there is none to go back to, and it keeps its power level.
  GameplayController::Instance->itemGameManager->canSpawnChangeWeapon = true;
}

void GameScene::ResetUI() {
  Panel_BossInfor->SetActive(false);
  Panel_Race->SetActive(false);
}

void GameScene::SetBossName(const std::string& key) {
  Panel_BossInfor->bossName->text = ToUpper(Localization::Get(key));
}

// The bar gets the raw value and clamps it itself; `percentHealthBoss` keeps a clamped copy.
void GameScene::HandleBossHPMessage(const GameEvent::BossHPChange& message) {
  percentHealthBoss = Clamp01(message.BossHP);
  Panel_BossInfor->Show(message.BossHP);
}

void GameScene::SetTime(float timer) { Panel_Race->ShowTime(timer); }

void GameScene::ShowRaceDamage(float total, float barLeft) { Panel_Race->ShowDamage(total, barLeft); }

void GameScene::EndRace(int total) { Panel_Race->End(total); }

void GameScene::ShowMainText(const std::string& text, float timeHide) {
  if (Root().isTestLevel) return;
  Text_NumberWave->text = text;
  Text_Wave->text = Localization::Get("s_Wave_Uper");
  mainTextController->SetActive(true);
  mainTextController->ShowMainText();
  MusicManager::Instance()->PlayOneShot(waveSound);
  // Without this, the timer of the banner before would hide this one early: with banners of 2.5
  // seconds, one shown 2 seconds after another would last only half a second.
  hideBanner_.Stop();
  hideBanner_ = After(Seconds(timeHide), {this, [this] { mainTextController->SetActive(false); }});
}

void GameScene::ShowShadown(Color colorTarget, float time) {
  // Two fades at once would fight over the colour, such as a slow fade in and the fade to black at
  // a win.
  KillTweens(Panel_Shadown);
  Panel_Shadown->TweenColor(colorTarget, time);
}

// Serves ships and wingmen alike: a record needs `description`, `icon3D` and `Base().Name`. A null
// record opens no box.
template <class Record>
static void AnnouncePlane(Ref<Record> plane, std::string_view titleKey) {
  if (!plane) return;
  Ref box = ConfirmBigBox::Setup();
  box->AddMessageYes(Localization::Get(titleKey), Localization::Get(plane->description), nullptr,
                     Localization::Get("s_Ok_Uper"));
  box->AddMessageYesNewShip(plane->icon3D, Localization::Get(plane->Base().Name));
}

void GameScene::ActiveNewShipPanel(Ref<InfinityItemData> shipData) { AnnouncePlane(shipData, "s_NewShip_Uper"); }
void GameScene::ActiveNewMSPanel(Ref<MiniShipModelData> shipData) { AnnouncePlane(shipData, "s_NewWingman_Uper"); }

void GameScene::PlayBackMusic_Normal(int zone, int zones) {
  MusicManager::Instance()->PlayMusic(MusicDatabase::Instance()->LevelMusic(zone, zones, false));
}

void GameScene::PlayBackMusic_Boss(int zone, int zones) {
  MusicManager::Instance()->PlayMusic(MusicDatabase::Instance()->LevelMusic(zone, zones, true));
}

void GameScene::PlayBackMusic_Menu() {
  MusicManager::Instance()->PlayMusic(MusicDatabase::Instance()->BackgroundMusicMenu);
}

// Type 1 puts the text where the message says. Other types use the fixed place for big scores and
// ignore `pos`.
void GameScene::HandleBigGameMessage(const GameEvent::InGameBigScore& message) {
  if (message.text.empty()) return;
  message.showType == 1 ? SpawnCustomText(message.text, message.pos) : SpawnText_BigScore(message.text);
}

// With a `delTime` of 0 or less the label does not remove itself, and the caller has to do it
// through the returned node.
Ref<Node> GameScene::SpawnTextShowUp(const std::string& text, Vec2 target, float delTime) {
  Ref label = SimplePool::Spawn(textsShowupPrefab, ToVec3(target));
  label->SetText(ToUpper(text));
  if (delTime > 0) label->PlayAutoDel(delTime, /*disActive=*/false);
  return label->GetNode();
}

void GameScene::SpawnText_BigScore(const std::string& text) { ShowFixedText(textShow_BigScore, text, kBigScorePlace); }

void GameScene::SpawnCustomText(const std::string& message, Vec2 position) {
  ShowFixedText(textShow_weapon, message, position);
}

bool GameScene::IsPlause() const { return Panel_Pause->IsActiveSelf(); }

// Does nothing once the level has ended, so the pause panel cannot open over the end. Resuming
// closes the panel but leaves the clock to the countdown.
void GameScene::PauseGame(bool isActive, bool isPauseSystem) {
  if (GameplayController::Instance->GameplayPhase == GameplayController::GamePhase::END) return;
  pauseBtn->interactable = false;
  // A pause may arrive during the countdown, which would otherwise start the clock again under the
  // open panel.
  countdown_.Stop();
  if (!isActive) {
    Panel_Pause->DoOffNotDelay();
    countdown_ = Start(CountDownToPlay());
    return;
  }

  Panel_Pause->SetActive(true);
  textCoolDownRePlay->SetActive(false);
  // A countdown that was stopped halfway has left this locked.
  isLockEscape = false;
  // A pause by the system can come when the clock already stands at 0. Storing that would make the
  // countdown resume at 0 and freeze the game.
  if (!isPauseSystem) timeScaleCurent_ = Time::Scale();
  if (!PellwickDataManager::isDualPlayer) Time::SetScale(0);  // a match runs on
  MusicManager::Instance()->PauseMusic();
  MusicManager::Instance()->shotSource->Pause();
}

void GameScene::OnResumeButtonClick() {
  ActivePausePanel(false);
  MusicManager::Instance()->UnPauseMusic();
}

Routine GameScene::CountDownToPlay() {
  constexpr float kBeat = 1 / 1.2f;  // seconds: the count runs a little fast
  auto show = [this](const std::string& text) {
    textCoolDownRePlay->text = text;
    Restart(textCoolDownRePlay);
  };
  isLockEscape = true;
  for (int count = 3; count > 0; --count) {
    show(std::to_string(count));
    MusicManager::Instance()->PlayOneShot(tickSound);
    co_await RealSeconds(kBeat);
  }
  show(Localization::Get("s_Go_Uper"));
  // Restores the speed from before the pause, so slow motion goes on as slow motion. The stored
  // value goes back to 1, which is what a later pause by the system will resume with.
  Time::SetScale(std::exchange(timeScaleCurent_, 1));
  MusicManager::Instance()->shotSource->Resume();
  MusicManager::Instance()->UnPauseMusic();

  // Play is already running while the last word shows. The pause button comes back only after it.
  co_await RealSeconds(0.5f);
  textCoolDownRePlay->SetActive(false);
  pauseBtn->interactable = true;
  isLockEscape = false;
}

// Alone, the clock stops while the player chooses. In co-op it runs on, so the choice closes by
// itself after five seconds.
void GameScene::ActiveChoiceRespawnPanel(bool open) {
  bool isCoop = PellwickDataManager::isDualPlayer;
  if (!isCoop) Time::SetScale(open ? 0 : 1);
  // Stopped on opening and closing alike, so a player who takes the respawn is not given up by the
  // old timer.
  respawnChoice_.Stop();
  if (open && isCoop) respawnChoice_ = Start(CloseRespawnChoice());
  Panel_Top->SetActive(open);
  if (open) {
    MusicManager::Instance()->PlayOneShot(MusicDatabase::Instance()->Au_coutdown());
    MusicManager::Instance()->shotSource->Pause();
    Panel_Choise_Respawn->Open();
  } else {
    MusicManager::Instance()->shotSource->Resume();
    Panel_Choise_Respawn->Close();
  }
}

Routine GameScene::CloseRespawnChoice() {
  co_await Seconds(5);
  GiveUpRespawn();
}

// The choice is closed first, which also lets the clock run again. The data is sent last, so that
// it carries the changes made just before.
void GameScene::GiveUpRespawn() {
  ActiveChoiceRespawnPanel(false);
  GameplayController::Instance->RespawnGivenUp();
  COOPData::ChangeStatusConnect(StatusConnect::DEAD);
  COOPData::myData.selectedMiniShip = {-1, -1};
  COOPData::ReSendMyData();
}

// The ships are marked alive before the message goes out, so its handlers do not find them dead.
void GameScene::DoRetry() {
  for (Ref ship : PlayerShips::Player->ShipsInUse()) ship->isDead = false;
  ActiveChoiceRespawnPanel(false);
  GameUtils::RaiseMessage(HomeMessages::OnRetryMessage{});
}

// Shared by the three end views. It closes the respawn panel directly and not through
// `ActiveChoiceRespawnPanel`, so the time scale stays as it is.
void GameScene::PrepareEndView() {
  showsEndView_ = true;
  Panel_Choise_Respawn->Close();
  Panel_Top->SetActive(true);
  view->SetActive(false);
  ResetUI();
  PlayBackMusic_Menu();
}

// `ModeRules::Victory` calls this between two waits for popups, while a defeat calls it right
// after its view opens. With no ship on trial nothing is shown.
void GameScene::OfferTriedShip() {
  if (Ref tried = DBController::Instance->shipOnTrial) TryShipBuy::InitData(tried);
}

void GameScene::ActiveWinPanel() {
  PrepareEndView();
  victoryView->Show();
}

void GameScene::ActiveLoseGame() {
  PrepareEndView();
  loseView->Show();
  OfferTriedShip();
  TryShipPanel::followsDefeat = GameplayController::Instance->Rules().Facts().defeatOffersShipTrial;
}

void GameScene::ActiveLoseGameEndless(int time, int enemyKills, int wave) {
  PrepareEndView();
  loseEnlessView->SetActive(true);
  loseEnlessView->ShowLose(time, enemyKills, wave, 0);
}

// After the end, back leaves for the map without a question. Before it, back opens or closes the
// pause panel.
void GameScene::OnBaseBack() { showsEndView_ ? BackFromGame(false) : ActivePausePanel(!IsPlause()); }

// Leaving a match from the pause panel has to be confirmed, as it ends co-op. The box calls
// `LeaveCoop` on yes, and this call returns without changing the scene.
void GameScene::BackFromGame(bool isBackPause) {
  if (isBackPause && PellwickDataManager::isDualPlayer) {
    return ConfirmBox::Setup()->AddMessageYesNo(Localization::Get("s_Error"), Localization::Get("s_quitmiddlematch"),
                                                {this, &GameScene::LeaveCoop}, nullptr, "Yes", "No", false);
  }
  MusicManager::Instance()->StopAllMusic();
  PlayBackMusic_Menu();
  ChangeScene("Choose");
}

void GameScene::LeaveCoop() {
  MusicManager::Instance()->StopAllMusic();
  PlayBackMusic_Menu();
  Time::SetScale(1);
  COOPData::EndCoop();
  ChangeScene("Choose");
}

// The next level is reached by way of the map, and the static switch mode carries the request
// across the change of scene.
void GameScene::NextLevel() {
  LevelPanel::_LevelSwitchMode = LevelPanel::LevelSwitchMode::AUTONEXT;
  ChangeScene("Choose");
}

void GameScene::RestartLevel() {
  // `RestartInPlace` also prepares the new run, so it is called before the scene loads. Modes that
  // keep its default of false go by the map, which is told to replay.
  if (GameplayController::Instance->Rules().RestartInPlace()) return ChangeScene("Level");
  LevelPanel::_LevelSwitchMode = LevelPanel::LevelSwitchMode::AUTOREPLAY;
  ChangeScene("Choose");
}

void GameScene::OnUpgradePlayerButtonEvent() {
  Context::showPanel = PellwickEnum::Upgrade;
  ChangeScene("MainHome");
}

void GameScene::Replay() {
  GameUtils::currentLevel = 0;
  ChangeScene("Level");
}

void GameScene::ChangeScene(const std::string& sceneName) {
  // The clock may stand at 0 here, from the pause panel or the respawn choice.
  Time::SetScale(1);
  Context::LoadLevelAsyn(sceneName);
}
