/*
 * Adds VIP points and derives the level and its benefits from the stored total. `AddVipPoint`
 * first notes the old values, which `ShowUpVipPoint` later hands to the progress popup, so the
 * popup belongs after the addition. Both level lookups rely on the records being sorted by rising
 * requirement.
 */
#include "rewards/vip/vip_controller.h"

#include "core/events/event_dispatcher.h"
#include "core/text/localization.h"
#include "rewards/vip/vip_process.h"

COMPONENT(VipController, Component, vipData);

void VipController::AddVipPoint(int value) {
  oldVip = VipPoint.Get();
  oldLevelVip = LevelVip.Get();
  remeberValue = value;
  // Added in 64 bits and then clamped, so the total can neither wrap round nor fall below 0.
  VipPoint.Set(static_cast<int>(std::clamp<int64_t>(int64_t{oldVip} + value, 0, INT32_MAX)));
  if (oldLevelVip == VipData::MaxLevelVip) return;
  // Records count from 0 and levels from 1, so the record at the present level's index is the next
  // level's: at level 0, `data[0]` holds what level 1 needs.
  if (VipPoint.Get() >= vipData->data.at(oldLevelVip).VipPointRequire) UpLevelVip();
  EventDispatcher::PostEvent(EventID::ADD_VIP_POINT);
}

void VipController::UpLevelVip() {
  int level = 0;
  std::vector<VipBenefit> reached;
  for (const VipDataModle& record : vipData->data) {
    // With requirements of 100, 300 and 600, a total of 350 stops at the third record, giving
    // level 2 and the benefits of the first two.
    if (record.VipPointRequire > VipPoint.Get()) break;
    ++level;
    reached.insert(reached.end(), record.benefits.begin(), record.benefits.end());
  }
  // Either sums a benefit over the reached levels or keeps the latest value that is not 0. For 5,
  // 10, 0 the sum is 15 and the latest is 10. Starting from 0 means that a repeated run does not
  // stack.
  auto fold = [&]<class T>(const auto& stored, T VipBenefit::* value, bool addsUp) {
    T total = 0;
    for (const VipBenefit& benefit : reached)
      total = addsUp || benefit.*value == 0 ? total + benefit.*value : benefit.*value;
    stored.Set(total);
  };
  LevelVip.Set(level);
  fold(IncreeRageTime, &VipBenefit::IncreeRageTime, true);
  fold(IncreeEnegryMax, &VipBenefit::IncreeEnegryMax, true);
  fold(IncreeEnegrySpeedUp, &VipBenefit::IncreeEnegrySpeedUp, true);
  fold(IncreenTurnBuyEnegry, &VipBenefit::IncreenTurnBuyEnegry, true);
  fold(NumBoomAddWhenRespawn, &VipBenefit::NumBoomAddWhenRespawn, true);
  fold(IncreeNumRespawn, &VipBenefit::IncreeNumRespawn, true);
  fold(NumBoomAddInMission, &VipBenefit::NumBoomAddInMission, true);
  fold(DiscountBuyItemSP, &VipBenefit::DiscountBuyItemSP, false);
  fold(DiscountOpenChest, &VipBenefit::DiscountOpenChest, false);
  fold(PercentCoinEarnLevel, &VipBenefit::PercentCoinEarnLevel, false);
  fold(PercentCoinEarnQuest, &VipBenefit::PercentCoinEarnQuest, false);
  fold(DiscountDiamodUpgradeShip, &VipBenefit::DiscountDiamodUpgradeShip, false);
  fold(DiscountDiamodUpgradeMS, &VipBenefit::DiscountDiamodUpgradeMS, false);
  fold(PercentScoreEnemy, &VipBenefit::PercentScoreEnemy, false);
  EventDispatcher::PostEvent(EventID::UP_LEVEL_VIP_DONE);
}

const VipDataModle* VipController::GetVipInfo(int points) const {
  // Finds the first record that needs more than `points`; the one before it is the level reached.
  // An exact match counts as reached.
  auto above = std::ranges::upper_bound(vipData->data, points, {}, &VipDataModle::VipPointRequire);
  return above == vipData->data.begin() ? nullptr : &above[-1];
}

void VipController::ShowUpVipPoint(Action actionCloseVip) {
  // Tests the level before the addition, so the addition that reaches the last level still gets
  // its popup.
  if (oldLevelVip >= VipData::MaxLevelVip) return actionCloseVip();
  VipProcess::Setup()->Show(oldVip, VipPoint.Get(), oldLevelVip, remeberValue, std::move(actionCloseVip));
}

std::string VipLevelText(int level) { return Localization::Get("s_VIP") + " " + std::to_string(level); }
