/*
 * Each lane takes a flame from the bullet pool, and the flame then runs by itself: it keeps its
 * place beside the muzzle, burns through trigger contacts and goes back once its time is up or the
 * muzzle is gone. Light must follow every spawn, since it resets both clocks.
 */
#include "player/weapons/subs/sub_fire_gun_cannon.h"

#include "core/patterns/simple_pool.h"
#include "level/bullets/bullet_container.h"

COMPONENT(FireBulletSub, Component, effectLayers, particleBullet, lifeTime, tickRate);
RECORD(SubFireGunCannon, BaseSubCannon, _projectilePrefab);

void FireBulletSub::Light(Ref<Node> muzzle, Vec3 offset, Owned<IDamage> damageType) {
  this->muzzle = muzzle;
  this->offset = offset;
  _damageType = std::move(damageType);
  endTime = Time::Now() + lifeTime;
  // A reused flame still holds the time from its last life; zero lets the first contact burn at
  // once.
  nextBurnTime = 0;
  particleBullet->Play();
}

// It follows the muzzle rather than hang under it, where it would be put away with the ship and come back with it.
void FireBulletSub::OnLateUpdate() {
  if (Time::Now() > endTime || !muzzle || !muzzle->IsActive()) return SimplePool::Despawn(this);
  SetPosition(muzzle->Position() + offset);
}

void FireBulletSub::OnTriggerStay(Ref<Collider> other) {
  // One clock serves all contacts: with a tickRate of 0.2, two enemies inside share at most five
  // burns a second.
  if (Time::Now() < nextBurnTime) return;
  nextBurnTime = Time::Now() + tickRate;
  if (_damageType && effectLayers.Contains(other->GetLayer())) _damageType->Damage(other, Damage);
}

void SubFireGunCannon::FireLane(Ref<Node> owner, const BulletProperties& lane, bool isClone) {
  Ref flame = BulletContainer::Spawn(_projectilePrefab, owner->Position() + lane.offsetPosition)->Get<FireBulletSub>();
  flame->Damage = ShotDamage(isClone);
  flame->Light(owner, lane.offsetPosition, isClone ? nullptr : damageType);
}
