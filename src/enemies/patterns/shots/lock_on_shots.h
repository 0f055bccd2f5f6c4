// Patterns that turn to face their target before they fire, and some that keep turning while they fire.
#pragma once

#include "enemies/patterns/shots/nway_shots.h"
#include "enemies/patterns/shots/paint_shot.h"
#include "enemies/patterns/shots/random_shots.h"
#include "enemies/patterns/shots/ring_shots.h"
#include "enemies/patterns/shots/stream_shots.h"

/// Who an aimed pattern fires at: the ship that the level holds, or else the first node with a tag.
struct TrelTarget {
  bool _TargetIsPlayerContain = false;
  bool _SetTargetFromTag = true;
  std::string _TargetTagName = "Player";
  Optional<Node> _TargetTransform;

  /// Keeps what it finds. None when there is nothing to aim at.
  Ref<Node> Resolve();
};

/// `Base` with its centre angle, the field `kCenter` of it or of its base, pointed at the target. `_Aiming` keeps it
/// pointed while the shot runs.
template <class Base, auto kCenter>
class TrelLockOn : public Base, public TrelTarget {
 public:
  bool _Aiming = false;

  void Shot() override;
  /// Whether there is a target.
  bool AimTarget();

 protected:
  /// Whether it refuses while a shot runs, before it aims.
  virtual bool AimsOnlyWhenIdle() const { return true; }

 private:
  Routine AimingCoroutine();
};

class TrelLinearLockOnShot : public TrelLockOn<TrelLinearShot, &TrelLinearShot::_Angle> {};

class TrelNwayLockOnShot : public TrelLockOn<TrelNwayShot, &TrelNwayShot::_CenterAngle> {
 public:
  TrelNwayLockOnShot() { _TargetIsPlayerContain = true; }
};

/// Fires its ring at once, with the gap toward the target.
class TrelHoleCircleLockOnShot : public TrelLockOn<TrelHoleCircleShot, &TrelHoleCircleShot::_HoleCenterAngle> {
 private:
  bool AimsOnlyWhenIdle() const override { return false; }
};

/// Turns even while its lines still fly; its own routine refuses a second shot.
class TrelOverTakeNwayLockOnShot : public TrelLockOn<TrelOverTakeNwayShot, &TrelOverTakeNwayShot::_CenterAngle> {
 private:
  bool AimsOnlyWhenIdle() const override { return false; }
};

class TrelPaintLockOnShot : public TrelLockOn<TrelPaintShot, &TrelPaintShot::_PaintCenterAngle> {};
class TrelRandomLockOnShot : public TrelLockOn<TrelRandomShot, &TrelRandomShot::_RandomCenterAngle> {};
class TrelSinWaveBulletNwayLockOnShot
    : public TrelLockOn<TrelSinWaveBulletNwayShot, &TrelSinWaveBulletNwayShot::_CenterAngle> {};

class TrelSpreadNwayLockOnShot : public TrelLockOn<TrelSpreadNwayShot, &TrelSpreadNwayShot::_CenterAngle> {
 public:
  TrelSpreadNwayLockOnShot() { _TargetIsPlayerContain = true; }
};

class TrelWavingNwayLockOnShot : public TrelLockOn<TrelWavingNwayShot, &TrelWavingNwayShot::_WaveCenterAngle> {};

/// A stream of bullets that keep turning toward the target.
class TrelHomingShot : public TrelTimedShot, public TrelTarget {
 public:
  float _BetweenDelay = 0.1f;
  float _HomingAngleSpeed = 20;  // degrees a second

  TrelHomingShot() { _TargetIsPlayerContain = true; }

 private:
  const char* Problem() const override { return BulletProblem(); }
  Routine Pattern() override;
};
