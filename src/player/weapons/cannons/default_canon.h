#pragma once

#include "player/weapons/base_projectile_weapon.h"

/// One bullet down each lane.
class DefaultCanon : public BaseProjectileWeapon {
 public:
  std::vector<BulletProperties> bulletProps;

  void PreloadObject() override { KeepReady(60); }
  int GetNumLanesBullet() const override { return static_cast<int>(bulletProps.size()); }

 protected:
  void FireVolley(Ref<Node> owner, bool isClone) override;
};
