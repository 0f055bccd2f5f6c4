/*
 * Moves a pooled projectile and decides how it ends. A hit and a timeout both go through
 * `OnDeath`, which shows the effect, runs the action and, unless the projectile pierces, returns
 * it to the pool. Leaving the view or entering the dead zone returns it directly, with neither
 * effect nor action.
 */
#include "player/projectiles/base_projectile_behaviour.h"

#include "core/constants/string_helper.h"
#include "core/patterns/simple_pool.h"
#include "level/effects/effect_controller.h"

RECORD(IAction, Record);
COMPONENT(BaseProjectileBehaviour, Component, effectLayers, effectPos, renderer, boxCollider, killEffect);

void BaseProjectileBehaviour::Validate(Validator& validator) const {
  validator.Require(ChildCount() > 0, "a projectile's picture is its first child");
}

void BaseProjectileBehaviour::OnCreate() {
  _defaultSprite = renderer->sprite;
  _defaultKillEffect = killEffect;
  _defaultBoxSize = boxCollider->Size();
  _defaultBulletSize = Child(0)->LocalScale();
}

void BaseProjectileBehaviour::OnEnable() {
  timerSinceLaunch = 0;
  Child(0)->SetLocalRotation(kNoRotation);  // a weaving movement turns it
}

void BaseProjectileBehaviour::OnUpdate() {
  if (_movementType) _movementType->Move(*this);
  // The sign of `lifeTime` picks the ending: below 0 it is the edge of the view, above 0 the
  // clock, and at exactly 0 only a collision.
  if (lifeTime < 0 && !CheckRenderVisible()) return SimplePool::Despawn(GetNode());

  timerSinceLaunch += Time::Delta();
  if (lifeTime <= 0 || timerSinceLaunch <= lifeTime) return;
  if (_damageType && !isClone) _damageType->DamageOnPosition(Position(), Damage);
  // Otherwise `OnDeath` would spare a piercing projectile, and it would strike again on every
  // later frame.
  isPiercing = false;  // it survives its hits, but not its time
  OnDeath();
}

void BaseProjectileBehaviour::OnTriggerEnter(Ref<Collider> other) {
  if (other->GetLayer() == StringHelper::DEAD_ZONE_LAYER) return SimplePool::Despawn(GetNode());
  if (!effectLayers.Contains(other->GetLayer())) return;
  // A clone deals no damage, but it still shows its effect, runs its action and ends like the
  // others.
  if (_damageType && !isClone) _damageType->Damage(other, HitDamage());
  OnDeath();
}

void BaseProjectileBehaviour::OnDeath() {
  SpawnKillEffect(Position());
  if (_actionType) _actionType->DoAction(GetNode(), isClone);
  if (!isPiercing) SimplePool::Despawn(GetNode());
}

void BaseProjectileBehaviour::SpawnKillEffect(Vec3 position) {
  if (killEffect) EffectController::SpawnEffect(killEffect, effectPos ? effectPos->Position() : position);
}
