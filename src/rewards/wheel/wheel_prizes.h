#pragma once

#include "data/kinds.h"

struct WheelItemPrize {
  float maxWeight = 1;
  ItemType additionItem = ItemType::Coin;
  Ref<Sprite> icon;
  int valueResult = 1;
};

/// A table of prizes that are drawn by weight.
class WheelPrizeMainMenuDatabase : public Asset {
 public:
  std::vector<WheelItemPrize> itemSlotList;
  std::vector<WheelItemPrize> wheelItem;  // those now on offer

  /// Offers the unlimited item while no item is unlimited, and else the crystals.
  void RefreshList();
  float GetWeight() const;
  /// Draws one of `wheelItem`. The weight of what is not on offer goes to the first.
  int GetPrizeIndex() const;

 private:
  void Validate(Validator& validator) const override;
};
