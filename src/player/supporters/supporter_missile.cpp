/*
 * Fires once per arming: the first `Shoot` sets `isShoot`, and later ones return false until
 * `InitWeapon` clears it.
 */
#include "player/supporters/supporter_missile.h"

RECORD(SupporterMissile, DefaultCanon);

bool SupporterMissile::Shoot(Ref<Node> owner, bool isClone) {
  if (std::exchange(isShoot, true)) return false;
  FireInTurn(owner, isClone, fireDelay);
  PlayShotSound();
  return true;
}
