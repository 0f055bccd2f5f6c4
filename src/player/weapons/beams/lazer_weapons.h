// The weapons whose beams are straight.
#pragma once

#include "player/weapons/beams/base_lazer_weapon.h"

/// An even fan of beams, the first on the right.
class FlickLazer : public BaseLazerWeapon {
 public:
  // Between neighbours.
  float angle = 0;   // degrees
  float offset = 0;  // units
  std::vector<FlickLazerProperties> lazerProps;

  int GetNumLanesBullet() const override { return static_cast<int>(lazerProps.size()); }

 protected:
  void SetUpBeam(BaseLazerBehaviour& beam, int index) const override;
};

struct TwinLazerProperties {
  Vec2 offset{0};  // from the ship
  float size = 0.3f;
  bool isPiercing = false;
};

/// Parallel beams, each in a place of its own.
class TwinLazerRay : public BaseLazerWeapon {
 public:
  std::vector<TwinLazerProperties> lazerProps;

  TwinLazerRay() { tickRate = 0; }
  int GetNumLanesBullet() const override { return static_cast<int>(lazerProps.size()); }
  void PreloadObject() override;

 private:
  void SetUpBeam(BaseLazerBehaviour& beam, int index) const override;
};

/// A fan that shares out the ship's sub damage. It is armed once, so it gains nothing from later power levels.
class SubLightingCannon : public FlickLazer {
  float BeamDamage(const MainCharacterController& ship) const override;
};

/// Sub beams side by side that fire and rest in turn.
class SubLazeCannon : public SubLightingCannon {
 public:
  // Seconds, times `Context::firerate`.
  float timeShoot = 2.5f;  // from the start of one firing to the start of the next
  float timeLife = 1.5f;   // that a firing lasts

 private:
  void Validate(Validator& validator) const override;
  void SetUpBeam(BaseLazerBehaviour& beam, int index) const override;
};
