#pragma once

#include "enemies/guns/boss_custom_shoot.h"

/// A beam that bounces off what it meets, up to `nReflections` times, with a line for each stretch.
class ReflectLazerCustomShoot : public BossCustomShoot {
 public:
  LayerMask layerMask;        // what it bounces off
  LayerMask damageLayerMask;  // what it harms
  int nReflections = 2;
  Optional<Particles> rayImpact, rayMuzzle;
  float maxRayLength = 15;  // of each stretch
  float alertTime = 1;      // seconds of warning
  Ribbon materialBeam, materialAlertBeam;
  float beamWidthMulti = 1;
  float alertWidthMulti = 0.2f;

  void Shoot() override;
  void StopShoot() override;
  bool IsWarning() const { return currentAlertTime > 0; }
  /// The gun's own line, and then one for each bounce.
  const std::vector<Ref<LineRenderer>>& Lines() const { return listLine; }

 private:
  void Validate(Validator& validator) const override;
  void OnCreate() override;
  void OnUpdate() override;  // follows the frame: the beam is traced anew off what it glances from
  void OnCollision(Ref<Collider> other) const;
  void DressAll(bool warning);

  float currentAlertTime = 0;
  std::vector<Ref<LineRenderer>> listLine;
};
