/*
 * Dresses a reward for display, either as a popup with four layouts or as a notice inside another
 * panel. The popup's two show methods both go through `InitState`, which clears what an earlier
 * showing left and picks the layout, and then fill in that layout's own parts. Popup and notice
 * share the spinning glow, the pop-in of the content and the lookup of a card's mark.
 */
#include "rewards/popups/reward_daily.h"

#include "core/constants/string_helper.h"
#include "core/events/event_dispatcher.h"
#include "rewards/cells/reward_level_element.h"

COMPONENT(RewardDaily, BaseBox, contentTrans, glowTrans, nameRewardText, rewardTypeItem, itemRewardImage,
          multiRewardText, unlockedObj, imgGround, imgBoder, imgTicket, ticketRentShip, lsSpriteType, rewardGroup,
          content, rewardItemPrefab, packSaleObj, iconPackImg, claimSaleBtn, rewardTypeEvent, rewardEvent);
COMPONENT(RewardDailyCrystal, RewardDaily);
COMPONENT(RewardNotify, Component, contentTrans, glowTrans, itemRewardImage, nameRewardText, multiRewardText,
          turnOffPanelButton, bgRewardImage, bgObj, cardPlane, typeRewardImage, lsSpriteType);

namespace {

void Appear(Ref<Node> content, Ref<Node> glow, bool realTime) {
  // The spin never ends by itself, so the one from an earlier showing has to be killed or the two
  // relative turns would add up.
  KillTweens(glow);
  glow->TweenAxis(Pose::LocalEuler, Axis::Z, -360, 3)
      .Relative()
      .SetEase(Ease::Linear)
      .Loops(kForever, Loop::Incremental)
      .RealTime(realTime);
  KillTweens(content);
  // Starting from 0 makes the content grow in each time, and `OutBack` carries it a little past
  // full size before it settles at 1.
  content->SetLocalScale(0);
  content->TweenScale(1, 0.5f).SetEase(Ease::OutBack).RealTime(realTime);
}

// Gives null for `kNoCard` and for an index past the list, so callers need no range check. With
// three marks, 0 to 2 give a sprite, while -1 and 3 give null.
Ref<Sprite> CardMark(const std::vector<Ref<Sprite>>& marks, int index) {
  return index >= 0 && index < std::ssize(marks) ? marks[index] : nullptr;
}

}  // namespace

void RewardDaily::OnCreate() { claimSaleBtn->onClick.Add({this, &RewardDaily::Close}); }

void RewardDaily::InitState(Ref<Node> layout, const std::string& name) {
  // All four go off before one goes on, so a popup that is filled again cannot show two layouts at
  // once.
  for (Ref each : {rewardTypeItem, rewardGroup, packSaleObj, rewardTypeEvent}) each->SetActive(false);
  layout->SetActive(true);
  isPackSale = layout == packSaleObj;
  nameRewardText->text = name;
  nameRewardText->SetActive(!isPackSale && !name.empty());
  unlockedObj->SetActive(false);
  // Real time keeps the popup moving even when the game's time scale is 0.
  Appear(contentTrans, glowTrans, /*realTime=*/true);
}

Ref<RewardDaily> RewardDaily::ShowItemReward(Ref<Sprite> icon, const std::string& description, int valueResult,
                                             bool isTypeItem, int indexCardPlane, bool isPackSale, bool isUnlocked) {
  // `isTypeItem` wins when both flags are set: the item layout is shown, and the name with it.
  InitState(isTypeItem ? rewardTypeItem : isPackSale ? packSaleObj : rewardTypeEvent, description);
  // Replaces the value that `InitState` took from the layout, so the flag can be true even while
  // the item layout is showing.
  this->isPackSale = isPackSale;
  unlockedObj->SetActive(isUnlocked);

  bool isCard = indexCardPlane != kNoCard;
  // The card parts are optional, hence a test for each. They are also switched off for a plain
  // item, which clears the dress left by a card shown before.
  if (imgGround) imgGround->SetEnabled(isCard);
  if (imgBoder) imgBoder->SetEnabled(isCard);
  if (ticketRentShip) ticketRentShip->SetActive(isCard);
  if (imgTicket) imgTicket->sprite = CardMark(lsSpriteType, indexCardPlane);

  if (isTypeItem) {
    itemRewardImage->sprite = icon;
    multiRewardText->text = valueResult == 0 ? "" : StringHelper::StringPretty(valueResult);
  } else if (!isPackSale) {
    // The box layout ignores the icon and the amount and shows one box, already received.
    rewardEvent->Init(ItemType::Box, 1, RewardLevelElement::State::Received);
  }
  return this;
}

void RewardDaily::ShowComboReward(const std::string& title, const std::vector<RewardGlobal>& lsReward) {
  InitState(rewardGroup, title);
  RewardGlobalItem::ShowList(lsReward, content, rewardItemPrefab);
}

void RewardNotify::OnCreate() { turnOffPanelButton->onClick.Add({this, &RewardNotify::TurnOff}); }

void RewardNotify::TurnOff() {
  EventDispatcher::PostEvent(EventID::NOTIFY_REWARD_CLOSE);
  SetActive(false);
}

void RewardNotify::InitState(Ref<Sprite> item, const std::string& name, int multi, bool isBG, int typeCardPlane) {
  // Unlike the popup, the notice asks for game time, so its glow and content stand still while
  // time is stopped.
  Appear(contentTrans, glowTrans, /*realTime=*/false);
  turnOffPanelButton->Get<Image>()->TweenAlpha(0.83f, 1);
  itemRewardImage->sprite = item;
  nameRewardText->text = name;
  multiRewardText->text = StringHelper::StringPretty(multi);
  if (bgRewardImage) {
    bgRewardImage->SetActive(isBG);
    if (bgObj) bgObj->SetActive(isBG);
  }
  // `typeRewardImage` is touched only where the panel has a `cardPlane`; a panel without one shows
  // no card mark.
  if (cardPlane) {
    cardPlane->SetActive(typeCardPlane != RewardDaily::kNoCard);
    typeRewardImage->sprite = CardMark(lsSpriteType, typeCardPlane);
  }
}
