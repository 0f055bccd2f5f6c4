/*
 * Launches bullets straight up, one after another, from shuffled points along the bottom of the
 * screen. Shoot stops a rain under way and starts the Rain coroutine; the subclasses vary its
 * figures, its spread and the class of bullet that fits.
 */
#include "player/wingmen/volleys/rain_waves.h"

#include "core/helpers/helper.h"
#include "core/root/game_controller.h"
#include "core/root/root_parts.h"
#include "player/wingmen/bullets/wingman_bullets.h"

COMPONENT(RainWave, BaseWave, numPosSpawn, amountBullet, timerShootEnd);
COMPONENT(MassiveMissileWave, RainWave);
COMPONENT(LightingBallWave, RainWave);
COMPONENT(WingWave, RainWave);

void RainWave::Validate(Validator& validator) const {
  BaseWave::Validate(validator);
  // Rain divides by both numbers.
  validator.Require(numPosSpawn > 0 && amountBullet > 0, "a rain needs launch points and bullets");
}

void RainWave::Shoot(float damage) {
  StopRoutines();
  Start(Rain(damage));
}

Routine RainWave::Rain(float damage) {
  Vec3 left = Root().botLeftScreen, right = Root().botRightScreen;
  std::vector<Vec3> posShootVector;
  for (int i = 0; i < numPosSpawn; ++i) {
    // With a spread of 0.5 and 14 points, they run from 0.25 to about 0.71 of the width; the right
    // end of the span is left out.
    float across = (1 - Spread()) / 2 + Spread() * i / numPosSpawn;
    posShootVector.emplace_back(Lerp(left.x, right.x, across), left.y, 0);
  }
  for (int shot = 0; shot <= amountBullet; ++shot) {
    // With 16 points and 22 shots, the order is drawn at shot 0 and again at shot 16.
    if (shot % numPosSpawn == 0) Helper::DisruptiveList(posShootVector);
    // The wait comes before the shot, so the first bullet is delayed too: 3.5 seconds over 21 is
    // about 0.17 each.
    co_await Seconds(timerShootEnd / amountBullet);
    GetBullet(posShootVector[shot % numPosSpawn], damage)->Launch(0, speedBullet);
  }
}

void LightingBallWave::Validate(Validator& validator) const {
  RainWave::Validate(validator);
  validator.Require(numPosSpawn <= 14, "numPosSpawn is at most 14");
}

bool MassiveMissileWave::Fits(Ref<Node> bullet) const { return bool(bullet->Get<MassiveMissileBullet>()); }
bool LightingBallWave::Fits(Ref<Node> bullet) const { return bool(bullet->Get<LightingBallBullet>()); }
bool WingWave::Fits(Ref<Node> bullet) const { return bool(bullet->Get<BulletWing>()); }
