#pragma once

/// What the spirals share: each round of bullets starts `_ShiftAngle` further on from `_StartAngle`.
struct SpiralTurn {
  float _StartAngle = 180;
  float _ShiftAngle = 5;

  /// Where an arm of a round points; the arms of a round are evenly spaced. Rounds count from 0.
  float SpiralAngle(int round, int arm = 0, int arms = 1) const {
    return _StartAngle + 360.f / arms * arm + _ShiftAngle * round;
  }
};
