#pragma once

#include "platform/engine.h"

/// A health bar of many layers: as one empties, the colour that lay behind it becomes the next.
struct HpBarLoop {
  std::vector<Color> hpBarColors;
  Ref<Node> gojBar;
  Ref<Image> imgHpProgress, imgHpBg;

  void Init();
  /// From 0 to 1. At 0 or below, a new layer starts full.
  void SetAmount(float amount);
  void SetVisible(bool visible) const { gojBar->SetActive(visible); }

 private:
  void ChangeColor();
  Color GetNextColor();

  size_t currentHpColorIndex_ = 0;
};
