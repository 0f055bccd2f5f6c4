#pragma once

#include "player/weapons/subs/base_sub_cannon.h"

/// A flame that rides with the ship. Each tick it burns one of the things that it touches.
class FireBulletSub : public Component {
 public:
  LayerMask effectLayers;
  Ref<Particles> particleBullet;
  float lifeTime = 1, tickRate = 0;  // seconds

  float Damage = 0;  // of one burn

  /// With no `damageType` it is only for show.
  void Light(Ref<Node> muzzle, Vec3 offset, Owned<IDamage> damageType);

 private:
  void OnLateUpdate() override;
  void OnTriggerStay(Ref<Collider> other) override;

  Ref<Node> muzzle;
  Vec3 offset{0};
  Owned<IDamage> _damageType;
  float endTime = 0, nextBurnTime = 0;
};

/// Lights a flame on each lane. Every burn deals the whole sub damage.
class SubFireGunCannon : public BaseSubCannon {
 public:
  TemplateOf<FireBulletSub> _projectilePrefab;

 private:
  Template Prefab() const override { return _projectilePrefab; }
  int Divisor() const override { return 1; }
  void FireLane(Ref<Node> owner, const BulletProperties& lane, bool isClone) override;
};
