#pragma once

#include "core/constants/popup_path.h"
#include "core/popups/base_box.h"

/// The invitation to boss mode that a push message asks for.
class BossFightBox : public ShrinkingBox, public PopupAt<BossFightBox, PopupPath::BOSS_FIGHT_BOX> {
 public:
  void OnClickBossFight();
};
