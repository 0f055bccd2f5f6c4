/*
 * A slider's value changes through one clamping setter, whether a press, a drag or a tween asks
 * for it, and the fill and handle are redrawn from `value` in late update. The text field feeds
 * typed letters, and taps outside it, through one function that edits `text` and raises the
 * events, then redraws its label each frame.
 */
#include "platform/ui/widgets/slider.h"

#include "platform/core.h"
#include "platform/input/input.h"
#include "platform/tween/tween.h"

COMPONENT(Slider, Component, minValue, maxValue, value, interactable, fill, handle, onChanged);
OPERATIONS(Slider, SetValue);
COMPONENT(InputField, Component, text, mostLetters, label, placeholder, onChanged, onEndEdit);

void Slider::SetValue(float to) {
  to = std::max(minValue, std::min(to, maxValue));
  // The new value is stored before the listeners run, so a listener that sets the same number
  // again raises nothing and the recursion ends.
  if (std::exchange(value, to) != to) onChanged(to);
}

Tween Slider::TweenTo(float to, float seconds) {
  return TweenValue(this, [this] { return value; }, [this](float at) { SetValue(at); }, to, seconds);
}

void Slider::OnDrag(Vec2 point) {
  Bounds area = AreaOf(*GetNode());
  if (interactable) SetValue(Lerp(minValue, maxValue, InverseLerp(area.min.x, area.max.x, ToLocal(ToVec3(point)).x)));
}

void Slider::OnLateUpdate() {
  float fraction = InverseLerp(minValue, maxValue, value);
  if (fill) fill->fill = fraction;
  if (handle) handle->anchor.area.min.x = handle->anchor.area.max.x = fraction;
}

void InputField::OnUpdate() {
  // `editing_ ` is tested before each letter, so whatever follows a return in the same frame is
  // dropped.
  for (std::string_view typed = Input::TypedText(); editing_ && !typed.empty();) Take(TakeLetter(typed));
  if (editing_ && Input::FingerPhase() == Input::Phase::Pressed) {
    Ref touched = Pointer::NodeAt(Input::FingerPosition());
    if (!touched || !touched->IsUnder(this)) Take('\n');
  }
  label->text = editing_ && Repeat(Time::RealNow(), 1) < 0.5f ? text + "|" : text;
  if (placeholder) placeholder->SetActive(text.empty() && !editing_);
}

void InputField::Take(char32_t letter) {
  if (letter == '\n') {
    editing_ = false;
    return onEndEdit(text);
  }
  // In UTF-8 every byte of a letter after its first has the form 10xxxxxx. Counting the other
  // bytes therefore counts letters: "é" is two bytes but uses up one of `mostLetters`.
  auto startsLetter = [](char byte) { return (byte & 0xc0) != 0x80; };
  if (letter == '\b' && !text.empty()) {
    while (text.size() > 1 && !startsLetter(text.back())) text.pop_back();
    text.pop_back();
  } else if (letter >= ' ' && std::ranges::count_if(text, startsLetter) < mostLetters) {
    text += ToUtf8(letter);
  } else {
    return;
  }
  onChanged(text);
}
