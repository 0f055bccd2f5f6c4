#pragma once

#include "level/patterns/trel_base_shot.h"

/// A whole ring, inside the call, so it can be fired by something that is about to vanish.
class TrelCircleShot : public TrelBaseShot {
 public:
  void Shot() override;

 private:
  const char* Problem() const override { return BulletProblem(); }
  virtual bool IsGap(float angle) const { return false; }
};

/// A ring with a gap.
class TrelHoleCircleShot : public TrelCircleShot {
 public:
  float _HoleCenterAngle = 180;
  float _HoleSize = 20;  // degrees, its edges included

 private:
  bool IsGap(float angle) const override;
};
