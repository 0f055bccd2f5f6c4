#pragma once

#include "player/weapons/cannons/default_canon.h"

/// An even fan from one point. It shares the ship's whole damage among its own bullets, whatever else is in its set;
/// its `bulletProps` are only counted, as lanes that the other weapons share with.
class SerpentCanon : public DefaultCanon {
 public:
  int amountBullet = 0;
  float angleBullet = 2.5f;  // degrees between neighbours

 private:
  void FireVolley(Ref<Node> owner, bool isClone) override;
  float BulletDamage(const MainCharacterController& ship) const override;
};
