// Streams whose bullets wait somewhere before they go on, or start away from the shot. A bullet that stands still or
// starts off screen may never pass the edge of the view, so these must release their bullets by time.
#pragma once

#include "enemies/patterns/shots/stream_shots.h"

/// Bullets that fly to random points of a box and stand there. With `isUseEvent`, every event of the owner's
/// skeleton fires it, and `Shot` does nothing.
class TrelLinearRandomTargetPos : public TrelLinearShot {
 public:
  Vec2 rangeRandomPosX{0}, rangeRandomPosY{0};  // world x and y, from and to
  bool isUseEvent = false;
  Optional<Skeleton> skeletonAnimation;

  void Shot() override;
  void HandleSkeletonEvent(Ref<TrackEntry> entry, std::string event);
  void ShotBulletStopOnTarget(Vec3 point);

  void Validate(Validator& validator) const override;

 private:
  bool LogsProblem() const override { return true; }
  void OnFirstFrame() override;
  Routine Pattern() override;
};

/// Bullets that hold where they are fired before they fly off, each after its own delay.
class TrelDelayMoveShot : public TrelLinearShot {
 public:
  float fixedDelayMoveTime = 2;      // seconds
  float randomDelayMoveTime = 0.5f;  // at most this much more
  bool isFixedShotPosition = false;
  Vec3 fixedShotPos{0};  // world

  void ShotBulletDelayMove(Vec3 position);

  void Validate(Validator& validator) const override;

 private:
  bool LogsProblem() const override { return true; }
  Routine Pattern() override;
};

/// A stream from random points of a band across the shot.
class TrelLinearRandomPosX : public TrelTimedShot {
 public:
  float _Angle = 180;
  float _BetweenDelay = 0.1f;
  Vec2 randomOffsetDelayRange{0};  // added to each gap
  Vec2 offsetPos{0};               // of the band's middle from the shot
  Vec2 randomXPos{0};              // across the band

  virtual float BetweenDelay() const;

  void Validate(Validator& validator) const override;

 private:
  const char* Problem() const override { return BulletProblem(); }
  bool LogsProblem() const override { return true; }
  Routine Pattern() override;
};
