/*
 * Spawns a gadget when the weapon is armed, gives it its target, life and damage, and takes it
 * back when the weapon stops. The ram shield also guards the player's container in between, so its
 * `InitWeapon` must be paired with `StopShoot`, or the guard would stay on.
 */
#include "player/gadgets/gadget_weapons.h"

#include "core/audio/music_manager.h"
#include "core/patterns/simple_pool.h"
#include "level/bullets/bullet_container.h"
#include "player/ship/main_character_controller.h"
#include "player/ship/player_container.h"

RECORD(BaseGadgetWeapon, IWeapon, gadgetPrefab, totalTime, lifeTime, UpgradedValue, damage, damageType, gadgetSound);
RECORD(BaseFollowerWeapon, BaseGadgetWeapon);
RECORD(RamShield, BaseFollowerWeapon);

void BaseFollowerWeapon::PreloadObject() { SimplePool::Preload(gadgetPrefab, 1, BulletContainer::InstanceTransform()); }

void BaseFollowerWeapon::InitWeapon(Ref<Node> ship, bool isClone) {
  follower = BulletContainer::Spawn(gadgetPrefab, ship->Position())->Get<BaseGadgetBehaviour>();
  follower->target = anchor = ship;
  // A negative life has to stay negative to mean no limit: -1 with 5 upgraded seconds would
  // otherwise become a life of 4.
  follower->lifeTime = lifeTime < 0 ? lifeTime : lifeTime + UpgradedValue;
  // A partner's is only for show: it hurts nothing, stops no bullet and draws no pickup.
  follower->Damage = isClone ? 0 : damage;
  follower->SetDamageType(isClone ? nullptr : damageType);
  // Set in both cases, because a pooled gadget may have had its colliders switched off while it
  // served a partner.
  for (Ref collider : follower->GetAllInChildren<Collider>()) collider->SetEnabled(!isClone);
}

void BaseFollowerWeapon::StopShoot(bool) {
  // One that has ended by itself may be serving another weapon by now.
  if (follower && follower->target == anchor) SimplePool::Despawn(follower);
  follower = nullptr;
}

void RamShield::InitWeapon(Ref<Node> ship, bool isClone) {
  BaseFollowerWeapon::InitWeapon(ship, isClone);
  if (gadgetSound) MusicManager::Instance()->PlayOneShot(gadgetSound);
  Ref container = ship->Get<PlayerContainer>();
  if (isClone || !container || !container->GetCurrentMainCharacter()) return;
  // Remembered only when the guard is given, so that `StopShoot` does not lift one that this
  // weapon never set.
  guarded = container;
  guarded->SetGuarded(true);
}

void RamShield::StopShoot(bool isClone) {
  BaseFollowerWeapon::StopShoot(isClone);
  if (guarded) guarded->SetGuarded(false);
  guarded = nullptr;
}
