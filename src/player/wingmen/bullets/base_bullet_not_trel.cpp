/*
 * Flies a pooled bullet straight and passes what it touches from OnTriggerEnter through Touch to
 * Strike, which derived bullets override to change the effect of a hit. Each spawn needs a Launch
 * or LaunchAlong, because being disabled clears isCanMove and the bullet then stands still.
 */
#include "player/wingmen/bullets/base_bullet_not_trel.h"

#include "core/constants/string_helper.h"
#include "core/helpers/helper.h"
#include "core/patterns/simple_pool.h"
#include "level/characters/heath.h"
#include "level/effects/effect_controller.h"

COMPONENT(BaseBulletNotTrel, Component, damage, hit, posHit, body);

void BaseBulletNotTrel::Launch(float angleMove, float speedBullet) {
  LaunchAlong(Helper::GetDirectionFromAngle_2(Vec3(0, 1, 0), angleMove), speedBullet);
}

void BaseBulletNotTrel::LaunchAlong(Vec3 direction, float speedBullet) {
  // Only the heading is taken from the direction; its length has no effect on the speed.
  vectorMove = Normalized(direction);
  speedMove = speedBullet;
  isCanMove = true;
  if (body) body->SetUp(vectorMove);
}

void BaseBulletNotTrel::OnUpdate() {
  if (isCanMove) MoveHandle();
}

void BaseBulletNotTrel::OnTriggerEnter(Ref<Collider> other) {
  if (other->GetLayer() != StringHelper::DEAD_ZONE_LAYER) return Touch(other);
  if (isCanMove) SimplePool::Despawn(this);  // one that is carried is not the pool's
}

void BaseBulletNotTrel::Touch(Ref<SceneObject> other) {
  if (other->GetLayer() != StringHelper::LAYER_ENEMY) return;
  // An enemy without hit points doesn't stop the bullet.
  if (Ref health = other->Get<IHeath>()) Strike(other, *health);
}

void BaseBulletNotTrel::Strike(Ref<SceneObject>, IHeath& health) {
  // The effect needs the bullet's place, so it comes before the bullet is given back.
  ShowHit();
  health.TakeDamage(damage, false);
  SimplePool::Despawn(this);
}

void BaseBulletNotTrel::ShowHit() const {
  if (hit) EffectController::SpawnEffect(hit, posHit ? posHit->Position() : Position());
}
