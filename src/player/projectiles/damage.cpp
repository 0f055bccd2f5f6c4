/*
 * Turns a projectile's hit into lost hit points, for the one object touched or for everything
 * inside a circle. The area variants all go through Blast, which finds the colliders and passes
 * each one that can still be hurt to a small callback. Who is hurt, how much and with which flag
 * is decided only in those callbacks, so a new kind of blast needs just a reach and a callback.
 */
#include "player/projectiles/damage.h"

#include "core/constants/value_manager.h"
#include "level/characters/base_character.h"

using namespace ValueManager::TagManager;

RECORD(IDamage, Record);
RECORD(NoDamage, IDamage);
RECORD(OneTimeDamage, IDamage);
RECORD(AreaDamage, IDamage, radius, maskLayer);

void OneTimeDamage::Damage(Ref<SceneObject> collider, float damage) {
  if (Ref health = collider->Get<IHeath>()) health->TakeDamage(damage, false);
}

void AreaDamage::Damage(Ref<SceneObject> collider, float damage) {
  if (collider->Tag() == TAG_ENEMYBOSS) return DamageOnPositionBoss(collider->Position(), damage);
  DamageOnPosition(collider->Position(), damage);
}

void AreaDamage::DamageOnPosition(Vec3 position, float damage) {
  // An enemy with a MaxHP of 30 loses 15 here, whether damage is 1 or 100. Colliders with neither
  // the boss tag nor the enemy tag lose nothing, even when maskLayer lets them in.
  Blast(position, radius, [&](Collider& collider, IHeath& health) {
    if (collider.Tag() == TAG_ENEMYBOSS) return health.TakeDamage(damage, false);
    Ref character = collider.Get<BaseCharacter>();
    if (character && collider.Tag() == TAG_ENEMY) health.TakeDamage(character->MaxHP / 2, false);
  });
}

void AreaDamage::DamageOnPositionBoss(Vec3 position, float damage) {
  Blast(position, 10 * radius, [&](Collider&, IHeath& health) { health.TakeDamage(damage, false); });
}

void AreaDamage::DamageOnBomb(Vec3 position, float damage) {
  Blast(position, radius, [&](Collider&, IHeath& health) { health.TakeDamage(damage, true); });
}

void AreaDamage::Blast(Vec3 position, float reach, const std::function<void(Collider&, IHeath&)>& hurt) {
  // Resize scales every reach at this one place: a radius of 2 at size 1.5 reaches 3, or 30 when a
  // boss was hit.
  _colliders = Physics::OverlapCircle(position, reach * _modifySize, maskLayer);
  // A copy: a hit that ends in another blast of the same kind finds its own list.
  for (Ref collider : std::vector(_colliders)) {
    // An earlier hit of this blast may have taken it out of play.
    Ref health = collider->IsActive() ? collider->Get<IHeath>() : nullptr;
    if (health) hurt(*collider, *health);
  }
}
