/*
 * Drives two beams on clocks of their own. One opens each firing with half a second of closing
 * lines before the beam itself shows; the other runs its base update whether or not its bolt
 * shows, and shows it just after a tick.
 */
#include "player/weapons/beams/rays/sub_beams.h"

#include "core/root/context.h"
#include "player/ship/main_character_controller.h"

COMPONENT(LazerLightningSub, RayBeam, timeShoot, timeLife, arrLine);
COMPONENT(LightningSub, RayBeam);

namespace {

constexpr float kChargeTime = 0.5f, kChargeReach = 10;
constexpr float kBoltTime = 0.5f;

bool HoldsFire(Ref<MainCharacterController> ship) { return ship && !ship->canShoot; }

}  // namespace

void LazerLightningSub::Validate(Validator& validator) const {
  RayBeam::Validate(validator);
  validator.Require(arrLine.size() == 2, "arrLine needs the left and the right line");
}

void LazerLightningSub::ActiveLaze(bool isActive) {
  RayBeam::ActiveLaze(isActive);
  if (isActive) return;
  for (Ref charge : arrLine) charge->SetEnabled(false);
}

void LazerLightningSub::OnUpdate() {
  if (HoldsFire(Ship())) return ActiveLaze(false);
  // `firerate` stretches both the cycle and the firing: at 0.5, the default times give a firing
  // every 3.5 s that lasts 0.75 s.
  if (Time::Now() >= _timeShoot + timeShoot * Context::firerate) {
    _timeShoot = Time::Now();
    _timeSinceLastShoot = -INFINITY;  // the first tick is due at once
    _currentTip = MaxRange();
  }
  float seconds = Time::Now() - _timeShoot;
  if (seconds >= timeLife * Context::firerate) return ActiveLaze(false);
  ShowCharge(seconds);
  RayBeam::OnUpdate();
}

void LazerLightningSub::ShowCharge(float seconds) {
  bool isCharging = seconds < kChargeTime;
  // This must come before the loop, because switching the beam off also hides the charge lines,
  // which the loop then shows again.
  ActiveLaze(!isCharging);
  for (int i = 0; i < 2; ++i) {
    arrLine[i]->SetEnabled(isCharging);
    // Halfway through the charge, at 0.25 s, the left line ends at (-5, 5) and the right one at
    // (5, 5).
    arrLine[i]->points = {Vec2(0), kChargeReach * Lerp(Vec2(i ? 1 : -1, 0), Vec2(0, 1), seconds / kChargeTime)};
  }
}

void LightningSub::OnUpdate() {
  if (HoldsFire(Ship())) return ActiveLaze(false);
  // The base update goes first, so a tick taken in it resets `timeActive` in time to show the bolt
  // in the same frame.
  RayBeam::OnUpdate();
  ActiveLaze(timeActive < kBoltTime);
  timeActive += Time::Delta();
}
