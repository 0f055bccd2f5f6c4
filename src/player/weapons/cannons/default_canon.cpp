#include "player/weapons/cannons/default_canon.h"

RECORD(DefaultCanon, BaseProjectileWeapon, bulletProps);

void DefaultCanon::FireVolley(Ref<Node> owner, bool isClone) {
  for (const BulletProperties& lane : bulletProps) SpawnProjectile(owner->Position(), lane, isClone);
}
