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
  /// Turn a random card into the card of the ship or wingman drawn.
  Routine OpenShipCardRandom(int IDShipRandom, int valueReward) {
    return Flip(ItemType::CardShip, IDShipRandom, valueReward);
  }
  Routine OpenMiniShipCardRandom(int IDShipRandom, int valueReward) {
    return Flip(ItemType::CardMiniShip, IDShipRandom, valueReward);
  }
  Routine Flip(ItemType card, int IDPlane, int valueReward);
};
