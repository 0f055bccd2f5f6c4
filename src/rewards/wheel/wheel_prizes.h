#pragma once

#include "core/kinds.h"

struct WheelItemPrize {
  float maxWeight = 1;
  ItemType additionItem = ItemType::Coin;
  Ref<Sprite> icon;
  std::string description;
  int valueResult = 1;

  const std::string& Description() const { return description; }
};

/// A wheel's prizes: all of them, and the slots now on offer.
class WheelPrizeDatabase : public Asset {
 public:
  std::vector<WheelItemPrize> itemSlotList;
  std::vector<WheelItemPrize> wheelItem;  // those now on offer

  WheelPrizeDatabase() { wheelItem.reserve(8); }
  virtual float GetWeight() const { return 0; }
  /// Offers them all.
  virtual void RefreshList() { wheelItem = itemSlotList; }
  /// Draws one of `wheelItem` by the weight of the whole table: what is beyond the slots on offer goes to the first.
  int GetPrizeIndex() const;
};

/// A table of prizes that are drawn by weight.
class WheelPrizeMainMenuDatabase : public WheelPrizeDatabase {
 public:
  int costPerSpin = 100;  // only shown

  /// Offers the unlimited item while no item is unlimited, and else the crystals.
  void RefreshList() override;
  float GetWeight() const override;

 private:
  void Validate(Validator& validator) const override;
};

/// The prizes that a prize of the wheel draws from in its turn.
class WheelPrizeItemUnlimited : public Asset {
 public:
  std::vector<WheelItemPrize> itemSlotList;

  float GetWeight() const;
  /// That of the first of the kind; 0 when none is.
  float GetWeight(ItemType itemType) const;
  /// By weight among the candidates; none when there are none.
  std::optional<WheelItemPrize> RandomPrize(const std::vector<WheelItemPrize>& candidates) const;

 private:
  void Validate(Validator& validator) const override;
};
