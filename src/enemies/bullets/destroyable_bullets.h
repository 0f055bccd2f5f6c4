// Enemy bullets that the player can shoot down. They take hits on a node of the layer that the player's fire touches.
#pragma once

#include "enemies/bullets/base_bullet_custom.h"
#include "level/characters/heath.h"

class BaseBullet;

/// The burn that these bullets share: the flames stay on for as long as any burn goes on.
class BulletBurn : public IHeath {
 public:
  float totalTimeLava = 0;
  Ref<Node> lavaEffectObj;

  void TakeDamageLava(float damage, float perSeconds, float timeEffect) override;

 protected:
  ~BulletBurn() = default;
  virtual Component& Burning() = 0;
  /// Whether it has durability left to lose.
  virtual bool Standing() const = 0;

 private:
  Routine Burn(float damage, float perSeconds, float timeEffect);
};

/// A bullet's durability: hits wear it down, and the last one breaks the bullet.
class DurableBullet : public Component, public BulletBurn {
 public:
  float durability = 3;
  float currentDurability = 0;

  void TakeDamage(float dame, bool directDam) override;

 protected:
  virtual void Break() {}

 private:
  void OnEnable() override { currentDurability = durability; }
  Component& Burning() override { return *this; }
  bool Standing() const override { return currentDurability > 0; }
};

/// Gives a pattern's bullet a durability.
class DestroyableBullet : public DurableBullet {
 public:
  Ref<BaseBullet> baseBullet;

 private:
  void Break() override;
};

/// Gives a gun's bullet a durability.
class DestroyableBulletCustom : public DurableBullet {
 public:
  Ref<BaseBulletCustom> baseBullet;

  DestroyableBulletCustom() { durability = 20; }

 private:
  void Break() override;
};

/// A falling block that can be shot away, and now and then lets a bullet go as it is hit.
/// Its hit points are not refilled when it is reused, and that is meant: a worn block stays worn.
class PendrowBulletDrop : public BaseBulletCustom, public BulletBurn {
 public:
  TemplateOf<BaseBulletCustom> bullet;
  float health = 30;
  float currentHP = 0;

  void TakeDamage(float dame, bool directDam) override;

 private:
  void OnCreate() override { currentHP = health; }
  Component& Burning() override { return *this; }
  bool Standing() const override { return currentHP > 0; }
};
