/*
 * Gives each bullet an equal share of the ship's sub damage: by default, 20 over four lanes makes
 * 5 each.
 */
#include "player/weapons/subs/base_sub_cannon.h"

#include "player/ship/main_character_controller.h"

RECORD(BaseSubCannon, DefaultCanon);

void BaseSubCannon::Validate(Validator& validator) const {
  DefaultCanon::Validate(validator);
  // The default divisor is the lane count, so an empty list would have `BulletDamage` divide by
  // zero.
  validator.Require(!bulletProps.empty() && Divisor() > 0, "a sub weapon needs a lane and a shot to share its damage");
}

float BaseSubCannon::BulletDamage(const MainCharacterController& ship) const { return ship.SubDamage() / Divisor(); }
