#pragma once

#include "enemies/guns/boss_custom_shoot.h"

/// A beam along the gun's up, as long as the first thing in its way. It shows a thin warning line first, in which
/// it harms nothing; then it takes ten points a frame from whatever it touches.
class BeamCustomShoot : public BossCustomShoot {
 public:
  LayerMask layerMask;       // what stops it, and what it may harm
  bool beamThrough = false;  // nothing shortens it
  bool OneShot = false;      // measured only once, as it fires
  float MaxBeamLength = 10;
  bool AnimateUV = false;
  float UVTime = 1;  // copies of its picture that run by in a cycle
  Optional<Particles> rayImpact, rayMuzzle;
  float alertTime = 1;  // seconds of warning; none if 0 or less
  Ribbon materialBeam, materialAlertBeam;
  float beamWidthMulti = 1;
  float alertWidthMulti = 0.2f;
  Ref<LineRenderer> lineRenderer;

  void Shoot() override;
  void StopShoot() override;
  bool IsWarning() const { return currentAlertTime > 0; }
  float BeamLength() const { return beamLength; }

 protected:
  void Validate(Validator& validator) const override;
  void OnCreate() override;
  void OnUpdate() override;  // follows the frame: the beam measures its reach, and its texture scrolls
  virtual void OnCollision(Ref<Collider> other);
  /// Measures it and draws it, while it shoots.
  virtual void Raycast();

  float originMaxBeamLength = 0;
  float beamLength = 0;

 private:
  void SetUpForWarning();
  void SetUpForFiring();

  float currentAlertTime = 0;
  float animateUVTime = 0;  // 0 to 1
  int frameNo = 0;          // measurements since it fired, when it measures once
  float initialBeamOffset = 0;
};

/// Aims at a marker every frame, and reaches exactly to it. It stops once the marker is gone.
class TargetBeamCustomShoot : public BeamCustomShoot {
 public:
  bool isAutoShoot = false;  // fires as it is switched on
  Ref<Node> target;

  void Shoot() override;
  /// Puts the marker at `pos`, under `parent` or at the top of the scene, and fires.
  void Shoot(Vec3 pos, Ref<Node> parent);

 protected:
  void OnEnable() override;
  void OnDestroy() override;
  void Raycast() override;
};
