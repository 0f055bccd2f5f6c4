/*
 * Turns contact reports into ticks of damage. A first touch shows the effect and then takes the
 * same path as a lasting contact, which checks the layer, strikes if the shared clock allows it,
 * and hands the collider to `CheckTrigger`.
 */
#include "player/gadgets/contact_damager.h"

#include "core/constants/value_manager.h"
#include "core/root/context.h"
#include "level/effects/effect_controller.h"

COMPONENT(ContactDamager, Component, layermask, killEffect);

namespace {

constexpr float kTick = 0.1f;  // seconds

}  // namespace

void ContactDamager::Validate(Validator& validator) const {
  validator.Require(static_cast<bool>(Get<Collider>()), "it needs a collider on its own node");
}

void ContactDamager::OnTriggerEnter(Ref<Collider> other) {
  if (layermask.Contains(other->GetLayer())) SpawnKillEffect(other->Position());
  OnTriggerStay(other);
}

void ContactDamager::OnTriggerStay(Ref<Collider> other) {
  if (!other->IsActive() || !layermask.Contains(other->GetLayer())) return;
  // `firerate` stretches the interval: at 1 a tick can fall every 0.1 seconds, at 0.5 every 0.05,
  // which doubles the damage a second.
  bool isDue = Time::Now() > _timeSinceLastShoot + kTick * Context::firerate;
  if (isDue && _damageType && other->Tag() == ValueManager::TagManager::TAG_ENEMY) {
    _timeSinceLastShoot = Time::Now();
    _damageType->Damage(other, Damage * kTick);
  }
  CheckTrigger(other);
}

void ContactDamager::SpawnKillEffect(Vec3 position) {
  if (killEffect) EffectController::SpawnEffect(killEffect, position);
}
