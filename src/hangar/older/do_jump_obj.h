#pragma once

#include "platform/engine.h"

/// For developers: jumps in an arc at the J key.
class DoJumpObj : public Component {
 public:
  Vec2 start{0}, end{0};  // in the world
  float speed = 10;       // units a second, along the straight line

 private:
  void OnUpdate() override;
};
