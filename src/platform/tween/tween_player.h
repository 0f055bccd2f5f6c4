#pragma once

#include "platform/tween/tween.h"

/// A tween set up in a template. It plays when its object starts.
class BaseTweenPlayer : public Component {
 public:
  float duration = 1;  // seconds
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;  // -1 for ever
  Loop loop = Loop::Restart;
  bool relative = false;
  bool realTime = false;
  bool autoPlay = true;
  Event<> onComplete;

  /// From where it first began.
  void Restart();
  Tween GetTween();

 private:
  void OnFirstFrame() override;
  virtual Tween Make() = 0;

  Tween tween_;
};

/// Tweens its node's pose, or the colour of the first component on it that has one.
class TweenPlayer : public BaseTweenPlayer {
 public:
  std::optional<Vec3> position;  // each of these is an end value; exactly one is given
  std::optional<float> rotation;
  std::optional<float> scale;
  std::optional<float> alpha;
  std::optional<Color> color;

 private:
  void Validate(Validator& validator) const override;
  Tween Make() override;
};

class PathPlayer : public BaseTweenPlayer {
 public:
  std::vector<Vec3> points;
  PathOptions path;

 private:
  Tween Make() override { return TweenPath(points, duration, path); }
};
