// Patterns that fire bullet after bullet, on one arm or several.
#pragma once

#include "enemies/patterns/shots/spiral_turn.h"
#include "level/patterns/trel_base_shot.h"

/// A stream in one direction.
class TrelLinearShot : public TrelTimedShot {
 public:
  float _Angle = 180;
  float _BetweenDelay = 0.1f;
  bool isRandomDelay = false;  // each gap is drawn from `_BetweenDelay` to `delayTimeMax`
  float delayTimeMax = 0;

  void StopShoot() override { CancelShot(); }

 protected:
  const char* Problem() const override { return BulletProblem(); }
  Routine Pattern() override;
};

/// A stream that turns by `_ShiftAngle` with each bullet.
class TrelSpiralShot : public TrelTimedShot, public SpiralTurn {
 public:
  float _BetweenDelay = 0.2f;

 protected:
  const char* Problem() const override { return BulletProblem(); }
  Routine Pattern() override;
  virtual int Arms() const { return 1; }
};

/// Several spirals, evenly spaced.
class TrelSpiralMultiShot : public TrelSpiralShot {
 public:
  int _SpiralWayNum = 4;

 protected:
  const char* Problem() const override;
  int Arms() const override { return _SpiralWayNum; }
};
