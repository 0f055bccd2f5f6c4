#pragma once

#include "platform/engine.h"

/// One timed move of a boss along an axis.
struct DotMoveLinear {
  float pos = 0;       // where it ends
  float moveTime = 0;  // seconds
  Ease ease = Ease::OutQuad;
};
