#pragma once

#include "platform/engine.h"

/// A boss's health. It drops at once, and leaves a pale chunk that drains after it.
class BossBar : public Component {
 public:
  Ref<Image> Image_BossHP, drain;
  Ref<Text> bossName, healthBossText;
  float fullWidth = 600;  // canvas pixels

  /// From 0 to 1. A full bar appears and an empty one goes.
  void Show(float health);

 private:
  void OnUpdate() override;

  float drainSpeed_ = 0;  // pixels a second
};
