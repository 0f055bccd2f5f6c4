#pragma once

#include "enemies/guns/boss_custom_shoot.h"

/// A beam that a skeleton draws: a warning, the attack animation, and then its collider for a while.
class BeamSkeletonCustomShoot : public BossCustomShoot {
 public:
  Ref<Skeleton> skeletonAnimation;
  std::string animAttack;
  Ref<Node> gojAlert;
  float alertTime = 1;  // seconds
  Ref<Collider> attackCollider2D;
  float delayAttack = 0.25f;  // from the animation's start to the collider
  float attackTime = 1;       // seconds that the collider is on

  void Shoot() override;
  void StopShoot() override { ResetBeam(); }
  bool IsAttacking() const { return isAttacking; }

 private:
  void Validate(Validator& validator) const override;
  void OnFirstFrame() override { ResetBeam(); }
  void OnDisable() override { ResetBeam(); }
  void ResetBeam();
  Routine Attack();

  bool isAttacking = false;
};
