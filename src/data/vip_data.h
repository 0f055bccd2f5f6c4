// The VIP ladder of the content, and where the player stands on it.
#pragma once

#include "core/store/stored.h"

/// One line of what a VIP level gives. 0 means that it does not give that. Percentages run from 0 to 100.
struct VipBenefit {
  Ref<Sprite> iconBenefit;
  std::string description;  // a text key
  float IncreeRageTime = 0, DiscountBuyItemSP = 0, DiscountOpenChest = 0, PercentCoinEarnLevel = 0,
        PercentCoinEarnQuest = 0;
  float IncreeEnegryMax = 0, IncreeEnegrySpeedUp = 0, MultiplyReward = 0;
  float DiscountDiamodUpgradeShip = 0, DiscountDiamodUpgradeMS = 0, PercentScoreEnemy = 0;
  int DayMutiply = 0, IncreenTurnBuyEnegry = 0, NumBoomAddWhenRespawn = 0, NumBoomAddInMission = 0,
      IncreeNumRespawn = 0;

  /// The one value that it gives, as its text puts it in place of {0}.
  std::string Value() const;
  void Validate(Validator& validator) const;
};

struct VipDataModle {
  std::string nameVip;
  int levelVip = 0;
  int VipPointRequire = 0;  // in all, counted from 0
  Ref<Sprite> iconVipLevel;
  std::vector<VipBenefit> benefits;
};

class VipData : public Asset {
 public:
  static constexpr int MaxLevelVip = 12;
  std::vector<VipDataModle> data;

 private:
  void Validate(Validator& validator) const override;
};

/// A stored benefit. One that is out of range reads as not given.
template <class Stored, int kMost>
struct VipValue : Stored {
  auto Get() const {
    auto value = Stored::Get();
    return value >= 0 && value <= kMost ? value : 0;
  }
};

/// What the player's VIP points have reached, as stored: the points, the level, and the benefits of every level up to
/// it. The VIP controller works them out; the profile, the energy and the analytics read them.
struct VipStanding {
  using Percent = VipValue<StoredFloat, 100>;
  using Amount = VipValue<StoredFloat, 400>;
  using Count = VipValue<StoredInt, 100>;

  // Points are never taken away, so a negative stored total is garbage and reads as none.
  static constexpr VipValue<StoredInt, INT32_MAX> VipPoint{"vip_point"};
  static constexpr VipValue<StoredInt, VipData::MaxLevelVip> LevelVip{"level_vip"};
  // These add up over the levels.
  static constexpr Amount IncreeRageTime{"range_time_incree_vip"};  // seconds
  static constexpr Amount IncreeEnegryMax{"enegry_max_vip"};
  static constexpr Amount IncreeEnegrySpeedUp{"enegry_speed_vip"};  // seconds
  static constexpr Count IncreenTurnBuyEnegry{"num_turn_buy_enegry_incree"};
  static constexpr Count NumBoomAddWhenRespawn{"num_boom_add_respawn_vip"};
  static constexpr Count IncreeNumRespawn{"incree_num_respawn_vip"};
  static constexpr Count NumBoomAddInMission{"incree_num_boom_mission_vip"};
  // Of these the highest level that gives one decides.
  static constexpr Percent DiscountBuyItemSP{"price_buy_item_sp_vip"};
  static constexpr Percent DiscountOpenChest{"price_treasure_chest_vip"};
  static constexpr Percent PercentCoinEarnLevel{"coin_earn_mission_vip"};
  static constexpr Percent PercentCoinEarnQuest{"coin_earn_quest_vip"};
  static constexpr Percent DiscountDiamodUpgradeShip{"price_diamod_upgrade_ship_discount_vip"};
  static constexpr Percent DiscountDiamodUpgradeMS{"price_diamod_upgrade_ms_discount_vip"};
  static constexpr Percent PercentScoreEnemy{"score_enemy_percent_vip"};
};
