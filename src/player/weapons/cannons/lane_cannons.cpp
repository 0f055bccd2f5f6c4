/*
 * Changes how a single lane fires: with a bullet that pierces, one that starts off centre, or a
 * missile whose movement is reset at launch.
 */
#include "player/weapons/cannons/lane_cannons.h"

#include "player/projectiles/heat_seekers.h"

RECORD(PiercingCannon, DefaultCanon);
RECORD(GatlingCannon, DefaultCanon, offsetXPos);
RECORD(DefaultMissile, DefaultCanon);

void PiercingCannon::FireLane(Ref<Node> owner, const BulletProperties& lane, bool isClone) {
  Ref projectile = SpawnProjectile(owner->Position(), lane, isClone);
  projectile->isPiercing = true;
  projectile->SetSprite(nullptr);
}

void GatlingCannon::FireLane(Ref<Node> owner, const BulletProperties& lane, bool isClone) {
  // The shift is drawn anew for each bullet: an `offsetXPos` of 0.2 starts it anywhere from 0.2
  // left to 0.2 right of the owner.
  SpawnProjectile(owner->Position() + Vec3(Random::Range(-offsetXPos, offsetXPos), 0, 0), lane, isClone);
}

void DefaultMissile::Validate(Validator& validator) const {
  DefaultCanon::Validate(validator);
  validator.Require(MovesBy<HeatSeekerMovement>(), "its movement must be a HeatSeekerMovement");
}

void DefaultMissile::FireLane(Ref<Node> owner, const BulletProperties& lane, bool isClone) {
  // `Validate` requires the movement type that is asked for here.
  SpawnProjectile(owner->Position(), lane, isClone)->OwnMovement<HeatSeekerMovement>().ResetTime();
}
