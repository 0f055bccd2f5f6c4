#pragma once

#include "data/ships/mini_ship_data.h"

/// A ship or a wingman, as the shop sells it and the hangar raises it. They are bought, raised and evolved by the same
/// rules, which are all here.
struct Plane {
  using BuyType = InfinityItemData::BuyType;
  static constexpr float kShownFactor = 100;  // damage and luck are shown this many times their worth

  TypePlane type = TypePlane::Ship;
  int id = 0;

  static int Count(TypePlane type);
  bool IsShip() const { return type == TypePlane::Ship; }
  InfinityItemData& Ship() const;
  MiniShipModelData& Wingman() const;
  /// For what both records have under one name.
  template <class Reader>
  auto Read(Reader reader) const {
    return IsShip() ? reader(Ship()) : reader(Wingman());
  }

  /// In the player's language.
  std::string Name() const;
  Ref<Sprite> Icon(bool lit = true) const;
  Ref<Sprite> Portrait(bool lit = true) const;
  BuyType GetBuyType() const;
  /// Whether it can be unlocked with its cards.
  bool IsCrafted() const { return GetBuyType() == BuyType::CRAP || GetBuyType() == BuyType::CRAFT_AND_UNLOCK_LEVEL; }
  bool IsComingSoon() const { return !IsShip() && Wingman().isCommingSoon; }
  bool IsUnLocked() const;
  void UnLock() const;
  bool IsNew() const;
  void ClearIsNew() const;
  bool CanUseCoin() const;
  bool CanUseDiamod() const;
  bool HasNotification() const;

  /// From 0.
  int Level() const;
  /// Null at the top level.
  const UpgradeLevelData* NextStep() const;
  /// Of the next step, after the VIP discount.
  int CrystalPrice() const;
  /// Stores the next level and its gains. The caller has been paid.
  void RaiseLevel() const;

  Rank GetRank() const;
  bool IsMaxRank() const;
  const EvelutionInfo& RankInfo() const;
  const EvelutionInfo& NextRankInfo() const;
  /// Whether only an evolution lets it grow further.
  bool IsAtRankCap() const;
  bool CanUpRank() const;
  void RaiseRank() const;
  /// Whether a sale slot offers its rank-up now.
  bool HasOffer() const;
  /// Names it as the plane of the rank-up sale and opens that sale.
  void ShowOffer() const;

  int OwnCards() const;
  void AddOwnCards(int count) const;
  ItemType UniversalCard() const { return IsShip() ? ItemType::CardShip_All : ItemType::CardMiniShip_All; }
  /// Its own and the universal ones.
  int AllCards() const;
  int CardsToCraft() const;

  // The figures shown for a level. Each step is rounded by itself, so that the gains shown add up to them.
  int DamageAt(int level) const;
  int MaxPowerAt(int level) const;
  double TimeLifeAt(int level) const;
  double LuckAt(int level) const;

 private:
  const UpgradeData& Growth() const;
  std::span<const UpgradeLevelData> StepsTo(int level) const;
};

/// A figure, and in green what it is about to gain, if anything.
std::string WithGain(double value, double next);
/// The rank's letter, in its colour.
std::string RankText(Rank rank);
