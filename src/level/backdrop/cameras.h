#pragma once

#include "platform/engine.h"

/// Widens its node's camera on a screen narrower than `defaultAspect`, so that the field's whole width shows.
class CameraAspect : public Component {
 public:
  float defaultAspect = 0.5625f;  // width over height

 private:
  void OnCreate() override;
};

/// Follows the object that has a tag, once that has strayed far enough.
class TrackingCamera : public Component {
 public:
  std::string targetTag = "Player";
  Vec3 offset{0, 0, -1};
  float speed = 1;  // the share of the way that it goes in a second
  float moveStartDist = 1;
  bool adjustForVelocity = true;
  std::optional<Bounds> bounds;  // it never leaves these

 private:
  void OnLateUpdate() override;

  Ref<Node> target_;
};
