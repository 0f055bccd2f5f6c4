/*
 * Keeps nodes moving or turning, by a step each frame or by a tween started on showing, and
 * restarts tweens made elsewhere.
 */
#include "core/effects/movers.h"

COMPONENT(Follow, Component, target, light);
COMPONENT(Rotate, Component);
COMPONENT(RotateObject, Component, speed);
COMPONENT(TriangleRotate, Component);
COMPONENT(CanvasFaceCamera, Component);
COMPONENT(ReplayTween, Component);
COMPONENT(ReplayTweensObject, Component, tweenAnims);

void Rotate::OnUpdate() {
  // At 100 degrees a second a turn takes 3.6 s. Repeat keeps the angle below 360: 359 and a step
  // of 2 give 1.
  angle_.y = Repeat(angle_.y + 100 * Time::Delta(), 360);
  SetEuler(angle_);
}

void RotateObject::OnUpdate() {
  // The step has no time factor, so a time scale of 0 wouldn't stop it without this test.
  if (Time::Scale() != 0) Rotate({0, 0, speed});
}

void TriangleRotate::OnEnable() {
  tween_ = TweenPose(Pose::LocalEuler, {0, 0, 360}, 1.5f).Relative().SetEase(Ease::Linear).Loops(kForever);
}

void CanvasFaceCamera::OnUpdate() {
  SetRotation(kNoRotation);
  SetLocalPosition(remmberLocalPos_);
}

void ReplayTween::OnEnable() {
  for (Ref player : GetAll<BaseTweenPlayer>()) player->Restart();
}

void ReplayTweensObject::RestartAllTween() {
  for (Ref player : tweenAnims) {
    if (player) player->Restart();
  }
}
