// The gadgets that stop enemy bullets.
#pragma once

#include "player/gadgets/base_gadget_behaviour.h"

/// Sweeps round what it follows.
class OptionShieldBehaviour : public BaseFollowerBehaviour {
 public:
  Ref<Node> body;
  float maxAngle = 360;  // degrees of one sweep, clockwise, centred on straight up
  float rotateTime = 1;  // seconds for it
  Loop loopType = Loop::Restart;

 private:
  void OnInit() override;

  Tween rotateTween;
};

/// Follows, and blinks before it ends.
class TailShieldBehaviour : public BaseFollowerBehaviour {
 public:
  Ref<SpriteRenderer> renderer;
  Gradient gradient;

 private:
  void OnInit() override { renderer->color = kWhite; }
  void OnUpdateStep() override;
};

/// The same, worn on the bow.
class RamShieldBehaviour : public TailShieldBehaviour {};

/// Stays where it was put, and blinks before it ends.
class ImmobileShieldBehaviour : public BaseGadgetBehaviour {
 public:
  Ref<SpriteRenderer> renderer;
  Gradient gradient;

 private:
  void OnInit() override { renderer->color = kWhite; }
  void OnUpdateStep() override { renderer->color = BlinkColor(gradient); }
};
