// Escorts that fly beside the ship, and go into action when the player calls on them.
#pragma once

#include "data/ships/shop_data.h"
#include "player/gadgets/contact_damager.h"
#include "player/projectiles/follow.h"
#include "player/weapons/weapon.h"

class ISupporter : public Flyable {
 public:
  virtual ~ISupporter() = default;

  virtual void Init(Ref<Node> followTarget) = 0;
  virtual void Shoot() = 0;
  virtual void StopWeapon() = 0;
  /// From `Shoot` until its weapon stops.
  virtual bool IsInAction() const = 0;
};

/// Fires any weapon for that weapon's `TotalTime`.
class BaseSupporter : public Component, public ISupporter {
 public:
  NESTED_ENUM(EffectPoint, Self, Ship);

  Owned<IFollow> followTarget;
  EffectPoint anchorObject = EffectPoint::Self;  // what the weapon is armed on
  Owned<IWeapon> supWeapon;
  bool isClone = false;

  void Init(Ref<Node> ship) override { target = ship; }
  void Shoot() override;
  void StopWeapon() override;
  bool IsInAction() const override { return CanShoot || attack.IsRunning(); }

 protected:
  void Validate(Validator& validator) const override;
  virtual Routine Attack();
  virtual void OnShot() {}

 private:
  void OnFirstFrame() override;
  void OnFixedUpdate() override;
  void OnUpdate() override;
  Ref<Node> AnchorGameObject() const { return anchorObject == EffectPoint::Self ? GetNode() : target; }

  Ref<Node> target;
  bool CanShoot = false;
  Task attack;
};

/// Charges for a second first.
class BazookaSupporter : public BaseSupporter {
 public:
  Ref<Particles> chargeParticle;
  Ref<AudioClip> chargeSound;

 private:
  Routine Attack() override;
};

/// Snaps its jaws at every shot.
class DragonHeadSupporter : public BaseSupporter {
 public:
  Ref<Animator> animator;

 private:
  void OnShot() override { animator->SetTrigger("Shoot"); }
};

/// Hurts what it flies through. It has no clock: an event in its animation calls `StopWeapon`.
class BomberSupporter : public ContactDamager, public ISupporter {
 public:
  Owned<IFollow> followTarget;
  Ref<Animator> animator;
  Owned<IDamage> damageType;

  void Init(Ref<Node> ship) override { target = ship; }
  void Shoot() override { Arm(true); }
  void StopWeapon() override { Arm(false); }
  bool IsInAction() const override { return CanShoot; }

 private:
  void Validate(Validator& validator) const override;
  void OnCreate() override;
  void OnFixedUpdate() override;
  void Arm(bool armed);

  Ref<Node> target;
  bool CanShoot = false;
};
