// Homing flight. A seeker only turns while its target lies within a window round straight up, so it never doubles back.
#pragma once

#include "player/projectiles/enemy_queue.h"
#include "player/projectiles/movement.h"

class BaseHeatSeeker : public IMovement {
 public:
  float rocketSpeed = 0;
  float rocketTurnSpeed = 0;  // until a near or a far target sets it

  /// At launch.
  void ResetTime() { timeSinceLastShoot = Time::Now(); }

 protected:
  /// `window` is in degrees to each side.
  void Home(SceneObject& entity, float window);

  float timeSinceLastShoot = 0;

 private:
  EnemyQueue enemies;
};

/// Flies straight for a while, then homes on what is nearly dead ahead.
class HeatSeekerMovement : public BaseHeatSeeker {
 public:
  float LinearTime = 0.25f;  // seconds

  void Move(SceneObject& entity) override;
};

/// Homes from the start, through a wide window.
class HeatSeekerVer2Movement : public BaseHeatSeeker {
 public:
  void Move(SceneObject& entity) override;
};

/// Wobbles towards a point first, then homes through a wide window.
class HeatSeekerVer3Movement : public BaseHeatSeeker {
 public:
  float timeDelay = 0;     // seconds before it homes
  float randomOffset = 0;  // of the wobble
  Vec3 PosStart{0};

  void Move(SceneObject& entity) override;
};
