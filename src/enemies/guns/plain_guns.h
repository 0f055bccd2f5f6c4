// Guns that aim once a wave, make no sound and leave their bullets outside the level's container.
#pragma once

#include "enemies/guns/fan_gun.h"

/// Never rests for long: it waits `delayPerShoot` before each volley, but at most half a second.
class CustomShootBulletA : public FanGun {
 public:
  float timeToStartShoot = 0;  // seconds

 private:
  Routine Run() override;
};

/// Fires at once, and then at a rate drawn afresh for each run.
class RocketRandomCustomShoot : public FanGun {
 public:
  float minRate = 0, maxRate = 0;  // seconds between volleys

 private:
  Routine Run() override;
};
