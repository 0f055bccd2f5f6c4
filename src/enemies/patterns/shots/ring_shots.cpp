/*
 * Fires evenly spaced bullets round a full circle in one call, leaving out the angles that `IsGap`
 * claims.
 */
#include "enemies/patterns/shots/ring_shots.h"

COMPONENT(TrelCircleShot, TrelBaseShot);
COMPONENT(TrelHoleCircleShot, TrelCircleShot, _HoleCenterAngle, _HoleSize);

void TrelCircleShot::Shot() {
  if (Problem()) return;
  for (int i = 0; i < _BulletNum; ++i) {
    float angle = 360.f * i / _BulletNum;
    if (!IsGap(angle)) Fire(_BulletSpeed, angle);
  }
  FinishedShot();
}

// A hole of 20 about 180 leaves out 170 to 190.
bool TrelHoleCircleShot::IsGap(float angle) const {
  return std::abs(DeltaAngle(_HoleCenterAngle, angle)) <= _HoleSize / 2;
}
