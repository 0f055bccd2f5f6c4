#include "rewards/wheel/wheel_prizes.h"

#include "core/root/game_controller.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"

FIELDS(WheelItemPrize, maxWeight, additionItem, icon, valueResult);
ASSET(WheelPrizeMainMenuDatabase, Asset, itemSlotList);

void WheelPrizeMainMenuDatabase::Validate(Validator& validator) const {
  validator.Require(itemSlotList.size() > 2 && GetWeight() > 0, "needs three prizes, and some weight");
}

void WheelPrizeMainMenuDatabase::RefreshList() {
  bool hasUnlimited =
      std::ranges::any_of(GameController::instance->userProfile->itemUnlimitedTime,
                          [](const auto& item) { return PellwickDataManager::CheckItemUnlimited(item.first); });
  ItemType excluded = hasUnlimited ? ItemType::Unlimited : ItemType::Diamod;
  wheelItem = itemSlotList;
  std::erase_if(wheelItem, [excluded](const WheelItemPrize& prize) { return prize.additionItem == excluded; });
}

float WheelPrizeMainMenuDatabase::GetWeight() const {
  float weight = 0;
  for (const WheelItemPrize& prize : itemSlotList) weight += prize.maxWeight;
  return weight;
}

int WheelPrizeMainMenuDatabase::GetPrizeIndex() const {
  float draw = Random::Range(0.f, GetWeight());
  for (int i = 0; i < std::ssize(wheelItem); ++i) {
    draw -= wheelItem[i].maxWeight;
    if (draw < 0) return i;
  }
  return 0;
}
