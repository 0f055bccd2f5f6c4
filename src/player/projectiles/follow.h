// How a supporter keeps beside the ship.
#pragma once

#include "platform/engine.h"

class IFollow : public Record {
 public:
  /// One step's worth.
  virtual void Follow(SceneObject& follower, const SceneObject& target) = 0;
};

class FixedFollow : public IFollow {
 public:
  Vec3 offset{0};

  void Follow(SceneObject& follower, const SceneObject& target) override;
};

/// Trails behind its place.
class FixedLerpFollow : public IFollow {
 public:
  Vec3 offset{0};
  float lerpSpeed = 10;

  void Follow(SceneObject& follower, const SceneObject& target) override;
};

/// Is dragged along as if on a rope.
class RingFollow : public IFollow {
 public:
  float range = 1;

  void Follow(SceneObject& follower, const SceneObject& target) override;
};
