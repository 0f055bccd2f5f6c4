// The weapons through which a supporter sets out a gadget.
#pragma once

#include "player/gadgets/base_gadget_behaviour.h"
#include "player/weapons/weapon.h"

class PlayerContainer;

class BaseGadgetWeapon : public IWeapon {
 public:
  TemplateOf<BaseGadgetBehaviour> gadgetPrefab;
  float totalTime = 10;     // seconds that the supporter keeps it on
  float lifeTime = -1;      // of the gadget; below 0 for no limit
  float UpgradedValue = 0;  // seconds added to a limited `lifeTime`
  float damage = 0;
  Owned<IDamage> damageType;
  Optional<AudioClip> gadgetSound;

  std::string WeaponId() const override { return "GADGET_ID_" + ClassName(); }
  float TotalTime() const override { return totalTime; }
  int GetNumLanesBullet() const override { return 0; }
};

/// Sets out one gadget when it is armed, and takes it back when it stops.
class BaseFollowerWeapon : public BaseGadgetWeapon {
 public:
  void PreloadObject() override;
  void InitWeapon(Ref<Node> ship, bool isClone) override;
  void StopShoot(bool isClone) override;

 private:
  Ref<BaseGadgetBehaviour> follower;
  Ref<Node> anchor;
};

/// Carries any gadget. Armed on the player's container, it also makes the ship invulnerable until it stops.
class RamShield : public BaseFollowerWeapon {
 public:
  void InitWeapon(Ref<Node> ship, bool isClone) override;
  bool Shoot(Ref<Node>, bool) override { return true; }
  void StopShoot(bool isClone) override;

 private:
  Ref<PlayerContainer> guarded;
};
