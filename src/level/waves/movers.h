// Small components that move their own node.
#pragma once

#include "platform/engine.h"

/// Patrols from point to point, starting at the first each time it becomes active.
class MoveCheckPoint : public Component {
 public:
  std::vector<Ref<Node>> points;
  float speed = 1;  // units a second
  bool isLoop = false;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void Validate(Validator& validator) const override;

  size_t index = 0;  // where it is heading
  bool isStopMove = false;
};

/// Moves to a point, once or to and fro.
class MoveObject : public Component {
 public:
  NESTED_ENUM(MoveType, MoveFull, MoveX, MoveY, MoveZ);

  Vec3 vectorMove{0};
  float duration = 1;  // seconds
  bool isLocalMove = false, isloop = false;
  MoveType typeMove = MoveType::MoveFull;  // only `MoveX` of a local loop keeps to its axis

 private:
  void OnFirstFrame() override;
};

/// A crystal that drifts down for a while and then flies to the ship.
class FollowAI : public Component {
  void OnEnable() override { Start(Follow()); }
  Routine Follow();
};
