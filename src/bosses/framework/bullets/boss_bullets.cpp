/*
 * Gives two boss bullets their looks: a ring that turns, pulses and can fade out, and a bullet
 * with a spinning picture. Both start endless tweens on their first frame and leave flight and
 * hits to `BaseBulletCustom`. The ring's fade is stepped in `OnUpdate` while `isEnabled` is set.
 */
#include "bosses/framework/bullets/boss_bullets.h"

COMPONENT(BossCircleBullet, BaseBulletCustom, FadeOutTime, DebugLoop, meshRenderer, CircleMeshTran, circleCol);
COMPONENT(Boss6Bullet, BaseBulletCustom, bulletTrans, rotationSpeed);

void BossCircleBullet::OnCreate() { defaultColor = meshRenderer->color; }

void BossCircleBullet::OnEnable() {
  BaseBulletCustom::OnEnable();
  circleCol->SetEnabled(true);
}

void BossCircleBullet::OnFirstFrame() {
  CircleMeshTran->TweenTurn({360, 90, 90}, 2.5f, Pose::LocalEuler)
      .SetEase(Ease::Linear)
      .Loops(kForever, Loop::Incremental);
  color = defaultColor;
  FadeColor();
  if (DebugLoop) OnSpawned();
  DoScaleObject();
}

void BossCircleBullet::OnSpawned() { CircleMeshTran->SetLocalScale(0.7f); }

void BossCircleBullet::DoScaleObject() {
  Sequence(CircleMeshTran)
      .Append(CircleMeshTran->TweenScale(1, 1.5f))
      .Append(CircleMeshTran->TweenScale(0.7f, 1.5f))
      .Loops(kForever);
}

void BossCircleBullet::OnUpdate() {
  BaseBulletCustom::OnUpdate();  // one that a gun fired leaves off screen; the circle attack keeps its own
  if (!isEnabled) return;
  // The target alpha lies below 0 because an approach to 0 itself would slow down and hardly get
  // there. At a `FadeOutTime` of 1, alpha goes from 1 to 0 in about 2.4 seconds.
  color = Lerp(color, Color(0, 0, 0, -0.1f), Time::Delta() * FadeOutTime);
  FadeColor();
  if (color.a > 0) return;
  isEnabled = false;
  color = defaultColor;
  FadeColor();
}

void Boss6Bullet::Validate(Validator& validator) const {
  BaseBulletCustom::Validate(validator);
  validator.Require(rotationSpeed > 0, "rotationSpeed is seconds a turn, above 0");
}

void Boss6Bullet::OnFirstFrame() {
  bulletTrans->TweenTurn({0, 0, 360}, rotationSpeed, Pose::LocalEuler)
      .SetEase(Ease::Linear)
      .Loops(kForever, Loop::Incremental);
}

void Boss6Bullet::OnEnable() {
  BaseBulletCustom::OnEnable();
  // The spin is started once, in `OnFirstFrame`, so `OnDisable` pauses it and this resumes it.
  PlayTweens(GetNode());
  PlayTweens(bulletTrans);
}

void Boss6Bullet::OnDisable() {
  PauseTweens(GetNode());
  PauseTweens(bulletTrans);
}
