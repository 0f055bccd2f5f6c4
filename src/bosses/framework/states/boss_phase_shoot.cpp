/*
 * Fires a set of guns and patterns together, once after a delay or at each matching animation
 * event. Two switches choose the course: what starts the fire, and whether the animation ends the
 * attack. `OnEnter` starts the routines that the choice needs, and the way out leads through
 * `GoIdle`, while a cleanup registered first cancels the shots.
 */
#include "bosses/framework/states/boss_phase_shoot.h"

#include "bosses/framework/base_boss_fsm.h"
#include "enemies/guns/custom_shoot_bullet.h"
#include "level/patterns/trel_base_shot.h"

RECORD(BossPhaseShoot, BaseBossAttackState, lstCustom, lstTrel, isAttackByAnimEvent, eventAttack, timeDelayShoot,
       isEndAttackByAnim, timeShoot, isIdleShoot, isLoopAnim);

void BossPhaseShoot::Validate(Validator& validator) const {
  validator.Require(!isEndAttackByAnim || !isLoopAnim, "an attack cannot end with an animation that loops");
}

void BossPhaseShoot::CheckNames(const SkeletonCheck& check) const {
  BaseBossAttackState::CheckNames(check);
  if (isAttackByAnimEvent) check.Event(eventAttack);
}

void BossPhaseShoot::OnEnter() {
  // Registered before anything fires, so that leaving the state at any later point stops the guns
  // and patterns.
  Hold([this] {
    for (Ref gun : lstCustom) {
      gun->StopShoot();
      gun->StopShootImmediately();
    }
    for (Ref pattern : lstTrel) pattern->CancelShot();
  });
  if (isIdleShoot) HoldStill(true);
  if (!isAttackByAnimEvent) {
    corShot = Run(FireByClock());
  } else if (!isEndAttackByAnim) {
    // The shooting time is added to the idling: 5 s and an `overideIdleTime` of 1 s put the next
    // attack 6 s away.
    GoIdle(timeShoot + overideIdleTime);
  }
  Play(BaseBossFSM::idleAnimLayer, attackAnim, isLoopAnim);
  if (isEndAttackByAnim && !isLoopAnim) Run(EndWithAnimation());
}

void BossPhaseShoot::Fire() const {
  for (Ref gun : lstCustom) gun->Shoot();
  for (Ref pattern : lstTrel) pattern->Shot();
}

Routine BossPhaseShoot::FireByClock() {
  co_await Seconds(timeDelayShoot);
  Fire();
  co_await Seconds(timeShoot);
  if (!isEndAttackByAnim) co_return GoIdle(overideIdleTime);
  // Here the clock only ceases the fire; `EndWithAnimation` decides when the state ends.
  for (Ref gun : lstCustom) gun->StopShoot();
  for (Ref pattern : lstTrel) pattern->FinishedShot();
}

void BossPhaseShoot::HandleSkeletonEvent(Ref<TrackEntry>, const std::string& event) {
  if (isAttackByAnimEvent && event == eventAttack) Fire();
}

Routine BossPhaseShoot::EndWithAnimation() {
  co_await AnimationEnds(attackAnim);
  GoIdle(overideIdleTime);
}
