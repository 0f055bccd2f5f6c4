#pragma once

#include "platform/scene/component.h"

/// A component with a colour that multiplies what it shows.
class Tinted : public Component {
 public:
  Color color = kWhite;

  void SetAlpha(float alpha) { color.a = alpha; }
  // The target of these is the component, not its node.
  Tween TweenColor(Color to, float seconds);
  Tween TweenAlpha(float to, float seconds);
};
