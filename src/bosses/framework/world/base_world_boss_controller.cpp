/*
 * Runs a world boss as a race against the clock: it flies in, plays its appearance, takes damage
 * while `Race` counts down, then settles the score and flies away. `currentBossTime` is both the
 * clock and the sign that the race is on, so setting it to 0 also ends whatever checks `IsRacing`.
 * The second class hangs a list of actions on the same course, beginning them when the race begins
 * and stopping them in `GameEndWork`.
 */
#include "bosses/framework/world/base_world_boss_controller.h"

#include "bosses/framework/states/base_boss_state.h"
#include "core/events/home_messages.h"
#include "core/root/game_utils.h"
#include "level/flow/gameplay_controller.h"
#include "level/hud/game_scene.h"

COMPONENT(BaseWorldBossController, PathBossController, bossTime, totalDmgTaken, hpBarAmount, runAwayPath);
COMPONENT(WorldBossTypeAController, BaseWorldBossController, startActionIndex, idleTime, attackAnimations,
          skeletonEvents, listBossAction);

namespace {

Ref<GameScene> Hud() { return GameplayController::Instance->gameScene; }

}  // namespace

void BaseWorldBossController::Validate(Validator& validator) const {
  PathBossController::Validate(validator);
  validator.Require(bossTime > 0, "a race needs a bossTime, or it never ends");
  validator.Require(hpBarAmount > 0, "a race needs an hpBarAmount");
  validator.Require(!runAwayPath.path.empty(), "a world boss needs a runAwayPath");
}

void BaseWorldBossController::OnFirstFrame() {
  PathBossController::OnFirstFrame();
  CallAction();
}

void BaseWorldBossController::CallAction() {
  Listen();
  // Hits are ignored during the fly-in and the appearance; `OnReadyFight` lets them through.
  canTakeDamage = false;
  currentHpBarAmount = hpBarAmount;
  Hud()->SetTime(bossTime);
  FlyIn({this, [this] { Start(CrBossAppear()); }});
}

Routine BaseWorldBossController::CrBossAppear() {
  co_await PlayAppearAnimation();
  OnReadyFight();
}

void BaseWorldBossController::OnReadyFight() {
  canTakeDamage = true;
  currentBossTime = bossTime;
  Start(Race());
}

// The time shows on the race's first frame, then once a second.
Routine BaseWorldBossController::Race() {
  do {
    co_await NextFrame();
    currentBossTime -= Time::Delta();
    if ((_currentDelayUpdateTime -= Time::Delta()) <= 0) {
      _currentDelayUpdateTime = 1;
      Hud()->SetTime(currentBossTime);
    }
  } while (currentBossTime > 0);
  OnBossTimeEnd();
}

// The total takes the whole hit even when the bar does not. With a bar of 500 and 30 left, a hit
// of 50 adds 50 to the total, shows the bar empty and refills it to 500; the next hit of 50 shows
// 0.9.
void BaseWorldBossController::TakeDamage(float dame, bool) {
  if (!canTakeDamage) return;
  totalDmgTaken += dame;
  bool emptied = (currentHpBarAmount -= dame) <= 0;
  if (emptied) currentHpBarAmount = hpBarAmount;  // what was left of the hit is not carried over
  Hud()->ShowRaceDamage(totalDmgTaken, emptied ? 0 : currentHpBarAmount / hpBarAmount);
  Hurt();
}

void BaseWorldBossController::OnBossTimeEnd() {
  GameEndWork();
  // The flight waits one second, and the shake is a second longer than the flight to cover that
  // wait: a `moveTime` of 3 shakes for 4 seconds.
  RunAway(runAwayPath.moveTime + 1).RealTime().Delay(1);
}

Tween BaseWorldBossController::RunAway(float shakeSeconds) {
  ShakeCamera(shakeSeconds);
  return FlyPath(runAwayPath, /*eased=*/true, /*looped=*/false).OnComplete({this, &BaseWorldBossController::Leave});
}

void BaseWorldBossController::Leave() {
  CallEndWave();
  SetActive(false);
}

// Also when the level ends around it. The total counts once, whichever comes first.
void BaseWorldBossController::GameEndWork() {
  PathBossController::GameEndWork();
  currentBossTime = 0;
  // The fraction is dropped, so 1234.9 damage scores 1234.
  int total = static_cast<int>(totalDmgTaken);
  if (!std::exchange(scoreStored_, true)) {
    GameUtils::RaiseMessage(HomeMessages::ScoreMessage{.score = total, .pos = Center()});
    Hud()->EndRace(total);
  }
  Disarm();
}

void WorldBossTypeAController::Validate(Validator& validator) const {
  BaseWorldBossController::Validate(validator);
  if (!skeletonAnimation || !skeletonAnimation->data) return;
  SkeletonCheck check{*skeletonAnimation->data, validator};
  for (const BossActionTypeA& action : listBossAction) {
    action.CheckNames(check, attackAnimations, skeletonEvents, validator);
  }
}

void WorldBossTypeAController::OnFirstFrame() {
  // Its attacks end with the race, so that nothing fires while it flies away.
  actions_.alive = [this] { return currentHP > 0 && IsRacing(); };
  // The `alive` condition is set before this call, which starts the fly-in that leads to the first
  // action.
  BaseWorldBossController::OnFirstFrame();
}

void WorldBossTypeAController::OnReadyFight() {
  BaseWorldBossController::OnReadyFight();
  // The base call above has started the clock by now; before that `IsRacing` is false and the
  // actions would count as not alive.
  if (!listBossAction.empty()) actions_.Begin(startActionIndex);
}

void WorldBossTypeAController::GameEndWork() {
  BaseWorldBossController::GameEndWork();
  actions_.StopCurrentActionAttack();
}
