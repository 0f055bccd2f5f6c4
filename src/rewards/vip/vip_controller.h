#pragma once

#include "data/vip_data.h"

/// VIP points, the level that they reach, and the benefits of all levels up to it.
class VipController : public Component, public VipStanding {
 public:
  Ref<VipData> vipData;

  // The last addition, for the progress popup.
  int oldVip = 0, oldLevelVip = 0, remeberValue = 0;

  void AddVipPoint(int value);
  /// Works the level and every benefit out afresh from the points.
  void UpLevelVip();
  /// The progress popup for the last addition, then `actionCloseVip`; at once when the level was already the last.
  void ShowUpVipPoint(Action actionCloseVip);
  /// The highest level that so many points reach, or null.
  const VipDataModle* GetVipInfo(int points) const;
};

/// "VIP" and the level, as the VIP screens name a level.
std::string VipLevelText(int level);
