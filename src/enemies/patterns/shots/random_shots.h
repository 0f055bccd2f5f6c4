#pragma once

#include "enemies/patterns/shots/spiral_turn.h"
#include "level/patterns/trel_base_shot.h"

/// The ranges from which a scattering pattern draws.
class TrelScatterShot : public TrelTimedShot {
 public:
  float _RandomRangeSize = 360;  // degrees
  float _RandomSpeedMin = 1, _RandomSpeedMax = 3;
  float _RandomDelayMin = 0.01f, _RandomDelayMax = 0.1f;

 protected:
  const char* Problem() const override;
  bool HasRanges() const { return _BulletNum > 0 && _RandomSpeedMin > 0 && _RandomSpeedMax > 0; }
  float RandomSpeed() const { return Random::Range(_RandomSpeedMin, _RandomSpeedMax); }
  Routine RandomWait() const;
};

/// A spray.
class TrelRandomShot : public TrelScatterShot {
 public:
  float _RandomCenterAngle = 180;
  bool _EvenlyDistribute = true;  // each quarter of the range gets its share

 protected:
  Routine Pattern() override;
};

/// A spiral with jitter. It flies at `_BulletSpeed`, though the range of speeds must be set.
class TrelRandomSpiralShot : public TrelScatterShot, public SpiralTurn {
 public:
  TrelRandomSpiralShot() { _RandomRangeSize = 30; }

 protected:
  Routine Pattern() override;
  virtual int Arms() const { return 1; }
  virtual float NextSpeed() const { return _BulletSpeed; }
};

/// Several of them, at random speeds.
class TrelRandomSpiralMultiShot : public TrelRandomSpiralShot {
 public:
  int _SpiralWayNum = 4;

 private:
  const char* Problem() const override;
  int Arms() const override { return _SpiralWayNum; }
  float NextSpeed() const override { return RandomSpeed(); }
};
