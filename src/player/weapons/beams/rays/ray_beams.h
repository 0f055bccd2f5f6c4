#pragma once

#include "player/weapons/beams/base_lazer_behaviour.h"

class MainCharacterController;

/// A ship's beam. It has no box: a tick hurts the first thing that its ray meets, and only that, even if it pierces.
class RayBeam : public BaseLazerBehaviour {
 public:
  Optional<AudioClip> shotsound;  // at every tick, hit or miss

 protected:
  void Validate(Validator& validator) const override;
  void OnEnable() override;
  void InteractHitObject(const RayHit& hit) override;
  /// Shows that a tick has come.
  virtual void OnTick() {}
  /// The ship that it hangs on, or else the player's; none outside a level.
  Ref<MainCharacterController> Ship() const;
};

/// A steady main beam. It is on, and at its full length, whenever the ship's main weapons may fire.
class Lightning : public RayBeam {
 protected:
  void OnUpdate() override;
};

/// A main beam that flashes at each tick and fades in a quarter of a second.
class FlickLightning : public Lightning {
 public:
  Curve curve;  // its opacity, by how much of the flash is left

 private:
  void OnEnable() override;
  void OnTick() override;
  void UpdateObjectTexture() override;

  float alphaValue = 1;  // what is left of the flash
};
