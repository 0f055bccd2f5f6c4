/*
 * Joins the path-flying boss to the action player. From its first frame it listens to its
 * skeleton, flies in, plays its appearance, opens to damage and begins its list. Listening has to
 * start before the appearance, which waits for a completion of the skeleton. At 0 hit points the
 * base class's death runs first, and then this class adds its effect and ends the level.
 */
#include "bosses/framework/actions/boss_type_a_controller.h"

#include "bosses/framework/cracks/boss_crack_manager.h"
#include "bosses/framework/states/base_boss_state.h"
#include "core/patterns/simple_pool.h"
#include "core/root/game_utils.h"
#include "level/effects/effect_container.h"
#include "level/flow/gameplay_controller.h"

COMPONENT(BossTypeAController, PathBossController, attackAnimations, skeletonEvents, BulletSprite, startActionIndex,
          idleTime, listBossAction);

void BossTypeAController::Validate(Validator& validator) const {
  PathBossController::Validate(validator);
  validator.Require(!listBossAction.empty(), "it needs an action, or it never opens to damage");
  if (!skeletonAnimation || !skeletonAnimation->data) return;
  SkeletonCheck check{*skeletonAnimation->data, validator};
  for (const BossActionTypeA& action : listBossAction) {
    action.CheckNames(check, attackAnimations, skeletonEvents, validator);
  }
}

void BossTypeAController::OnFirstFrame() {
  PathBossController::OnFirstFrame();
  actions_.bulletSprite = BulletSprite;
  actions_.alive = [this] { return currentHP > 0; };
  CallAction();
}

void BossTypeAController::CallAction() {
  Listen();
  canTakeDamage = false;
  FlyIn({this, [this] { Start(CrBossAppear()); }});
}

Routine BossTypeAController::CrBossAppear() {
  co_await PlayAppearAnimation();
  if (listBossAction.empty()) co_return;
  canTakeDamage = true;
  // The hit points are filled up again at the moment the boss opens to damage.
  currentHP = HP;
  actions_.Begin(startActionIndex);
}

void BossTypeAController::TakeDamage(float dame, bool) {
  if (!canTakeDamage) return;
  currentHP -= dame;
  CheckItemDrop();
  // The crack takes a percentage: 50 left of 200 gives 25.
  if (bossCrack) bossCrack->UpdateStatus(currentHP * 100 / HP);
  Hurt();
  if (currentHP <= 0) OnBossDeathPublic();
}

void BossTypeAController::OnBossDeath() {
  // This also calls GameEndWork, which is virtual, so the guns are gone and the skeleton is no
  // longer heard before the lines below run.
  BaseBossController::OnBossDeath();
  ShakeCamera(1);
  moveTweener.Pause();
  SimplePool::Spawn(EffectContainer::Instance->Boss_Die_effect, Position() + Vec3(0, 1, 0), Rotation());
  RunFor(this, Die());
}

// In real time, as the rest of a boss's death is.
Routine BossTypeAController::Die() {
  // The level ends 7.9 s after the death, and for the last 5 the boss is already switched off.
  co_await RealSeconds(2.9f);
  SetActive(false);
  co_await RealSeconds(5);
  GameplayController::Instance->CallEndLevel();
}

void BossTypeAController::GameEndWork() {
  PathBossController::GameEndWork();
  actions_.DestroyGuns();
  // Takes back the handler that the base class added on the first frame, so a boss that has died
  // is not ended a second time when the game ends.
  GameUtils::RemoveHandler<GameEvent::OnGameEnd>({this, &BossTypeAController::ForceGameEnd});
  Disarm();
}
