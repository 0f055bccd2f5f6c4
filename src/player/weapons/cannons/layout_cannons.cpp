/*
 * Fires a whole pattern from the layout whose turn it is: a fan spread evenly about its middle, or
 * a full ring whose bullets share one aim. Both work out each bullet's angle from its index and
 * spawn it at the owner.
 */
#include "player/weapons/cannons/layout_cannons.h"

FIELDS(FolkBulletProperties, angle, offset, count, bulletSprite, killEffect);
FIELDS(SwampBulletProperties, offsetAngle, linerTime, count, bulletSprite, killEffect);
RECORD(FolkCannon, BaseProjectileWeapon, bulletProps);
RECORD(SwampCannon, BaseProjectileWeapon, bulletProps);

void FolkCannon::FireVolley(Ref<Node> owner, bool isClone) {
  const FolkBulletProperties& fan = NextLayout();
  for (int i = 0; i < fan.count; ++i) {
    // Three bullets get -1, 0 and 1; four get -1.5, -0.5, 0.5 and 1.5, which leaves the middle
    // empty.
    float left = i - (fan.count - 1) / 2.f;  // places from the middle
    Vec3 offset(-left * fan.offset, -std::abs(left) * 0.05f, 0);
    SpawnProjectile(owner->Position(), {left * fan.angle, offset, fan.bulletSprite, fan.killEffect}, isClone);
  }
}

void SwampCannon::Validate(Validator& validator) const {
  LayoutCannon::Validate(validator);
  validator.Require(MovesBy<DelaySeekerMovement>(), "its movement must be a DelaySeekerMovement");
}

void SwampCannon::FireVolley(Ref<Node> owner, bool isClone) {
  Ref target = enemies.Target();
  // The aim is read once, so the whole ring closes on one point; with no enemy, that is 5 units
  // above the owner.
  Vec3 aim = target ? target->Position() : owner->Position() + Vec3(0, 5, 0);
  const SwampBulletProperties& ring = NextLayout();
  for (int i = 0; i < ring.count; ++i) {
    // Four bullets with an `offsetAngle` of 45 leave at 45, 135, 225 and 315 degrees.
    BulletProperties lane{360.f / ring.count * i + ring.offsetAngle, Vec3(0), ring.bulletSprite, ring.killEffect};
    auto& flight = SpawnProjectile(owner->Position(), lane, isClone)->OwnMovement<DelaySeekerMovement>();
    flight.TargetPosition = aim;
    flight.LinearTime = ring.linerTime;
    flight.ResetTime();
  }
}
