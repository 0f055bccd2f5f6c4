/*
 * Carries out the attacks that a special enemy hands to its controller. Init stores the enemy
 * through which the skeleton is reached, so it must come before an attack that animates. Guns of
 * the CustomShootBullet kind get the enemy's bullet speed in OnLoadData; Attack then fires them at
 * once, or only starts an animation whose event fires them later. The beam attack has no guns: it
 * chains tweens and opens once its emitters have parted.
 */
#include "enemies/special/attack_controllers.h"

#include "enemies/bullets/base_bullet_custom.h"
#include "enemies/guns/custom_shoot_bullet.h"
#include "enemies/special/special_enemy_type_a.h"

RECORD(BaseSpecialEnemyAttackController, Record);
RECORD(BaseSpecialEnemyCustomShoot, BaseSpecialEnemyAttackController, listCustomShoot);
RECORD(SpecialEnemyCustomShoot, BaseSpecialEnemyCustomShoot, isAnimation, animIdle, animAttack);
RECORD(SpecialEnemyCustomShootTypeA, BaseSpecialEnemyAttackController, animIdle, animAttackA, animAttackB,
       listCustomShootA, listCustomShootB);
RECORD(SpecialEnemyCustomShootTypeB, BaseSpecialEnemyCustomShoot, animIdle, eventAttack, animAttack, animSpeed,
       attackAnimLayer, endAttackAnimMix);
RECORD(SpecialEnemyCustomShootLazer, BaseSpecialEnemyAttackController, animAttack, animSpeed, attackAnimLayer, tfLeft,
       tfRight, lazer, boxLazer, sizeLaze, tfEnemy);
RECORD(SpecialEnemyBaseBossShoot, BaseSpecialEnemyAttackController, listCustomShoot);

namespace {

constexpr float kBackToIdle = 0.5f;  // seconds after an attack animation begins

}  // namespace

// Each start used to add another listener, so that an enemy reused from its pool fired two, three, four volleys at
// one event. Taking the old one out first keeps it to one: the two callbacks name the same method of the same enemy.
void BaseSpecialEnemyAttackController::Init(Ref<SpecialEnemyTypeA> enemy) {
  controller = enemy;
  Ref<::Skeleton> skeleton = EnemySkeleton();
  Callback<Ref<TrackEntry>> completion{enemy, &SpecialEnemyTypeA::OnAnimationComplete};
  Callback<Ref<TrackEntry>, std::string> event{enemy, &SpecialEnemyTypeA::HandleSkeletonEvent};
  skeleton->onComplete.Remove(completion);
  skeleton->onComplete.Add(completion);
  skeleton->onEvent.Remove(event);
  skeleton->onEvent.Add(event);
}

Ref<Skeleton> BaseSpecialEnemyAttackController::EnemySkeleton() const { return controller->data_ske; }

void BaseSpecialEnemyAttackController::PlayOnce(const std::string& animation, const std::string& idle) const {
  EnemySkeleton()->SetAnimation(0, animation, false);
  // The idle animation is queued on the same track, so it cuts short an attack animation that
  // lasts longer than 0.5 s.
  EnemySkeleton()->AddAnimation(0, idle, true, kBackToIdle);
}

void BaseSpecialEnemyAttackController::Need(const SkeletonData& skeleton, Validator& validator,
                                            const std::string& animation) {
  validator.Require(skeleton.HasAnimation(animation),
                    fmt::format("{} has no animation \"{}\"", skeleton.Path(), animation));
}

void BaseSpecialEnemyAttackController::SetSpeed(const std::vector<Ref<CustomShootBullet>>& guns, float speed) {
  for (Ref gun : guns) {
    gun->prefabBullet->startSpeed = speed;
    gun->bulletSpeedStart = speed;
  }
}

void BaseSpecialEnemyAttackController::FireOnce(const std::vector<Ref<CustomShootBullet>>& guns) {
  for (Ref gun : guns) gun->ShootOnce();
}

void BaseSpecialEnemyAttackController::Stop(const std::vector<Ref<CustomShootBullet>>& guns) {
  for (Ref gun : guns) gun->StopShoot();
}

// Takes the enemy from its argument and not from `controller`, so it does not depend on Init.
void BaseSpecialEnemyCustomShoot::OnLoadData(Ref<SpecialEnemyTypeA> enemy) {
  SetSpeed(listCustomShoot, enemy->m_bulletSpeed);
}

void BaseSpecialEnemyCustomShoot::StopAttack() { Stop(listCustomShoot); }

void SpecialEnemyCustomShoot::Attack() {
  for (Ref gun : listCustomShoot) {
    if (isAnimation) PlayOnce(animAttack, animIdle);
    gun->ShootOnce();
  }
}

void SpecialEnemyCustomShoot::CheckNames(const SkeletonData& skeleton, Validator& validator) const {
  // Without an animation neither name is played, so both may be left empty.
  if (!isAnimation) return;
  Need(skeleton, validator, animAttack);
  Need(skeleton, validator, animIdle);
}

