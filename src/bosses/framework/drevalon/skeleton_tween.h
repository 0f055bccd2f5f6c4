#pragma once

#include "platform/engine.h"

/// A colour pulse on a skeleton, such as a beating heart. It waits, white, until it is played.
class SkeletonTween : public Component {
 public:
  Color myColor = kRed;
  Ref<Skeleton> skeAnimtor;

  void Play();
  /// Always leaves it white.
  void Pause();
  /// From the start of the pulse.
  void Restart();

 private:
  void OnFirstFrame() override;
  Tween Pulse();

  Tween t;
};
