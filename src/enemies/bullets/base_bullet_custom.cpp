/*
 * Takes a bullet from its launch to its return to the pool. Shoot sets the velocity once, and
 * after that leaving the view or striking something ends the flight, both through the virtual
 * Despawn.
 */
#include "enemies/bullets/base_bullet_custom.h"

#include "core/patterns/simple_pool.h"
#include "level/bullets/base_bullet.h"

COMPONENT(BaseBulletCustom, Component, startSpeed, dmg, bulletEffectLayers, despawnOnTrigger, killWhenOut, offsetCull,
          gojEfxDestroyBulelt, circleCollider, trailRender);

void BaseBulletCustom::Validate(Validator& validator) const {
  validator.Require(offsetCull >= 0, "a negative offsetCull ends the bullet in plain view");
}

Ref<Body> BaseBulletCustom::m_rigidbody() {
  // Looked up on first use and then kept, so later shots skip the search.
  if (!_rigidbody) _rigidbody = GetOrAddComponent<Body>();
  return _rigidbody;
}

void BaseBulletCustom::OnEnable() {
  if (circleCollider) Start(Swell());
  if (trailRender) trailRender->time = 0.35f;
}

Routine BaseBulletCustom::Swell() {
  constexpr float kSmall = 0.2f, kLarge = 1.15f, kSeconds = 0.5f;
  circleCollider->SetRadius(kSmall);
  co_await Seconds(kSeconds);
  for (float elapsed = 0; elapsed < kSeconds; co_await NextFrame()) {
    elapsed += Time::Delta();
    // The radius holds at 0.2 for half a second and then grows for another half; 0.25 s into the
    // growth it is 0.675.
    circleCollider->SetRadius(Lerp(kSmall, kLarge, elapsed / kSeconds));
  }
}

void BaseBulletCustom::Shoot(Vec3 direct) {
  SetUp(direct);
  m_rigidbody()->velocity = Vec2(direct) * startSpeed;
}

void BaseBulletCustom::OnUpdate() {
  // With an offsetCull of 1.5, a view that ends at 5 lets the bullet fly on to 6.5.
  if (killWhenOut && !Camera::View().Grown(Vec2(offsetCull)).Contains(Position())) Despawn(true);
}

void BaseBulletCustom::OnTriggerEnter(Ref<Collider> other) {
  if (Strike(other, bulletEffectLayers, dmg)) Despawn(false);
}

void BaseBulletCustom::Despawn(bool culling) {
  if (!culling && gojEfxDestroyBulelt) SimplePool::Spawn(gojEfxDestroyBulelt, Position(), Rotation());
  if (culling || despawnOnTrigger) SimplePool::Despawn(this);
}
