// What a chest holds, and how one is drawn and granted.
#pragma once

#include "core/kinds.h"

/// An entry of a chest's table, and what a draw from it granted.
struct RewardChestInfo {
  int ID = 0;  // its place in `listRewards`
  ItemType typeReward = ItemType::None;
  int valueReturn = 0;  // in a group, 0 or less is a draw of nothing
  float chance = 0;
  int IDGroup = 0;
  int IDPlane = 0;  // of a card; -1 draws one from the stored order
};

/// A row of what a chest's information lists. It takes no part in the draw.
struct RewardChestShowInfo {
  int ID = 0;
  ItemType typeReward = ItemType::None;
  int minValue = 0, maxValue = 0;
  bool isRare = false;
};

/// One chest's table.
class RewardChest : public Asset {
 public:
  std::vector<RewardChestInfo> listRewards;
  OrderedMap<int, std::vector<RewardChestInfo>> dicListID;  // by group, in draw order
  std::vector<RewardChestShowInfo> lstInfoShow;

  float GetMaxChance() const;
  /// A place in `listRewards` by weight; 0 when nothing is hit.
  int RandomReward() const;
  float GetMaxChanceInGroup(int group) const;
  /// The `ID` of one entry a group, in group order; a group that draws nothing adds nothing.
  std::vector<int> RandomRewardsInGroup() const;

 private:
  void Validate(Validator& validator) const override;
};

/// Weights by ship ID.
class RandomShipChest : public Asset {
 public:
  OrderedMap<int, float> shipsChance;

  /// 0 when nothing is hit.
  int RandomIDShipReward() const;
  float GetMaxChance() const;
};

/// A chest that has been opened, for a view to show.
struct OpenChests {
  TypeChest typeChest = TypeChest::Normal;
  std::vector<RewardChestInfo> rewardChest;
};

/// Draws from the five chests and grants at once what comes out. Ships and wingmen come from stored shuffled orders,
/// so that a random card goes through them all before one comes again.
class ChestController : public Component {
 public:
  Ref<RewardChest> rewradBox, rewradChestNormal, rewradChestUniverse;
  Ref<RandomShipChest> randomShipChest;
  Ref<RewardChest> rewradChestEpic, rewradChestLegend;

  void Init() {}
  RewardChestInfo OpenBox();
  std::vector<RewardChestInfo> OpenChestNormal() { return OpenInGroups(TypeChest::Normal); }
  std::vector<RewardChestInfo> OpenChestEpic() { return OpenInGroups(TypeChest::Epic); }
  std::vector<RewardChestInfo> OpenChestLegend() { return OpenInGroups(TypeChest::Legend); }
  std::vector<RewardChestInfo> OpenChestSupper();
  int RandomRewardSupperChest();
  int RandomShip(const RewardChestInfo& entry, TypeChest typeChest);
  int RandomMiniShip(const RewardChestInfo& entry, TypeChest typeChest);
  /// Grants one entry, and says what it gave.
  RewardChestInfo RewardHandle(const RewardChestInfo& entry, TypeChest typeChest);

  Ref<RewardChest> TableOf(TypeChest typeChest) const;
  /// In crystals, after the VIP discount.
  static int PriceOf(TypeChest typeChest);

 private:
  std::vector<RewardChestInfo> OpenInGroups(TypeChest typeChest);
};
