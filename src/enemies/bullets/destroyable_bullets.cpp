/*
 * Gives enemy bullets hit points and a burn. Shots and burn ticks both arrive at TakeDamage, which
 * wears the durability down, and the hit that uses it up calls Break, where the two derived kinds
 * end the bullet they belong to. The falling block keeps hit points of its own instead and
 * switches itself off.
 */
#include "enemies/bullets/destroyable_bullets.h"

#include "core/helpers/helper.h"
#include "core/patterns/simple_pool.h"
#include "level/bullets/base_bullet.h"
#include "level/bullets/bullet_container.h"
#include "level/effects/effect_controller.h"

COMPONENT(DurableBullet, Component, durability);
COMPONENT(DestroyableBullet, DurableBullet, baseBullet);
COMPONENT(DestroyableBulletCustom, DurableBullet, baseBullet);
COMPONENT(PendrowBulletDrop, BaseBulletCustom, bullet, health);

void BulletBurn::TakeDamageLava(float damage, float perSeconds, float timeEffect) {
  Component& self = Burning();
  totalTimeLava += timeEffect;
  // The flames are spawned for the first burn and kept; later burns put them back on the bullet
  // and show them again.
  if (!lavaEffectObj) lavaEffectObj = EffectController::SpawnLavaEffect();
  lavaEffectObj->SetParent(self.GetNode());
  lavaEffectObj->SetLocalPosition(Vec3(0));
  lavaEffectObj->SetActive(true);
  if (!self.IsActive() || !Standing()) return;
  self.Start(Burn(damage, perSeconds, timeEffect));
}

// Each tick takes a whole burn off the total, so that the flames go out once the last burn has stopped.
Routine BulletBurn::Burn(float damage, float perSeconds, float timeEffect) {
  float sinceTick = 0;
  Component& self = Burning();
  auto tick = [this, &sinceTick, damage, perSeconds, timeEffect] {
    // Time beyond perSeconds is dropped: with 0.5 and frames of 0.2 seconds, ticks come 0.6 apart.
    if ((sinceTick += Time::Delta()) < perSeconds) return;
    sinceTick = 0;
    TakeDamage(damage, false);
    totalTimeLava -= timeEffect;
  };
  auto stop = [this] {
    if (totalTimeLava > 0) return;
    totalTimeLava = 0;
    lavaEffectObj->SetActive(false);
  };
  co_await Helper::StartThread({&self, tick}, timeEffect, {&self, stop});
}

void DurableBullet::TakeDamage(float dame, bool) {
  // A hit that lands after the breaking one must not call Break again.
  if (currentDurability <= 0) return;
  if ((currentDurability -= dame) <= 0) Break();
}

void DestroyableBullet::Break() { baseBullet->OnDeath(); }

void DestroyableBulletCustom::Break() { baseBullet->Despawn(false); }

void PendrowBulletDrop::TakeDamage(float dame, bool) {
  if ((currentHP -= dame) <= 0) SetActive(false);
  // Rolled for burn ticks too, and even for the hit that finishes the block.
  if (Random::Range(0, 30) != 3) return;
  Ref dropped = BulletContainer::Spawn(bullet, Position());
  dropped->TweenAxis(Pose::Position, Axis::Y, -8, 3);
}
