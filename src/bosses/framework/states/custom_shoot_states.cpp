/*
 * Varies one gun attack by what plays around the firing. Each variant replaces `StartAttack` to
 * put off, or narrow down, the start of its guns, and those with a closing animation run a second
 * routine, `WindDown`, beside the main one. That routine watches the attack clock set by the base
 * class and, near its end, changes the animation and stops the guns, while the base class still
 * ends the state.
 */
#include "bosses/framework/states/custom_shoot_states.h"

#include "bosses/framework/base_boss_fsm.h"

RECORD(BossCustomShootStateA, BaseBossShootStateA, listCustomAttackConfigA);
RECORD(BossCustomShootStateB, BaseBossShootStateA, stopAtackBeforeEndStateTime, listCustomAttackConfigB);
RECORD(BossCustomShootState, BossCustomShootStateA, attack2_anim);
RECORD(BaseBossAttackWithMutilAnimation, BossCustomShootStateA);
RECORD(BossCustomShootMutilAnimation, BossCustomShootStateA, setAnimNoLoop, secondAnim, thirdAnim);
RECORD(BossShootingEndAnim, BossCustomShootStateA, anim_back);

void BossCustomShootState::CheckNames(const SkeletonCheck& check) const {
  BossCustomShootStateA::CheckNames(check);
  check.Animation(attack2_anim);
}

void BossCustomShootState::StartAttack() { AfterWindUp({this, &BossCustomShootState::OpenFire}); }

void BossCustomShootState::OpenFire() {
  Play(attackAnimLayer, attack2_anim, /*loop=*/true);
  // Named by its class, because the override above would only begin another wind-up.
  BossCustomShootStateA::StartAttack();
}

void BaseBossAttackWithMutilAnimation::Validate(Validator& validator) const {
  BossCustomShootStateA::Validate(validator);
  // `StartAttack` takes guns 0 and 1 together, so a list of one would fail at the second lookup,
  // while an empty list is passed over.
  validator.Require(listCustomAttackConfigA.size() != 1, "it needs two guns or more, or none");
}

void BaseBossAttackWithMutilAnimation::StartAttack() {
  BaseBossShootStateA::StartAttack();
  if (listCustomAttackConfigA.empty()) return;
  for (int gun : {0, 1}) listCustomAttackConfigA.at(gun).Start(this);
}

void BaseBossAttackWithMutilAnimation::StopAttack() {
  BossCustomShootStateA::StopAttack();
  // Tracks 0 and 1 decide for all: if both are empty, the higher ones are left as they are.
  if (!BossSkeleton()->Current(0) && !BossSkeleton()->Current(1)) return;
  for (int track = 0; track < BaseBossFSM::kAnimLayers; ++track) BossSkeleton()->ClearTrack(track);
}

void BossCustomShootMutilAnimation::CheckNames(const SkeletonCheck& check) const {
  BossCustomShootStateA::CheckNames(check);
  check.Animation(secondAnim);
  check.Animation(thirdAnim);
}

void BossCustomShootMutilAnimation::StartAttack() {
  // Goes past the gun class to the plain start, since the guns have to wait for `OpenFire`.
  BaseBossShootStateA::StartAttack();
  if (setAnimNoLoop) AttackEntry()->loop = false;
  AttackEntry()->onComplete = {this, &BossCustomShootMutilAnimation::OpenFire};
}

void BossCustomShootMutilAnimation::OpenFire() {
  // The callback belongs to the track entry and not to the state's scope, so it can still come
  // after the state has been left.
  if (!IsCurrent()) return;
  Play(attackAnimLayer, secondAnim, /*loop=*/true);
  StartGuns();
}

void BossCustomShootMutilAnimation::OnEnter() {
  // Comes first because it sets the clock anew: the time left from the last use, about 0, would
  // pass the wind-down test at once.
  BossCustomShootStateA::OnEnter();
  Run(WindDown());
}

Routine BossCustomShootMutilAnimation::WindDown() {
  co_await Until([this] { return IsWindingDown() && AttackEntry()->name != thirdAnim; });
  Play(attackAnimLayer, thirdAnim, /*loop=*/false);
  StopGuns();
}

void BossShootingEndAnim::CheckNames(const SkeletonCheck& check) const {
  BossCustomShootStateA::CheckNames(check);
  if (!anim_back.empty()) check.Animation(anim_back);
}

void BossShootingEndAnim::StartAttack() {
  // The state object is used again, so the mark from the last attack has to go, or the guns would
  // stay silent.
  isBack = false;
  BaseBossShootStateA::StartAttack();
  AfterWindUp({this, [this] {
                 if (!isBack) StartGuns();
               }});
}

void BossShootingEndAnim::OnEnter() {
  BossCustomShootStateA::OnEnter();
  if (!anim_back.empty()) Run(WindDown());
}

Routine BossShootingEndAnim::WindDown() {
  co_await Until([this] { return IsWindingDown() && !isBack; });
  // Set before the guns are stopped, so that a wind-up still running at this point cannot start
  // them afterwards.
  isBack = true;  // too late for the guns, if they have not begun
  Play(attackAnimLayer, anim_back, /*loop=*/false);
  StopGuns();
}
