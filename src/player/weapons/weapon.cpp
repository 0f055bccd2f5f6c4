/*
 * Lets a set of weapons be handled as one gun by passing each call to its members in array order.
 * InitWeapon is meant to come before Shoot whenever the set becomes current, and both need the
 * same isClone.
 */
#include "player/weapons/weapon.h"

RECORD(IWeapon, Record);
FIELDS(WeaponsInstance, weaponArray);
ASSET(WeaponDatabase, Asset, arsenalArray);

WeaponsInstance WeaponsInstance::Clone() const {
  WeaponsInstance clone;
  for (const auto& weapon : weaponArray) clone.weaponArray.push_back(weapon.Clone());
  return clone;
}

void WeaponsInstance::InitWeapon(Ref<Node> ship, bool isClone) {
  for (const auto& weapon : weaponArray) weapon->InitWeapon(ship, isClone);
}

void WeaponsInstance::Shoot(Ref<Node> owner, bool isClone) {
  // Whether a weapon really fired is not passed on.
  for (const auto& weapon : weaponArray) weapon->Shoot(owner, isClone);
}

void WeaponsInstance::StopShoot(bool isClone) {
  for (const auto& weapon : weaponArray) weapon->StopShoot(isClone);
}

int WeaponsInstance::GetNumLanesBullet() const {
  // An empty set counts 0 lanes, so check before dividing damage by it.
  int lanes = 0;
  for (const auto& weapon : weaponArray) lanes += weapon->GetNumLanesBullet();
  return lanes;
}
