#pragma once

#include "player/projectiles/base_projectile_behaviour.h"
#include "player/weapons/weapon.h"

class MainCharacterController;

/// One lane of a volley.
struct BulletProperties {
  float startAngle = 0;  // degrees counter-clockwise from straight up
  Vec3 offsetPosition{0};
  // Left out, they are the weapon's defaults.
  Optional<Sprite> bulletSprite{};
  Optional<Template> killEffect{};
};

/// A gun that fires pooled projectiles. It decides when a volley is due and what a projectile carries;
/// a subclass lays the volley out.
class BaseProjectileWeapon : public IWeapon {
 public:
  Optional<TemplateOf<BaseProjectileBehaviour>> projectilePrefab;  // see `Prefab`
  float fireDelay = 0;                                             // seconds between volleys, times `Context::firerate`
  float lifeTime = -1;                                             // of a projectile
  float totalTime = -1;
  float bulletSize = 1, bulletSpriteSize = 1;  // scale the hit box and the picture
  Owned<IMovement> movement;
  Owned<IDamage> damageType;
  Owned<IAction> actionType;
  // Left out, they are the projectile's own.
  Optional<Sprite> defaultBulletSprite;
  Optional<Template> defaultKillEffect;
  Optional<AudioClip> shotsound;

  std::string WeaponId() const override { return "PROJECTILE_WEAPON_ID_" + ClassName(); }
  float TotalTime() const override { return totalTime; }
  /// The first volley comes one whole delay later.
  void InitWeapon(Ref<Node> ship, bool isClone) override { timeSinceLastShoot = Time::Now(); }
  bool Shoot(Ref<Node> owner, bool isClone) override;

 protected:
  void Validate(Validator& validator) const override;
  /// What it fires: `projectilePrefab`, unless its shots are of another kind.
  virtual Template Prefab() const { return projectilePrefab; }
  virtual void FireVolley(Ref<Node> owner, bool isClone) = 0;
  /// One projectile's share of the ship's damage.
  virtual float BulletDamage(const MainCharacterController& ship) const;
  /// The current ship's `BulletDamage`; 0 for a partner's copy and outside a level.
  float ShotDamage(bool isClone) const;
  /// What a projectile is made of and how it flies: the weapon's own fields, or another set of them.
  struct Look {
    Template prefab;
    const Owned<IMovement>& movement;
    const Owned<IDamage>& damageType;
    float boxSize, spriteSize;
    const Optional<Sprite>& defaultSprite;
    const Optional<Template>& defaultKillEffect;
  };
  /// A projectile of that look on its way along a lane from `muzzle`, with no damage yet.
  static Ref<BaseProjectileBehaviour> Launch(const Look& look, Vec3 muzzle, const BulletProperties& lane, bool isClone);
  /// A projectile of its own on its way along a lane from `muzzle`.
  Ref<BaseProjectileBehaviour> SpawnProjectile(Vec3 muzzle, const BulletProperties& lane, bool isClone) const;
  /// Makes sure that so many projectiles wait in the pool.
  void KeepReady(int count) const;
  void PlayShotSound() const;
  template <class Movement>
  bool MovesBy() const {
    return dynamic_cast<Movement*>(movement.Pointer()) != nullptr;
  }

  float timeSinceLastShoot = 0;
};

/// A projectile weapon that fires down a list of lanes, each a `Lane`, and keeps sixty projectiles ready.
template <class Lane>
class LanedWeapon : public BaseProjectileWeapon {
 public:
  std::vector<Lane> bulletProps;

  void PreloadObject() override { KeepReady(60); }
  int GetNumLanesBullet() const override { return static_cast<int>(bulletProps.size()); }
};
