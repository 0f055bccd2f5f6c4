/*
 * Fires single bullets, or rounds of one bullet for each arm, with a delay between them. The angle
 * is worked out anew for every bullet, so a change to its fields shows in mid-shot.
 */
#include "enemies/patterns/shots/stream_shots.h"

COMPONENT(TrelLinearShot, TrelTimedShot, _Angle, _BetweenDelay, isRandomDelay, delayTimeMax);
COMPONENT(TrelSpiralShot, TrelTimedShot, _StartAngle, _ShiftAngle, _BetweenDelay);
COMPONENT(TrelSpiralMultiShot, TrelSpiralShot, _SpiralWayNum);

Routine TrelLinearShot::Pattern() {
  for (int i = 0; i < _BulletNum; ++i) {
    if (i > 0) {
      co_await TrelUtil::WaitForSeconds(isRandomDelay ? Random::Range(_BetweenDelay, delayTimeMax) : _BetweenDelay);
    }
    Fire(_BulletSpeed, _Angle);
  }
}

Routine TrelSpiralShot::Pattern() {
  for (int i = 0; i < _BulletNum; ++i) {
    int round = i / Arms(), arm = i % Arms();
    // Only the first arm of a later round waits, so the arms fire together: with 4 arms, before
    // bullets 4, 8 and so on.
    if (round > 0 && arm == 0) co_await TrelUtil::WaitForSeconds(_BetweenDelay);
    Fire(_BulletSpeed, SpiralAngle(round, arm, Arms()));
  }
}

const char* TrelSpiralMultiShot::Problem() const {
  return BulletProblem(_SpiralWayNum > 0, "Cannot shot because BulletNum or BulletSpeed or SpiralWayNum is not set.");
}
