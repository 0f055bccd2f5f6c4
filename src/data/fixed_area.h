#pragma once

#include "platform/engine.h"

/// A rectangle of the level, in world units.
struct FixedArea {
  Vec2 rangePosX{0}, rangePosY{0};  // from and to
};
