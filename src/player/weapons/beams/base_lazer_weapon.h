#pragma once

#include "player/weapons/beams/base_lazer_behaviour.h"
#include "player/weapons/weapon.h"

class MainCharacterController;

struct FlickLazerProperties {
  float size = 0.3f;  // a beam's width
};

/// A weapon that hangs beams on the ship when it is armed, and takes them off when it is stopped.
/// A beam keeps the damage that it was given then.
class BaseLazerWeapon : public IWeapon {
 public:
  TemplateOf<BaseLazerBehaviour> lazerPrefab;
  float tickRate = 0.35f;          // of its beams; 0 hits every frame
  float totalTime = 10;            // seconds
  Optional<AudioClip> lazerSound;  // loops while it is armed

  std::string WeaponId() const override;
  float TotalTime() const override { return totalTime; }
  void InitWeapon(Ref<Node> ship, bool isClone) override;
  /// The beams work by themselves.
  bool Shoot(Ref<Node> owner, bool isClone) override { return true; }
  void StopShoot(bool isClone) override;
  void PreloadObject() override;

 protected:
  void Validate(Validator& validator) const override;
  virtual int BeamCount() const { return GetNumLanesBullet(); }
  /// Places and shapes one beam, which hangs on the ship by now.
  virtual void SetUpBeam(BaseLazerBehaviour& beam, int index) const = 0;
  /// Of one tick of one beam.
  virtual float BeamDamage(const MainCharacterController& ship) const;

  std::vector<Ref<BaseLazerBehaviour>> lazers;
};
