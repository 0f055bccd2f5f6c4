#pragma once

#include "player/weapons/subs/base_sub_cannon.h"

/// Climbs on a sine path. Its hits deal all, a half and a third of its damage, and the third ends it.
class SpiralBulletSub : public BaseProjectileBehaviour {
 public:
  /// `frequency` is in radians for each unit climbed.
  void SetStartMove(Vec3 pos, float amplitude, float frequency, float speed);

 private:
  void OnEnable() override;
  void OnUpdate() override;
  float HitDamage() const override { return Damage / (countAttack + 1); }
  void OnDeath() override;

  Vec3 posStart{0};
  float amplitude = 1, frequency = 2, speed = 10;
  int countAttack = 0;
};

/// Fires a spiral bullet down each lane.
class SubSpiralCannon : public BaseSubCannon {
 public:
  float amplitude = 1, frequency = 2, speed = 10;

 private:
  void Validate(Validator& validator) const override;
  int Divisor() const override { return 2 * BaseSubCannon::Divisor(); }
  void FireLane(Ref<Node> owner, const BulletProperties& lane, bool isClone) override;
};
