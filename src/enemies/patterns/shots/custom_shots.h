// The patterns that are this game's own: sweeping bursts, bullets charged at the muzzle, sprays, turning spirals and
// the web that a spider's bullet bursts into.
#pragma once

#include "enemies/patterns/shots/lock_on_shots.h"

/// Bursts at the target whose bullets sweep across it, from one side and then from the other.
class TrelMyWaveBullet : public TrelTimedShot, public TrelTarget {
 public:
  int _NumBulletPerShot = 50;
  float _DelayOnShot = 0.01f;    // seconds between the bullets of a burst
  int _NumBulletBeforeTurn = 5;  // the sweep starts again after so many
  // Kept from shot to shot, so that the sweep goes on.
  int _turn = 0, _num = 0;

  TrelMyWaveBullet() { _TargetIsPlayerContain = true; }

  /// +1 while the sweep closes on the aim, -1 while it opens.
  int getWay() const { return _num / 5 % 2 ? 1 : -1; }

 private:
  const char* Problem() const override;
  Routine Pattern() override;
};

/// Each bullet grows at the muzzle, turned to the target, and then flies.
class TrelMyWaveLazeBullet : public TrelLockOn<TrelLinearShot, &TrelLinearShot::_Angle> {
 public:
  bool changeBulletSize = false;
  Vec2 bullet_startScale{0}, bullet_endScale{0};
  float bullet_timeScale = 0;  // seconds that it grows
  Ref<TrelBullet> bullet;      // the one growing

  void Validate(Validator& validator) const override;

 private:
  Routine Pattern() override;
  void OnDisable() override;
};

/// A spray about `_StartAngle`, at random moments.
class TrelMyWaveXaoXot2 : public TrelRandomSpiralShot {
 private:
  Routine Pattern() override;
};

/// A spiral of several arms that turns the other way at each shot.
class TrelSprirapMutilShotEvent : public TrelSpiralMultiShot {
 private:
  bool LogsProblem() const override { return true; }
  Routine Pattern() override;
};

/// A ring whose bullets swell into place as they go, all at once.
class SpiderWebBullet : public TrelBaseShot {
 public:
  void Shot() override;

 private:
  const char* Problem() const override;
};
