/*
 * Flies an arc made of separate parts that split its damage. The cannon spawns the arc and then
 * fills in its settings; from there each update moves it, ages it and scales it by its curves. A
 * part reports what it touches to the arc, which deals that part's share and switches the part
 * off. The arc goes back to the pool when its last part or its time runs out, and enabling it
 * again restores its parts and its age.
 */
#include "player/weapons/cannons/rainbow_cannon.h"

#include "core/patterns/simple_pool.h"
#include "level/bullets/bullet_container.h"
#include "level/effects/effect_controller.h"

COMPONENT(RainbowPart, Component, spriteRenderer);
COMPONENT(RainbowBehaviour, Component, effectLayers, killEffect, parts, animCurve, alphaCurve);
RECORD(RainbowCannon, BaseProjectileWeapon, rainbowPrefab, maxSize);

void RainbowPart::OnTriggerEnter(Ref<Collider> other) {
  if (arc) arc->OnPartTouched(other, *this);
}

void RainbowBehaviour::Validate(Validator& validator) const {
  validator.Require(!parts.empty(), "an arc needs parts");
  validator.Require(!animCurve.keys.empty() && !alphaCurve.keys.empty(), "without both curves it cannot be seen");
}

void RainbowBehaviour::OnCreate() {
  for (Ref part : parts) part->arc = this;
}

void RainbowBehaviour::OnEnable() {
  timerSinceLaunch = 0;
  // A reused arc would otherwise keep its last scale and opacity until its first update.
  Show(0.01f, 1);
  for (Ref part : parts) part->SetActive(true);
}

void RainbowBehaviour::OnUpdate() {
  if (_movementType) _movementType->Move(*this);
  // An arc with a negative `lifeTime` has no time limit: it ends once none of its parts can be
  // seen, and then without its action.
  if (lifeTime < 0 && !CheckRenderVisible()) return SimplePool::Despawn(this);

  timerSinceLaunch += Time::Delta();
  if (lifeTime > 0 && timerSinceLaunch > lifeTime) {
    // Running out of time deals a single part's share at the arc's position, however many parts
    // are left: 3 for a `Damage` of 12 and four parts.
    if (_damageType && !isClone) _damageType->DamageOnPosition(Position(), Damage / parts.size());
    return OnDeath();
  }
  float progress = timerSinceLaunch / animTime;
  Show(animCurve.Evaluate(progress) * MaxSize, alphaCurve.Evaluate(progress));
}

void RainbowBehaviour::Show(float scale, float alpha) {
  SetLocalScale(scale);
  for (Ref part : parts) part->spriteRenderer->SetAlpha(alpha);
}

bool RainbowBehaviour::CheckRenderVisible() const {
  return std::ranges::any_of(parts, [](Ref<RainbowPart> part) { return part->spriteRenderer->IsVisible(); });
}

void RainbowBehaviour::OnPartTouched(Ref<Collider> other, RainbowPart& part) {
  if (!effectLayers.Contains(other->GetLayer())) return;
  if (_damageType && !isClone) _damageType->Damage(other, Damage / parts.size());
  part.SetActive(false);
  if (killEffect) EffectController::SpawnEffect(killEffect, part.Position());
  // The touched part is already off by now, so the last one finds none active and ends the arc.
  if (std::ranges::none_of(parts, [](Ref<RainbowPart> each) { return each->IsActiveSelf(); })) OnDeath();
}

void RainbowBehaviour::OnDeath() {
  if (_actionType) _actionType->DoAction(GetNode(), isClone);
  SimplePool::Despawn(this);
}

void RainbowCannon::Validate(Validator& validator) const {
  BaseProjectileWeapon::Validate(validator);
  validator.Require(lifeTime > 0, "an arc grows over its lifeTime, which must be above 0");
}

void RainbowCannon::FireVolley(Ref<Node> owner, bool isClone) {
  Ref arc = BulletContainer::Spawn(rainbowPrefab, owner->Position())->Get<RainbowBehaviour>();
  arc->Damage = ShotDamage(isClone);
  arc->isClone = isClone;
  arc->_movementType = movement;
  arc->_damageType = damageType;
  arc->_actionType = actionType;
  arc->MaxSize = maxSize;
  arc->lifeTime = lifeTime;
  // The curves reach their end before the arc does: with a `lifeTime` of 1 s, progress is 1 at 0.9
  // s and about 1.1 when time runs out.
  arc->animTime = 0.9f * lifeTime;
}
