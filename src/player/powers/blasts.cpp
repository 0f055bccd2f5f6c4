/*
 * Switching a bomb's node on starts a routine that strikes once, waits three seconds, gives the
 * bomb button back and switches the node off, ready for the next use. A separate component sends
 * enemy bullets that enter its trigger back to the pool.
 */
#include "player/powers/blasts.h"

#include "core/constants/string_helper.h"
#include "core/patterns/simple_pool.h"
#include "level/effects/effect_controller.h"
#include "level/flow/gameplay_controller.h"
#include "player/ship/player_container.h"

COMPONENT(PlayerBomb, Component, damage, damageProperty, fromShip);
COMPONENT(PlayerSlowMotion, PlayerBomb);
COMPONENT(ClearAllBullet, Component, hitParticle);

void PlayerBomb::Validate(Validator& validator) const {
  validator.Require(damageProperty && damageProperty->radius > 0, "a blast needs a damageProperty with a radius");
  validator.Require(!IsActiveSelf(), "a blast goes off when it is switched on, so it starts switched off");
}

Routine PlayerBomb::Blast() {
  // Only this part of the picture moves to the ship; the damage below stays centred on the bomb's
  // own node.
  if (fromShip) fromShip->SetPosition(PlayerContainer::Instance->Position());
  damageProperty->DamageOnBomb(Position(), damage);
  co_await Seconds(3);
  GameplayController::Instance->ActiveBombButton(true);
  SetActive(false);
}

void ClearAllBullet::OnTriggerEnter(Ref<Collider> other) {
  if (other->GetLayer() != StringHelper::LAYER_BULLET_ENEMY) return;
  EffectController::SpawnEffect(hitParticle, other->Position());
  SimplePool::Despawn(other->GetNode());
}
