#pragma once

#include "platform/ui/graphics.h"
#include "platform/ui/pointer.h"

/// Sinks and dims while pressed.
class Button : public Component, public PointerListener, public LookModifier {
 public:
  bool interactable = true;
  Optional<Sprite>
      disabledSprite;  // for its node's image, its texts outlined in plain dark; without one it is greyed out
  float sink = 6;      // canvas pixels
  Event<> onClick;
  Event<> onDown, onUp;

  /// Raised before any button's `onClick`, for the click sound.
  static Signal<>& AnyClicked();

  void Modify(Look& look) const override;

 protected:
  void OnClick() override;

 private:
  void OnDisable() override { pressed_ = false; }
  void OnLateUpdate() override;
  void OnPointerDown() override;
  void OnPointerUp() override;

  bool pressed_ = false;
  Ref<Sprite> usualSprite_;                            // while the disabled one shows
  std::vector<std::pair<Ref<Text>, Color>> outlines_;  // of its texts, meanwhile
};

/// A button that is on or off.
class Toggle : public Button {
 public:
  bool isOn = false;  // at the start; later use `SetOn`
  Optional<Node> onLook, offLook;
  /// Of the toggles that name the same node here, one at a time is on, and a tap does not turn it off.
  Optional<Node> group;
  Event<bool> onChanged;

  /// Raises `onChanged` if that is a change.
  void SetOn(bool on);

 private:
  void OnCreate() override { ShowState(); }
  void OnClick() override;
  void ShowState();
};