void SpecialEnemyCustomShootTypeA::OnLoadData(Ref<SpecialEnemyTypeA> enemy) {
  SetSpeed(listCustomShootA, enemy->m_bulletSpeed);
  SetSpeed(listCustomShootB, enemy->m_bulletSpeed);
}

void SpecialEnemyCustomShootTypeA::Attack() {
  PlayOnce(swapAttack ? animAttackB : animAttackA, animIdle);
  // The flip lies between the two choices, so they read the flag with opposite meanings. It starts
  // false: animAttackA plays, the flag turns true and listCustomShootA fires. The next call plays
  // animAttackB, turns it false and fires listCustomShootB. Moved up or down, this line would pair
  // one side's animation with the other side's guns.
  swapAttack = !swapAttack;
  FireOnce(swapAttack ? listCustomShootA : listCustomShootB);
}

void SpecialEnemyCustomShootTypeA::StopAttack() {
  Stop(listCustomShootA);
  Stop(listCustomShootB);
}

void SpecialEnemyCustomShootTypeA::CheckNames(const SkeletonData& skeleton, Validator& validator) const {
  for (const std::string& animation : {animIdle, animAttackA, animAttackB}) Need(skeleton, validator, animation);
}

// Fires nothing itself: the guns wait until the animation raises eventAttack, which arrives in
// HandleSkeletonEvent.
void SpecialEnemyCustomShootTypeB::Attack() {
  Ref<::Skeleton> skeleton = EnemySkeleton();
  // The speed belongs to the entry of this one play, so the idle animation that follows is not
  // sped up with it.
  skeleton->SetAnimation(attackAnimLayer, animAttack, false)->speed = animSpeed;
  // A higher track is emptied after the attack, so that the one below shows again. Track 0 has
  // none below it and needs the idle animation queued instead.
  if (attackAnimLayer != 0) {
    skeleton->AddEmptyAnimation(attackAnimLayer, endAttackAnimMix);
  } else {
    skeleton->AddAnimation(0, animIdle, true, endAttackAnimMix);
  }
}

// The animation that raised the event is not looked at, only the event's name. An attack animation
// that carries eventAttack twice fires two volleys.
void SpecialEnemyCustomShootTypeB::HandleSkeletonEvent(Ref<TrackEntry>, const std::string& event) {
  if (event == eventAttack) FireOnce(listCustomShoot);
}

void SpecialEnemyCustomShootTypeB::CheckNames(const SkeletonData& skeleton, Validator& validator) const {
  Need(skeleton, validator, animAttack);
  // Only an attack on track 0 goes back to animIdle.
  if (attackAnimLayer == 0) Need(skeleton, validator, animIdle);
  // Without this event the attack would play and no gun would fire.
  validator.Require(skeleton.HasEvent(eventAttack),
                    fmt::format("{} has no event \"{}\"", skeleton.Path(), eventAttack));
}

void SpecialEnemyCustomShootLazer::Attack() {
  constexpr float kReach = 1.5f, kOpening = 0.3f;  // units either side, seconds
  tfEnemy->canShoot = false;                       // so its formation never picks it again, and the beam stays open
  EnemySkeleton()->SetAnimation(attackAnimLayer, animAttack, true)->speed = animSpeed;
  tfLeft->TweenLocalMove({-kReach, tfLeft->LocalPosition().y, 0}, kOpening);
  // Both tweens last 0.3 s, so the end of this one stands for both, and BeamOn reads the emitters'
  // final positions.
  tfRight->TweenLocalMove({kReach, tfRight->LocalPosition().y, 0}, kOpening).OnComplete({tfRight, [this] {
                                                                                           BeamOn();
                                                                                         }});
}

void SpecialEnemyCustomShootLazer::BeamOn() {
  lazer->points = {tfLeft->LocalPosition(), tfRight->LocalPosition()};
  lazer->line.width = sizeLaze;
  // The width is twice kReach, 2 * 1.5 = 3 units, so the box spans the gap between the emitters.
  // Change the two together.
  boxLazer->SetSize({3, 0.1f});
  boxLazer->SetOffset(Vec2(0));
  // Each loop adds 360 degrees in 3 s, a steady 120 degrees a second without end. Where tfEnemy is
  // a SpecialEnemyLazer, its OnEnable kills this tween.
  tfEnemy->Child(0)
      ->TweenPose(Pose::LocalEuler, {0, 0, 360}, 3)
      .SetEase(Ease::Linear)
      .Loops(kForever, Loop::Incremental);
}

void SpecialEnemyCustomShootLazer::CheckNames(const SkeletonData& skeleton, Validator& validator) const {
  Need(skeleton, validator, animAttack);
}

void SpecialEnemyBaseBossShoot::Attack() {
  for (Ref gun : listCustomShoot) gun->Shoot();
}

void SpecialEnemyBaseBossShoot::StopAttack() {
  for (Ref gun : listCustomShoot) gun->StopShoot();
}
