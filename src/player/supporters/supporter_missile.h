#pragma once

#include "player/weapons/cannons/default_canon.h"

/// One salvo each time that it is armed, a missile every `fireDelay` seconds.
class SupporterMissile : public DefaultCanon {
 public:
  void PreloadObject() override { KeepReady(10); }
  void InitWeapon(Ref<Node>, bool) override { isShoot = false; }
  bool Shoot(Ref<Node> owner, bool isClone) override;

 private:
  bool isShoot = false;
};
