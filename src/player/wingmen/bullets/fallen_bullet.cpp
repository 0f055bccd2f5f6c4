#include "player/wingmen/bullets/fallen_bullet.h"

#include "player/wingmen/volleys/fallen_wave.h"

COMPONENT(FallenBullet, BaseBulletNotTrel);

void FallenBullet::InitCustom(Ref<FallenWave> wave, float speedBullet, float timeFollowTarget) {
  controller = wave;
  target = wave->GetEnemyLife();
  followLeft = timeFollowTarget;
  Launch(0, speedBullet);
  following_.Stop();
  following_ = Start(CountDown(followLeft));
}

void FallenBullet::MoveHandle() {
  constexpr float kReach = 0.2f;  // units
  if (followLeft > 0 && !(target && target->IsActive())) {
    target = controller ? controller->GetEnemyLife() : nullptr;
    if (!target) followLeft = 0;
  }
  if (followLeft > 0) {
    Vec2 way = target->Position() - Position();
    if (glm::length(way) <= kReach) {
      followLeft = 0;
      return Touch(target);
    }
    LaunchAlong(ToVec3(way), speedMove);
  }
  BaseBulletNotTrel::MoveHandle();
}
