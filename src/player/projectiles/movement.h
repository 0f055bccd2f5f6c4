// How a projectile flies. Forward is its up axis; speeds are units a second, turns degrees a second.
#pragma once

#include "platform/engine.h"

/// All of a weapon's projectiles share one, unless it keeps state: then the weapon gives each a clone.
class IMovement : public Record {
 public:
  /// One frame's worth.
  virtual void Move(SceneObject& entity) = 0;

 protected:
  static void Advance(SceneObject& entity, float speed) { entity.Move(entity.Up() * (speed * Time::Delta())); }
  static void Turn(SceneObject& entity, float angle, float turnSpeed);
};

/// Straight on; the others that fly at `bullettSpeed` take it from here.
class LinearMovement : public IMovement {
 public:
  float bullettSpeed = 10;

  void Move(SceneObject& entity) override { Advance(entity, bullettSpeed); }
};

/// Curves back to straight up.
class BendLinearMovement : public LinearMovement {
 public:
  float turnSpeed = 10;

  void Move(SceneObject& entity) override;
};

/// Weaves about its path, in step with every other one.
class SenoidalMovement : public IMovement {
 public:
  float amplitude = 1;
  float frequency = 2;
  float speed = 10;

  void Move(SceneObject& entity) override;
};

/// Flies straight for a while, turns once towards a point, and flies straight on.
class DelaySeekerMovement : public LinearMovement {
 public:
  float LinearTime = 0.25f;  // seconds
  Vec3 TargetPosition{0};

  void ResetTime();
  void Move(SceneObject& entity) override;

 private:
  float timeSinceLastShoot = 0;
  bool isTurned = false;
};
