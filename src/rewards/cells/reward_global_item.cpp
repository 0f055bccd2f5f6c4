/*
 * Fills a container with one cell for each reward, reusing the cells already there. GetView sets
 * the picture, amount and card marks anew each time, so a reused cell keeps none of those from its
 * last reward.
 */
#include "rewards/cells/reward_global_item.h"

#include "core/constants/string_helper.h"

FIELDS(RewardGlobal, nameReward, itemType, amount, idItem);
COMPONENT(RewardGlobalItem, RewardCell, itemRewardImage, multiRewardText, cardPlane, iconCardPlane, lsSpriteType);

void RewardGlobalItem::Validate(Validator& validator) const {
  validator.Require(lsSpriteType.size() == 2, "needs the marks of a card and of a ticket");
}

void RewardGlobalItem::ShowList(const std::vector<RewardGlobal>& rewards, Ref<Node> container,
                                TemplateOf<RewardGlobalItem> prefab) {
  // Hiding must come first, since TakeCell reuses only hidden cells. It moves each to the end,
  // which keeps the rewards in order.
  HideCells(container);
  for (const RewardGlobal& reward : rewards) TakeCell(container, prefab)->GetView(reward);
}

void RewardGlobalItem::GetView(const RewardGlobal& reward) {
  using enum ItemType;
  ItemType kind = reward.itemType;
  ShowPicture(itemRewardImage, kind, reward.idItem);
  multiRewardText->text = StringHelper::StringPretty(reward.amount);
  cardPlane->SetActive(IsCard(kind) || kind == RandomMSCard || kind == RandomPremiumShipCard ||
                       kind == RandomPremiumMSCard || kind == RandomCard);
  // The condition is the index: true picks entry 1, the ticket's mark, and false entry 0, the
  // card's.
  iconCardPlane->sprite = lsSpriteType[kind == CardRentShip || kind == RandomTicket];
}
