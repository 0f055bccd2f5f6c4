#pragma once

#include "rewards/cells/reward_cell.h"

/// One cell of what a pack or a gift gave. The wallet holds no random cards: this cell draws and grants them, each
/// time that it is set up with some.
class ElementReceverIAP : public RewardCell {
 public:
  Ref<Image> iconReward_Img;
  Ref<Text> valueReward_Txt;
  Ref<Node> cardShipObj, ticketRentShippObj;
  bool isPreview = false;  // shows what a pack holds before it is taken, so random cards stay undrawn

  void Init(ItemType typeItem, int valueReward, int IDPlane = 0);

 private:
  /// Turns a random card into the one drawn.
  Routine Flip(ItemType card, int valueReward, int IDPlane);
};
