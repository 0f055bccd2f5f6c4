#pragma once

#include "player/weapons/base_projectile_weapon.h"

/// One bullet down each lane.
class DefaultCanon : public LanedWeapon<BulletProperties> {
 protected:
  static constexpr float kMissileGap = 0.1f;  // seconds between the missiles of a salvo

  void FireVolley(Ref<Node> owner, bool isClone) override;
  virtual void FireLane(Ref<Node> owner, const BulletProperties& lane, bool isClone);
  /// The lanes one after another, `gap` seconds apart. It breaks off when the ship or the weapon goes.
  void FireInTurn(Ref<Node> owner, bool isClone, float gap) { RunFor(this, Salvo(owner, isClone, gap)); }

 private:
  Routine Salvo(Ref<Node> owner, bool isClone, float gap);
};
