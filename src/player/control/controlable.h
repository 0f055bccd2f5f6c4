#pragma once

#include "platform/engine.h"

/// What the finger moves. Both keep it on screen, and give its new position.
class IControlable {
 public:
  /// One frame's glide towards the point.
  virtual Vec3 MoveTo(Vec3 position) = 0;
  virtual Vec3 MoveQuickTo(Vec3 position) = 0;

 protected:
  ~IControlable() = default;
};
