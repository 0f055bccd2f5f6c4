/*
 * Supplies two firing loops that repeat volleys while `isShooting` holds, each pass ending with a
 * frame's wait so that zero delays cannot lock it.
 */
#include "enemies/guns/plain_guns.h"

#include "level/patterns/trel_util.h"

COMPONENT(CustomShootBulletA, FanGun, timeToStartShoot);
COMPONENT(RocketRandomCustomShoot, FanGun, minRate, maxRate);

Routine CustomShootBulletA::Run() {
  co_await Seconds(timeToStartShoot);
  while (isShooting) {
    co_await Seconds(std::min(delayPerShoot, 0.5f));
    co_await Volley();
    co_await TrelUtil::WaitForSeconds(waveDelay);
    co_await NextFrame();
  }
}

Routine RocketRandomCustomShoot::Run() {
  // Overwrites the field, so a configured `delayPerShoot` has no effect.
  delayPerShoot = Random::Range(minRate, maxRate);
  while (isShooting) {
    co_await Volley();
    co_await TrelUtil::WaitForSeconds(waveDelay + delayPerShoot);
    co_await NextFrame();
  }
}
