#pragma once

#include "platform/engine.h"

/// A gun, beam or skill that a boss's state or an enemy's attack starts and stops.
class BossCustomShoot : public Component {
 public:
  Action OnGunShoot;  // at each shot, for the muzzle's effect
  bool isShooting = false;

  virtual void Shoot() {}
  virtual void StopShoot() {}
  /// For guns that take time to wind down. The others ignore it and go on firing.
  virtual void StopShootImmediately() {}
};
