/*
 * Sends up a charge of bullets one at a time from just below the bottom edge of the screen. Shoot
 * starts the Charge coroutine, which shuffles thirty evenly spaced points and uses the first
 * numFallen, so no two bullets of a charge share a point.
 */
#include "player/wingmen/volleys/fallen_wave.h"

#include "core/helpers/helper.h"
#include "core/root/game_controller.h"
#include "core/root/root_parts.h"

COMPONENT(FallenWave, BaseWave, numFallen);

void FallenWave::Validate(Validator& validator) const {
  BaseWave::Validate(validator);
  // The upper limit keeps at(i) in Charge within the list of points.
  validator.Require(numFallen > 0 && numFallen <= kLaunchPoints, "numFallen is from 1 to 30");
}

void FallenWave::Shoot(float damage, float speedFallen, float timeSpawnFallen, float timeFollowTarget) {
  RunFor(this, Charge(damage, speedFallen, timeSpawnFallen, timeFollowTarget));
}

Routine FallenWave::Charge(float damage, float speedFallen, float timeSpawnFallen, float timeFollowTarget) {
  Vec3 left = Root().botLeftScreen, right = Root().botRightScreen;
  std::vector<Vec3> posSpawnFallen;
  for (int i = 1; i <= kLaunchPoints; ++i)
    posSpawnFallen.emplace_back(Lerp(left.x, right.x, static_cast<float>(i) / kLaunchPoints), left.y - 1, 0);
  Helper::DisruptiveList(posSpawnFallen);

  for (int i = 0; i < numFallen; ++i) {
    Place(posSpawnFallen.at(i), damage)->InitCustom(this, speedFallen, timeFollowTarget);
    // The wait follows each bullet: 10 bullets over 2 seconds leave at 0, 0.2 and so on to 1.8.
    co_await Seconds(timeSpawnFallen / numFallen);
  }
}
