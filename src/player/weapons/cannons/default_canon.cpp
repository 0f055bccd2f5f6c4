/*
 * Fires one bullet for each lane, at once or spaced out; both ways go through the virtual
 * `FireLane`, so overriding that changes both.
 */
#include "player/weapons/cannons/default_canon.h"

RECORD(DefaultCanon, BaseProjectileWeapon, bulletProps);

void DefaultCanon::FireVolley(Ref<Node> owner, bool isClone) {
  for (const BulletProperties& lane : bulletProps) FireLane(owner, lane, isClone);
}

void DefaultCanon::FireLane(Ref<Node> owner, const BulletProperties& lane, bool isClone) {
  SpawnProjectile(owner->Position(), lane, isClone);
}

Routine DefaultCanon::Salvo(Ref<Node> owner, bool isClone, float gap) {
  for (const BulletProperties& lane : bulletProps) {
    // The owner may have gone during the wait, so it is looked at again before every lane.
    if (!owner || !owner->IsActive()) co_return;
    FireLane(owner, lane, isClone);
    co_await Seconds(gap);
  }
}
