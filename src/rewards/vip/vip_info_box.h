#pragma once

#include "core/popups/base_box.h"

/// What every VIP level brings, scrolled to the player's own level, and a way to the crystal shop.
class VipInfoBox : public SlidingBox, public PopupAt<VipInfoBox, PopupPath::VIP_INFO_BOX> {
 public:
  VipInfoBox() { slideBelow = -1347, slideShown = -70.4f, slideLeaving = -57.4f; }

  Ref<ScrollView> contentScoll;  // the levels, laid out by hand
  Ref<Button> becomeVIP_Btn;

  void Show() override;
  /// How far the list is scrolled for each level, from level 0: the top of that level's part of the list.
  static float ScrollStop(int level);

 private:
  void OnCreate() override;
};
