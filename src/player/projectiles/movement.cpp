/*
 * Moves projectiles by one frame at a time, scaled by the frame's length. The variants differ in
 * how they change heading or step sideways, and the linear ones finish by calling
 * LinearMovement::Move.
 */
#include "player/projectiles/movement.h"

RECORD(IMovement, Record);
RECORD(LinearMovement, IMovement, bullettSpeed);
RECORD(BendLinearMovement, LinearMovement, turnSpeed);
RECORD(SenoidalMovement, IMovement, amplitude, frequency, speed);
RECORD(DelaySeekerMovement, LinearMovement, LinearTime);

void IMovement::Turn(SceneObject& entity, float angle, float turnSpeed) {
  entity.SetAngle(MoveTowardsAngle(entity.Angle(), angle, turnSpeed * Time::Delta()));
}

void BendLinearMovement::Move(SceneObject& entity) {
  Turn(entity, 0, turnSpeed);
  LinearMovement::Move(entity);
}

void SenoidalMovement::Move(SceneObject& entity) {
  auto swing = [this](float time) { return amplitude * std::sin(2 * kPi * frequency * time); };
  // The sideways step is the difference between two points on the sine, so the steps add up to the
  // curve itself. With amplitude 1 and frequency 2, the swing peaks at 1 after 0.125 seconds.
  Vec3 step(swing(Time::Now()) - swing(Time::Now() - Time::Delta()), speed * Time::Delta(), 0);
  entity.Move(entity.Rotation() * step);
  // With no time passed the step is zero and has no direction to point the child along.
  if (Time::Delta() > 0 && entity.ChildCount() > 0) entity.Child(0)->SetUp(step);
}

void DelaySeekerMovement::ResetTime() {
  timeSinceLastShoot = Time::Now();
  isTurned = false;
}

void DelaySeekerMovement::Move(SceneObject& entity) {
  // The flag holds the turn to one per launch; ResetTime arms it again.
  if (!isTurned && Time::Now() > LinearTime + timeSinceLastShoot) {
    entity.SetUp(TargetPosition - entity.Position());
    isTurned = true;
  }
  LinearMovement::Move(entity);
}
