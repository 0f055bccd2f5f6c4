#pragma once

#include "platform/engine.h"

/// Keeps to a target, with a pulsing light.
class Follow : public Component {
 public:
  Ref<Node> target;
  Ref<Image> light;

 private:
  void OnFirstFrame() override { light->TweenAlpha(0.5f, 0.5f).Loops(kForever, Loop::Yoyo); }
  void OnFixedUpdate() override { SetPosition(target->Position()); }
};

/// Spins like a coin, about the upright axis.
class Rotate : public Component {
 private:
  void OnFirstFrame() override { angle_ = Euler(); }
  void OnUpdate() override;

  Vec3 angle_{0};
};

/// Turns by a fixed angle each frame, unless the game is paused.
class RotateObject : public Component {
 public:
  float speed = 1;  // degrees a frame

 private:
  void OnUpdate() override;
};

/// Makes a turn every 1.5 s while it is shown.
class TriangleRotate : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override { tween_.Kill(); }

  Tween tween_;
};

/// Stays upright and in its place under a turning parent.
class CanvasFaceCamera : public Component {
 private:
  void OnFirstFrame() override { remmberLocalPos_ = LocalPosition(); }
  void OnUpdate() override;

  Vec3 remmberLocalPos_{0};
};

/// Restarts the tweens on its node each time it is shown.
class ReplayTween : public Component {
 private:
  void OnEnable() override;
};

/// The same for tweens anywhere.
class ReplayTweensObject : public Component {
 public:
  std::vector<Ref<BaseTweenPlayer>> tweenAnims;

  void RestartAllTween();

 private:
  void OnEnable() override { RestartAllTween(); }
};
