/*
 * Plays a level's waves one after another and ends the level after the last. On creation it counts
 * the enemies, which decides whether this is a boss level, then switches the waves off and lists
 * those that the mode and difficulty allow. From the first frame a routine switches on one wave at
 * a time and waits until its node is destroyed. A wave of several steps does the same with its own
 * children and then destroys itself, which lets the level go on.
 */
#include "level/waves/wave_spawn_manager.h"

#include "core/helpers/zelk.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "data/user_profile.h"
#include "level/flow/gameplay_controller.h"
#include "level/flow/level_data.h"
#include "level/flow/mode_rules.h"
#include "level/pickups/drop_chest_in_game_controller.h"
#include "level/pickups/item_game_manager.h"
#include "level/pickups/wingman_drops.h"
#include "level/waves/flight_group.h"
#include "level/waves/wave_contain_manager.h"
#include "level/waves/wave_event.h"

COMPONENT(WaveSpawnManager, Component, showTextWaveCount, Item_Upgrade_Number, randomUpgradeItemNumber,
          itemUpgradeRandNumber, RandomRange, WS_Num, delayTimeSpawnItemMS_LevelBoss);
COMPONENT(WaveCount, Component, excludeEasy, excludeNormal);

namespace {

using enum WaveEvent::WaveEventType;

constexpr float kPause = 1;           // seconds before a main wave is announced, and again before it starts
constexpr float kBossChestDelay = 4;  // seconds

bool IsShuffled() { return GameplayController::Instance->Rules().Facts().shufflesWaves; }

/// Switches a node's children off and gives those that are to be played, in their order.
/// Endless mode shuffles them, and of the events it keeps only rock showers.
std::vector<Ref<Node>> TakeWaves(Ref<Node> parent) {
  std::vector<Ref<Node>> waves = parent->Children();
  for (Ref wave : waves) wave->SetActive(false);
  if (!IsShuffled()) return waves;
  // Erased events stay in the tree, switched off, and are never played. From a formation, a rock
  // shower and a boss call, the first two are left to be shuffled. A node without a WaveEvent of
  // its own is kept.
  std::erase_if(waves, [](Ref<Node> wave) {
    Ref event = wave->Get<WaveEvent>();
    return event && event->waveEvent != CALLROCKATTACK;
  });
  Zelk::Shuffle(waves);
  return waves;
}

template <class T>
bool IsTooHard(Ref<T> wave) {
  // A node without a T gives a null wave, which is never too hard, so ListWaves can ask about both
  // component types without knowing which one the node has.
  int difficulty = Wallet().ModeChoose();
  return wave && ((wave->excludeEasy && difficulty == 1) || (wave->excludeNormal && difficulty == 2));
}

/// The event that a main wave is, or begins with.
Ref<WaveEvent> LeadingEvent(Ref<Node> wave) {
  Ref own = wave->Get<WaveEvent>();
  return !own && wave->Get<WaveCount>() && wave->ChildCount() > 0 ? wave->Child(0)->Get<WaveEvent>() : own;
}

int CountFlyers(Ref<Node> root) {
  int count = 0;
  // OnCreate counts a second time after ListWaves has switched the waves off, so the search must
  // take in inactive nodes too.
  for (Ref group : root->GetAllInChildren<FlightGroup>(Among::All)) count += group->EnemyCount();
  return count;
}

// The Ref turns null once the node is destroyed, and that is what ends the wait. A wave that is
// already gone takes no time at all.
Routine PlayWave(Ref<Node> wave) {
  if (wave) wave->SetActive(true);
  while (wave) co_await NextFrame();
}

}  // namespace

void WaveSpawnManager::OnCreate() {
  // The order matters: CountEnemies sets isLevelBoss, which the branch below reads, and ListWaves
  // fills the list whose size bounds the chest's wave.
  CountEnemies();
  ListWaves();

  Ref level = GameplayController::Instance;
  level->numMiniShipDrop = WS_Num;
  if (!level->isLevelBoss) {
    level->waveSpawnChestVideo = Random::Range(1, static_cast<int>(waves.size()) + 1);
  } else if (level->Rules().Facts().bossLevelDropsChest && !Root().isTestLevel) {
    After(Seconds(kBossChestDelay), {level->dropChestInGameController, &DropChestInGameController::DropChestVideo});
  }
  level->itemGameManager->LoadData(CountFlyers(GetNode()), itemUpgradeNumber(), RandomRange);
  WingmanDrops::Squad->InitDropItemMS();
  GameUtils::RaiseMessage(GameEvent::TimeGamePlay{true});
}

