/*
 * Deals damage by contact, with one clock for everything inside the beam.
 */
#include "player/wingmen/bullets/electron_pierced_bullet.h"

#include "core/constants/string_helper.h"
#include "level/characters/heath.h"
#include "level/effects/effect_controller.h"

COMPONENT(ElectronPiercedBullet, Component, hit);

void ElectronPiercedBullet::OnTriggerStay(Ref<Collider> other) {
  Ref<IHeath> health = other->GetLayer() == StringHelper::LAYER_ENEMY ? other->Get<IHeath>() : nullptr;
  // Hit points are checked first, so that something that can't be hurt doesn't use up the tick.
  if (!health || !pause.TryHit(timeCountDown)) return;
  if (hit) EffectController::SpawnEffect(hit, other->Position());
  health->TakeDamage(damage, false);
}
