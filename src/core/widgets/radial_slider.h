#pragma once

#include "platform/engine.h"

/// A knob that turns through the upper half circle, from 0 at the left to 1 at the right.
class RadialSlider : public Component, public PointerListener {
 public:
  Ref<Node> target;  // what turns
  Callback<float> OnRatioChange;

  /// Does not call `OnRatioChange`.
  void SetRatio(float ratio) { target->SetLocalRotation(RotationZ(-180 * ratio)); }

 private:
  void OnPointerEnter() override { isPointerOver_ = true; }
  void OnPointerExit() override { isPointerOver_ = false; }
  void OnPointerDown() override { isPointerDown_ = true; }
  void OnPointerUp() override { isPointerDown_ = false; }
  void OnDisable() override { isPointerDown_ = false; }
  void OnUpdate() override;

  bool isPointerOver_ = false, isPointerDown_ = false;
};
