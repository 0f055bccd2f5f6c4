/*
 * Takes a bullet from its enabling to its return to the pool. Enabling plays the sound and starts
 * the flight or the countdown; a hit, the end of its time or leaving the view leads to `OnDeath`.
 * `Strike` holds the rule for hits apart from the bullet itself.
 */
#include "level/bullets/base_bullet.h"

#include "core/audio/music_manager.h"
#include "core/constants/value_manager.h"
#include "core/patterns/simple_pool.h"
#include "level/bullets/bullet_container.h"
#include "level/characters/heath.h"

COMPONENT(BaseBullet, Component, Dam, bulletEffectLayers, AutoMove, Speed, Direction, facesDirection, AutoKillOnTime,
          AutoKillTime, KillWhenOut, KillEffect, spriteChangable, PlaySoundOnStart, auOnStart, ActiveAllChildOnEnable,
          tran2Ac);

bool Strike(Ref<Collider> touched, LayerMask layers, float damage) {
  if (!layers.Contains(touched->GetLayer())) return false;
  // This comes before the search for an `IHeath`, so a shield that has one is not hurt either.
  if (touched->Tag() == ValueManager::TagManager::TAG_SHIELD) return true;
  Ref victim = touched->Get<IHeath>();
  if (victim) victim->TakeDamage(damage, false);
  // Tells whether there was something to hurt, not whether it lost points: a victim that refuses
  // the damage still spends the bullet.
  return bool(victim);
}

void BaseBullet::Validate(Validator& validator) const {
  validator.Require(!AutoMove || Speed > 0, "a bullet that moves itself needs a Speed");
  validator.Require(!KillWhenOut || Get<Drawable>(), "KillWhenOut needs a picture on the bullet's own node");
  validator.Require(!PlaySoundOnStart || auOnStart, "PlaySoundOnStart needs auOnStart");
}

void BaseBullet::OnCreate() {
  _sr = Get<SpriteRenderer>();
  // Kept so that `ResetSprite` can undo a picture set during an earlier use.
  if (_sr) _defaultSprite = _sr->sprite;
}

void BaseBullet::OnEnable() {
  if (PlaySoundOnStart) MusicManager::Instance()->PlayOneShot(auOnStart);
  if (ActiveAllChildOnEnable) {
    for (Ref<Node> child : tran2Ac) child->SetActive(true);
  }
  if (AutoKillOnTime || AutoMove) Start(Live());
}

Routine BaseBullet::Live() {
  if (AutoKillOnTime) {
    co_await Seconds(AutoKillTime);
    OnDeath();
  }
  // It is placed and pointed after it is enabled, so its first step is in the next frame.
  for (co_await NextFrame(); AutoMove; co_await NextFrame()) {
    if (facesDirection) SetUp(Direction);
    // `Direction` is not normalized here, so `Speed` holds only for a length of 1; a length of 2
    // doubles it.
    Move(Direction * Speed * Time::Delta());
  }
}

void BaseBullet::OnBecameInvisible() {
  if (KillWhenOut) OnDeath();
}

void BaseBullet::OnTriggerEnter(Ref<Collider> other) {
  if (Strike(other, bulletEffectLayers, Dam)) OnDeath();
}

void BaseBullet::OnDeath() {
  if (!IsActive()) return;  // what it hit may have cleared the field
  if (KillEffect) BulletContainer::Spawn(KillEffect, Position());
  SimplePool::Despawn(this);
}

void BaseBullet::SetSprite(Ref<Sprite> sprite) {
  if (spriteChangable && _sr) _sr->sprite = sprite;
}

void BaseBullet::ResetSprite() {
  if (_sr) _sr->sprite = _defaultSprite;
}
