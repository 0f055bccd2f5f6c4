#pragma once

#include "rewards/cells/reward_cell.h"

/// One reward of an opened chest's summary, or one row of what a chest can hold.
class RewardChestElement : public RewardCell {
 public:
  Ref<Image> iconReward_Img;
  Ref<Text> valueReward_Txt;
  Ref<Node> cardShipObj, rentShipObj;

  void Init(ItemType typeItem, int valueReward, int IDPlane);
  /// A least of 0 or less shows the most alone.
  void InitShowInfo(ItemType typeItem, int valueMin, int valueMax, int IDPlane);

 private:
  /// The picture, and which of the two frames shows.
  void Dress(ItemType typeItem, int IDPlane, bool isInfo);
};
