/*
 * Registers the VIP ladder's fields, checks the ladder when it is validated, and turns a benefit
 * into the number its text shows.
 */
#include "data/vip_data.h"

#include "core/text/localization.h"

FIELDS(VipBenefit, iconBenefit, description, IncreeRageTime, DiscountBuyItemSP, DiscountOpenChest, PercentCoinEarnLevel,
       PercentCoinEarnQuest, IncreeEnegryMax, IncreeEnegrySpeedUp, MultiplyReward, DiscountDiamodUpgradeShip,
       DiscountDiamodUpgradeMS, PercentScoreEnemy, DayMutiply, IncreenTurnBuyEnegry, NumBoomAddWhenRespawn,
       NumBoomAddInMission, IncreeNumRespawn);
FIELDS(VipDataModle, nameVip, levelVip, VipPointRequire, iconVipLevel, benefits);
ASSET(VipData, Asset, data);

// The first value that is not 0 wins, the float benefits before the whole counts. With
// IncreeRageTime at 2.5 and NumBoomAddInMission at 1 it gives "2.5", so a line should hold one
// benefit.
std::string VipBenefit::Value() const {
  for (float value :
       {IncreeRageTime, DiscountBuyItemSP, DiscountOpenChest, PercentCoinEarnLevel, PercentCoinEarnQuest,
        IncreeEnegryMax, IncreeEnegrySpeedUp, DiscountDiamodUpgradeShip, DiscountDiamodUpgradeMS, PercentScoreEnemy}) {
    if (value != 0) return fmt::format("{}", value);
  }
  for (int value : {IncreenTurnBuyEnegry, NumBoomAddWhenRespawn, NumBoomAddInMission, IncreeNumRespawn, DayMutiply}) {
    if (value != 0) return std::to_string(value);
  }
  return "";
}

void VipBenefit::Validate(Validator& validator) const { Localization::RequireKey(validator, description); }

void VipData::Validate(Validator& validator) const {
  // The screens divide by the next level's points.
  bool rising = std::ranges::adjacent_find(data, std::greater_equal{}, &VipDataModle::VipPointRequire) == data.end();
  // The size is tested first, so front() is never reached on an empty ladder.
  validator.Require(data.size() == MaxLevelVip && rising && data.front().VipPointRequire > 0,
                    "needs 12 levels with rising points, the first above 0");
}
