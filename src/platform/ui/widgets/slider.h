#pragma once

#include "platform/ui/graphics.h"
#include "platform/ui/pointer.h"

/// A value along its node's width. With `interactable` off it is a progress bar.
class Slider : public Component, public PointerListener, public DragListener {
 public:
  float minValue = 0, maxValue = 1;
  float value = 0;  // at the start; later use `SetValue`
  bool interactable = true;
  Optional<Image> fill;
  Optional<Rect> handle;
  Event<float> onChanged;

  /// Keeps it in range, and raises `onChanged` if that is a change.
  void SetValue(float to);
  Tween TweenTo(float to, float seconds);

 private:
  void OnLateUpdate() override;
  void OnPointerDown() override { OnDrag(Pointer::WorldPosition()); }
  bool WantsDrag(Vec2) const override { return interactable; }
  void OnDrag(Vec2 point) override;
};

/// One line of text. A tap on it begins typing; the return key or a tap elsewhere ends it.
class InputField : public Component, public PointerListener {
 public:
  std::string text;
  int mostLetters = 32;
  Ref<Text> label;
  Optional<Node> placeholder;
  Event<std::string> onChanged, onEndEdit;

 private:
  void OnDisable() override { editing_ = false; }
  void OnUpdate() override;
  void OnClick() override { editing_ = true; }
  void Take(char32_t letter);

  bool editing_ = false;
};
