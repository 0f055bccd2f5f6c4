/*
 * Gives the projectile weapons their common firing path: `Shoot` keeps the pace, `FireVolley`
 * fires, and `SpawnProjectile` makes a projectile through `Launch` and adds this weapon's action,
 * life time and damage. `Launch` takes its looks and behaviour as a `Look`, so that it does not
 * depend on the weapon's own fields. Damage is worked out as the projectile is made, so a later
 * change of ship or power does not touch those in the air.
 */
#include "player/weapons/base_projectile_weapon.h"

#include "core/audio/music_manager.h"
#include "core/patterns/simple_pool.h"
#include "core/root/context.h"
#include "enemies/bullets/bullet_container.h"
#include "player/ship/main_character_controller.h"
#include "player/ship/player_container.h"

FIELDS(BulletProperties, startAngle, offsetPosition, bulletSprite, killEffect);
RECORD(BaseProjectileWeapon, IWeapon, projectilePrefab, fireDelay, lifeTime, totalTime, bulletSize, bulletSpriteSize,
       movement, damageType, actionType, defaultBulletSprite, defaultKillEffect, shotsound);

void BaseProjectileWeapon::Validate(Validator& validator) const {
  validator.Require(static_cast<bool>(Prefab()), "it has nothing to fire");
  validator.Require(fireDelay > 0, "fireDelay must be above 0");
  validator.Require(lifeTime != 0, "lifeTime is -1 for a projectile that ends off screen; with 0 it never ends");
}

bool BaseProjectileWeapon::Shoot(Ref<Node> owner, bool isClone) {
  // `Context::firerate` scales the wait, so lower means faster: a delay of 0.2 s at 0.5 needs just
  // over 0.1 s between volleys. A refused call changes nothing and can be repeated every frame.
  if (Time::Now() <= timeSinceLastShoot + fireDelay * Context::firerate) return false;
  FireVolley(owner, isClone);
  PlayShotSound();
  timeSinceLastShoot = Time::Now();
  return true;
}

float BaseProjectileWeapon::BulletDamage(const MainCharacterController& ship) const {
  // The lanes share one volley's damage: 100 over 4 lanes is 25 each. A count of 0 is taken as 1,
  // so that there is no division by zero.
  return ship.MainDamage() / std::max(1, ship.container->numLaneBulletCurrent);
}

float BaseProjectileWeapon::ShotDamage(bool isClone) const {
  // The damage comes from the player's current ship, whoever the owner of the shot is. A clone's
  // shots, and those fired without a ship, do 0.
  Ref ship = PlayerContainer::Instance ? PlayerContainer::Instance->GetCurrentMainCharacter() : nullptr;
  return ship && !isClone ? BulletDamage(*ship) : 0;
}

Ref<BaseProjectileBehaviour> BaseProjectileWeapon::Launch(const Look& look, Vec3 muzzle, const BulletProperties& lane,
                                                          bool isClone) {
  // The offset is added as it is, not turned by the lane's angle.
  Ref projectile = BulletContainer::Spawn(look.prefab, muzzle + lane.offsetPosition, RotationZ(lane.startAngle))
                       ->Get<BaseProjectileBehaviour>();
  projectile->SetMovement(look.movement);
  projectile->SetDamageType(look.damageType);
  projectile->SetBoxSize(look.boxSize);
  projectile->SetBulletSize(look.spriteSize);
  // A lane's own sprite and kill effect go before the weapon's defaults.
  projectile->SetSprite(lane.bulletSprite ? lane.bulletSprite : look.defaultSprite);
  projectile->SetKillEffect(lane.killEffect ? lane.killEffect : look.defaultKillEffect);
  projectile->isClone = isClone;
  return projectile;
}

Ref<BaseProjectileBehaviour> BaseProjectileWeapon::SpawnProjectile(Vec3 muzzle, const BulletProperties& lane,
                                                                   bool isClone) const {
  // The values are matched to the members of `Look` by position, so their order must follow its
  // declaration.
  Look own{projectilePrefab,    movement,         damageType, bulletSize, bulletSpriteSize,
           defaultBulletSprite, defaultKillEffect};
  Ref projectile = Launch(own, muzzle, lane, isClone);
  projectile->SetActionType(actionType);
  projectile->lifeTime = lifeTime;
  // Set outright, because a pooled projectile can still carry the value from its last use.
  projectile->isPiercing = false;
  projectile->Damage = ShotDamage(isClone);
  return projectile;
}

void BaseProjectileWeapon::KeepReady(int count) const {
  // With enough of them waiting, arming again or sharing a prefab with another weapon makes no
  // more.
  if (SimplePool::GetStackCount(Prefab()) >= count) return;
  SimplePool::Preload(Prefab(), count, BulletContainer::InstanceTransform());
}

void BaseProjectileWeapon::PlayShotSound() const {
  // A weapon without a sound fires silently.
  if (shotsound) MusicManager::Instance()->PlaySingleOnShotSource(shotsound);
}
