/*
 * Keeps a button's look in step with its state, and lets toggles switch one another off. Tint and
 * sinking are computed whenever the look is asked for, whereas sprites and outlines are swapped in
 * late update and the usual ones kept for the way back. `pressed_` pairs `onDown` with `onUp`. A
 * toggle changes its state before it reports the click.
 */
#include "platform/ui/widgets/button.h"

#include "platform/core.h"

COMPONENT(Button, Component, interactable, disabledSprite, sink, onClick, onDown, onUp);
COMPONENT(Toggle, Button, isOn, onLook, offLook, group, onChanged);
OPERATIONS(Toggle, SetOn);

Signal<>& Button::AnyClicked() {
  static auto& signal = *new Signal<>;  // never freed, as buttons leave it to the end
  return signal;
}

void Button::Modify(Look& look) const {
  if (!interactable) {
    look.tint = look.tint * (disabledSprite ? Color{0.8f, 0.82f, 0.9f, 1} : Color{0.5f, 0.52f, 0.6f, 1});
  } else if (pressed_) {
    look.tint = look.tint * Color{0.8f, 0.8f, 0.85f, 1};
    look.shift -= Vec2(Basis()[1]) * sink;
  }
}

void Button::OnLateUpdate() {
  // A set `usualSprite_` marks the disabled look, so this goes on only when `interactable` and the
  // look disagree.
  if (!disabledSprite || interactable == !usualSprite_) return;
  Ref image = Get<Image>();
  if (interactable) {
    image->sprite = std::exchange(usualSprite_, nullptr);
    for (auto& [text, outline] : outlines_) {
      if (text) text->style.outlineColor = outline;
    }
    outlines_.clear();
  } else {
    usualSprite_ = std::exchange(image->sprite, disabledSprite);
    // An outline drawn for the face's own colour would stand out on slate.
    for (Ref text : GetAllInChildren<Text>(Among::All))
      outlines_.emplace_back(text, std::exchange(text->style.outlineColor, TextStyle{}.outlineColor));
  }
}

void Button::OnPointerDown() {
  pressed_ = interactable;
  if (pressed_) onDown();
}

void Button::OnPointerUp() {
  if (std::exchange(pressed_, false)) onUp();
}

void Button::OnClick() {
  if (!interactable) return;
  AnyClicked()();
  onClick();
}

void Toggle::OnClick() {
  if (!interactable) return;
  // In a group this is always true: a tap on the toggle that is on changes nothing, but still
  // counts as a click.
  SetOn(!isOn || group);
  Button::OnClick();
}

void Toggle::SetOn(bool on) {
  if (std::exchange(isOn, on) == on) return;
  if (on && group) {
    for (Ref other : group->GetAllInChildren<Toggle>(Among::All)) {
      // The others report off before this one reports on; a call with false goes no further into
      // the group.
      if (other != this && other->group == group) other->SetOn(false);
    }
  }
  ShowState();
  onChanged(on);
}

void Toggle::ShowState() {
  if (onLook) onLook->SetActive(isOn);
  if (offLook) offLook->SetActive(!isOn);
}
