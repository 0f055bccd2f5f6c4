// The ways in which scenery moves.
#pragma once

#include "platform/engine.h"

/// Leans a little with the device's tilt.
class BackgroundMove : public Component {
  void OnFixedUpdate() override;
};

/// Scrolls to `startPos`, jumps to `endPos` and scrolls again. Both are offsets from where it was placed.
class BackgroundObject : public Component {
 public:
  Vec3 startPos{0, -8, 0};
  Vec3 endPos{0, 5, 0};
  float speedMove = 0.1f;  // units a second

 private:
  void OnFirstFrame() override;
  void Scroll(Vec3 home);
};

/// Holds its children's scrolling while it is inactive.
class BackgroundObjectParent : public Component {
  void OnEnable() override;
  void OnDisable() override;
};

/// Drifts down the screen, and comes back somewhere along the top.
class DecorMove : public Component {
 public:
  float Speed = 1;        // units a frame
  bool isInBound = true;  // whether all of it comes back within the screen's width
  Ref<SpriteRenderer> _renderer;

 private:
  void OnUpdate() override;
  void PutToTop();

  bool seen_ = false;
};

/// Hangs the current land's decorations under itself.
class DecorManager : public Component {
  void OnFirstFrame() override;
};
