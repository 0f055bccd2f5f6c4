#pragma once

#include "platform/content/enums.h"

// clang-format off
ENUM(Ease, Linear,
     InSine, OutSine, InOutSine,
     InQuad, OutQuad, InOutQuad,
     InCubic, OutCubic, InOutCubic,
     InQuart, OutQuart, InOutQuart,
     InQuint, OutQuint, InOutQuint,
     InExpo, OutExpo, InOutExpo,
     InCirc, OutCirc, InOutCirc,
     InElastic, OutElastic, InOutElastic,
     InBack, OutBack, InOutBack,
     InBounce, OutBounce, InOutBounce,
     Step);
// clang-format on

/// Exactly 0 at 0 and 1 at 1. `Step` stays at 0 until the end.
float Eased(Ease ease, float t);
