/*
 * Draws wheel prizes at random in proportion to their weights. A main-menu wheel has its whole
 * table in itemSlotList and the slots on offer in wheelItem; RefreshList fills one from the other,
 * leaving out one kind of prize, and GetPrizeIndex draws from what remains. RefreshList therefore
 * has to run before the first draw, and again when the player's unlimited items change.
 */
#include "rewards/wheel/wheel_prizes.h"

#include "core/helpers/helper.h"
#include "core/root/game_controller.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"

FIELDS(WheelItemPrize, maxWeight, additionItem, icon, description, valueResult);
ASSET(WheelPrizeDatabase, Asset, itemSlotList);
ASSET(WheelPrizeMainMenuDatabase, WheelPrizeDatabase, costPerSpin);
ASSET(WheelPrizeItemUnlimited, Asset, itemSlotList);

namespace {

float WeightOf(const WheelItemPrize& prize) { return prize.maxWeight; }

float SumOf(const std::vector<WheelItemPrize>& prizes) {
  float weight = 0;
  for (const WheelItemPrize& prize : prizes) weight += prize.maxWeight;
  return weight;
}

}  // namespace

int WheelPrizeDatabase::GetPrizeIndex() const {
  // The index refers to wheelItem, not to itemSlotList. With weights 50, 30 and 20 and the 20 left
  // out, the draw still runs over 100, so the first slot wins 70 times in 100 and the second 30.
  return std::max(Helper::PickByWeight(wheelItem, WeightOf, GetWeight()), 0);
}

void WheelPrizeMainMenuDatabase::Validate(Validator& validator) const {
  validator.Require(itemSlotList.size() > 2 && GetWeight() > 0, "needs three prizes, and some weight");
}

void WheelPrizeMainMenuDatabase::RefreshList() {
  bool hasUnlimited = std::ranges::any_of(
      Wallet().itemUnlimitedTime, [](const auto& item) { return PellwickDataManager::CheckItemUnlimited(item.first); });
  ItemType excluded = hasUnlimited ? ItemType::Unlimited : ItemType::Diamod;
  wheelItem.clear();
  for (const WheelItemPrize& prize : itemSlotList) {
    if (prize.additionItem != excluded) wheelItem.push_back(prize);
  }
}

float WheelPrizeMainMenuDatabase::GetWeight() const { return SumOf(itemSlotList); }

void WheelPrizeItemUnlimited::Validate(Validator& validator) const {
  validator.Require(!itemSlotList.empty(), "needs a prize");
}

float WheelPrizeItemUnlimited::GetWeight() const { return SumOf(itemSlotList); }

float WheelPrizeItemUnlimited::GetWeight(ItemType itemType) const {
  auto first = std::ranges::find(itemSlotList, itemType, &WheelItemPrize::additionItem);
  return first == itemSlotList.end() ? 0 : first->maxWeight;
}

std::optional<WheelItemPrize> WheelPrizeItemUnlimited::RandomPrize(
    const std::vector<WheelItemPrize>& candidates) const {
  // An empty list has to leave here, as the clamp to 0 below would make at() throw.
  if (candidates.empty()) return std::nullopt;
  float total = 0;
  for (const WheelItemPrize& candidate : candidates) total += GetWeight(candidate.additionItem);
  return candidates.at(std::max(Helper::PickByWeight(candidates, WeightOf, total), 0));
}
