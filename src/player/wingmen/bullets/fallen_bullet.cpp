/*
 * Steers a knight at targets that its wave hands out, until its time is up, none is left or it
 * reaches one. InitCustom replaces Launch for it and must be called on each spawn.
 */
#include "player/wingmen/bullets/fallen_bullet.h"

#include "core/helpers/helper.h"
#include "player/wingmen/volleys/fallen_wave.h"

namespace {
constexpr float kTurnRate = 500;  // a knight is drawn facing down, and turns that side the way it flies
}

COMPONENT(FallenBullet, BaseBulletNotTrel);

void FallenBullet::InitCustom(Ref<FallenWave> wave, float speedBullet, float timeFollowTarget) {
  controller = wave;
  target = wave->GetEnemyLife();
  followLeft = timeFollowTarget;
  Launch(0, speedBullet);
  // Launch has just pointed the body up, but the picture faces down, so this has to come after it.
  if (body) body->SetRotation(RotationZ(180));  // rising
  // A countdown left from an earlier life would run on the same followLeft.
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
      // The touch may give the knight back to its pool, so it must not move afterwards.
      return Touch(target);
    }
    vectorMove = ToVec3(Normalized(way));
  }
  if (body) Helper::LookAtToDirection(vectorMove, body, kTurnRate);
  BaseBulletNotTrel::MoveHandle();
}