void WaveSpawnManager::CountEnemies() {
  int count = CountFlyers(GetNode());
  for (Ref event : GetAllInChildren<WaveEvent>()) count += event->EnemyCount();
  GameplayController::Instance->totalEnemyInLevel = count;
  GameplayController::Instance->isLevelBoss = count == 0;
}

void WaveSpawnManager::ListWaves() {
  GameplayController::Instance->totalWaveInLevel += ChildCount();
  for (Ref wave : TakeWaves(GetNode())) {
    // A wave that is too hard never enters the list, so the announced numbers have no gap: of 6
    // children with one excluded, the player sees waves 1 to 5 of 5.
    if (!IsShuffled() && (IsTooHard(wave->Get<WaveCount>()) || IsTooHard(wave->Get<WaveEvent>()))) {
      wave->Destroy();
      continue;
    }
    waves.push_back(wave);
    // The boss is created now, while the level is being set up, rather than at its turn. For other
    // kinds of event PreLoad does nothing.
    if (Ref event = LeadingEvent(wave); event && !IsShuffled()) event->PreLoad();
  }
}

int WaveSpawnManager::itemUpgradeNumber() const {
  // The level's factors are asked for, but the count does not follow them.
  PlayerPredict::GetLevelData(Wallet().LevelChoose);
  // A random draw of 0 still gives 1 upgrade; the fixed number is used as it stands.
  return randomUpgradeItemNumber ? std::max(1, itemUpgradeRandNumber.getRandValue()) : Item_Upgrade_Number;
}

Routine WaveSpawnManager::PlayWaves() {
  Ref level = GameplayController::Instance;
  int number = 0;
  for (Ref wave : waves) {
    co_await Seconds(kPause);
    // Counted before the test below, so a wave that has vanished still uses up its number and the
    // later ones keep theirs. Each wave that is played costs two pauses, and one more precedes the
    // end: 3 waves add 2 * 3 + 1 = 7 seconds.
    ++number;
    if (!wave) continue;
    Ref event = wave->Get<WaveEvent>();
    // Set afresh for each wave, so slow motion comes back on its own after a boss that had it off.
    level->ActiveSlowMotion(!(event && event->overrideBossInfor));
    if (showTextWaveCount) GameUtils::RaiseMessage(GameEvent::OnAMainWaveStart{number, static_cast<int>(waves.size())});
    co_await Seconds(kPause);
    co_await PlayWave(wave);
  }
  co_await Seconds(kPause);
  level->CallEndLevel();
  Destroy();
}

void WaveSpawnManager::Validate(Validator& validator) const {
  std::vector<Ref<WaveEvent>> leading;
  for (Ref wave : Children()) {
    validator.Require(wave->Get<WaveCount>() || wave->Get<WaveEvent>(),
                      wave->Name() + ": a main wave is a WaveCount or a WaveEvent");
    leading.push_back(LeadingEvent(wave));
  }
  for (Ref event : GetAllInChildren<WaveEvent>(Among::All)) {
    // ListWaves preloads leading events only. A boss call placed later in a wave would reach its
    // first frame without a boss and be abandoned.
    validator.Require(event->waveEvent != CALLBOSSSTART || std::ranges::count(leading, event),
                      event->Path() + ": a boss call is a main wave, or the first step of one");
  }
  RequireWaves(GetNode(), validator);
}

void WaveCount::OnCreate() { waves = TakeWaves(GetNode()); }

Routine WaveCount::PlayWaves() {
  // A step is switched on only when the one before is destroyed. With no steps the wave ends as
  // soon as it starts.
  for (Ref wave : waves) co_await PlayWave(wave);
  ++GameplayController::Instance->numWaveDone;
  Destroy();
}

void WaveCount::Validate(Validator& validator) const { RequireWaves(GetNode(), validator); }
