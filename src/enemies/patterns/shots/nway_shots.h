#pragma once

#include "enemies/patterns/shots/spiral_turn.h"
#include "level/patterns/trel_base_shot.h"

/// Fires `_BulletNum` bullets in lines of `_WayNum`, each line a fan about its own centre. The last may be short.
class TrelLinesShot : public TrelTimedShot {
 public:
  int _WayNum = 5;
  float _BetweenAngle = 10;
  float _NextLineDelay = 0.1f;

 protected:
  const char* Problem() const override;
  Routine Pattern() override;
  // Lines count from 0.
  virtual float LineCenter(int line) const = 0;
  virtual bool WaitsBefore(int line) const { return true; }
  virtual void FireWay(int line, float angle) { Fire(_BulletSpeed, angle); }
};

/// Lines about a centre that holds, or that turns by a step from line to line.
class TrelCenteredLinesShot : public TrelLinesShot {
 public:
  float _CenterAngle = 180;

 protected:
  float LineCenter(int line) const override { return _CenterAngle + CenterStep() * line; }
  virtual float CenterStep() const { return 0; }
};

/// Lines about a fixed centre.
class TrelNwayShot : public TrelCenteredLinesShot {
 public:
  bool changeBulletSize = false;  // each bullet's `SpriteCutter` lets it grow in flight
  Vec2 bullet_startScale{0}, bullet_endScale{0};
  float bullet_timeScale = 0;  // seconds

  void Validate(Validator& validator) const override;

 private:
  void FireWay(int line, float angle) override;
};

/// Each line is turned further.
class TrelSpiralNwayShot : public TrelLinesShot, public SpiralTurn {
 public:
  TrelSpiralNwayShot() { _BetweenAngle = 5; }

 protected:
  float LineCenter(int line) const override { return SpiralAngle(line); }
};

/// The lines go to several arms in turn, and it waits only between rounds.
class TrelSpiralMultiNwayShot : public TrelSpiralNwayShot {
 public:
  int _SpiralWayNum = 4;

 private:
  const char* Problem() const override;
  float LineCenter(int line) const override;
  bool WaitsBefore(int line) const override { return line % _SpiralWayNum == 0; }
};

/// All its lines at once, each slower than the last for as long as that leaves it a speed.
class TrelSpreadNwayShot : public TrelCenteredLinesShot {
 public:
  float _DiffSpeed = 0.5f;

  TrelSpreadNwayShot() { _WayNum = 8; }

 private:
  bool WaitsBefore(int) const override { return false; }
  void FireWay(int line, float angle) override;
};

/// Each line is faster than the last, and catches it up.
class TrelOverTakeNwayShot : public TrelCenteredLinesShot {
 public:
  float _DiffSpeed = 0.5f;
  float _ShiftAngle = 0;

  TrelOverTakeNwayShot() { _WayNum = 8; }

 private:
  float CenterStep() const override { return _ShiftAngle; }
  void FireWay(int line, float angle) override { Fire(_BulletSpeed + _DiffSpeed * line, angle); }
};

/// The centre sways from side to side.
class TrelWavingNwayShot : public TrelLinesShot {
 public:
  float _WaveCenterAngle = 180;
  float _WaveRangeSize = 40;  // degrees from side to side
  float _WaveSpeed = 5;       // hundredths of a radian a frame

  TrelWavingNwayShot() { _BetweenAngle = 5; }

 private:
  float LineCenter(int line) const override;
};

/// The bullets themselves weave.
class TrelSinWaveBulletNwayShot : public TrelCenteredLinesShot {
 public:
  float _WaveRangeSize = 40;
  float _WaveSpeed = 10;

  TrelSinWaveBulletNwayShot() { _WayNum = 4; }

 private:
  void FireWay(int line, float angle) override;
};
