/*
 * Waits out a timer, then fades the sprite and fires the bullet pattern; being disabled resets it
 * and returns it to the pool.
 */
#include "level/showers/star_explosion.h"

#include "core/patterns/simple_pool.h"
#include "level/patterns/trel_base_shot.h"

COMPONENT(StarExplosion, Component, trelWaving, timer, sprite, explosionEffect, _collider);

Routine StarExplosion::Burst() {
  _collider->SetEnabled(true);
  trelWaving->SetEnabled(true);
  co_await Seconds(timer);
  if (!trelWaving->IsActive()) co_return;
  _collider->SetEnabled(false);
  sprite->TweenAlpha(0, 0.5f);
  if (explosionEffect) SimplePool::Spawn(explosionEffect, Position());
  trelWaving->Shot();
}

void StarExplosion::OnDisable() {
  // A fade still running would go on lowering the alpha restored below.
  KillTweens(sprite);
  sprite->SetAlpha(1);
  if (ChildCount() > 0) Child(0)->SetLocalRotation(kNoRotation);
  SimplePool::Despawn(this);
}
