#pragma once

#include "platform/engine.h"

/// A harmless beam straight down, which ends on the first thing in its way.
class PlasmaBeam : public Component {
 public:
  Ref<LineRenderer> lineRenderer;  // local
  LayerMask layerMask;
  bool OneShot = false;  // it keeps the line that it was given
  std::vector<Ref<Sprite>> BeamFrames;
  float beamScale = 1;  // copies of its picture in 10 units
  float MaxBeamLength = 10;
  bool AnimateUV = false;
  float UVTime = 0;  // copies that the picture slides in a second
  Optional<Node> rayImpact, rayMuzzle;

  /// Shows the next of `BeamFrames`; for an animation to call.
  void OnFrameStep();

 private:
  void Validate(Validator& validator) const override;
  void OnCreate() override;
  void OnUpdate() override;  // follows the frame: the beam measures its reach, and its texture scrolls
  void Measure();

  size_t frameNo = 0;
  float beamLength = 0;
  float initialBeamOffset = 0;
  float animateUVTime = 0;
};
