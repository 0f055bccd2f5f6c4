/*
 * Fills the popups that list rewards, putting one cell per reward into a content pool. A pack is
 * listed in a fixed order, from ships and wingmen through the merged items to tickets, cards and
 * chests. The gift for the first shop visit is paid when the box is shown; its claim step only
 * opens the celebration, from the button or from closing, whichever comes first. Closing a box
 * first runs the caller's `moreActionOff` and then the shared shrinking close.
 */
#include "rewards/popups/reward_list_boxes.h"

#include "core/root/game_controller.h"
#include "data/info_pack_inapp.h"
#include "data/user_profile.h"
#include "rewards/popups/reward_daily.h"

COMPONENT(RewardListBox, ShrinkingBox, contentPool);
COMPONENT(RewardGiftBox, RewardListBox, rewardPrefab, titleReward, messageReward);
COMPONENT(RewardIAPBox, RewardListBox, rewardPrefab);
COMPONENT(RewardFirstTimeOpenShopBox, RewardListBox, rewardPrefab, claim_Btn);

namespace {

/// In the order first seen. Cards of one kind merge even when their ships differ, and show the first.
OrderedMap<ItemType, ComboPackItem> MergedItems(const InfoPackInapp& pack, bool withOneTimeOffer) {
  // A copy, because the one-time offer is appended to it and the pack itself must stay as it is.
  std::vector<ComboPackItem> items = pack.items;
  if (withOneTimeOffer) items.insert(items.end(), pack.oneTimeOfferItems.begin(), pack.oneTimeOfferItems.end());

  OrderedMap<ItemType, ComboPackItem> merged;
  for (const ComboPackItem& item : items) {
    // `amount` is what the grant drew; `Amount` would draw another.
    if (ComboPackItem* known = merged.Find(item.items->itemType)) {
      // Adds to the entry already kept, so 500 coins and a further 200 make one row of 700.
      known->amount += item.amount;
    } else {
      merged[item.items->itemType] = item;
    }
  }
  return merged;
}

}  // namespace

void RewardListBox::ActionDoOff() {
  // The action is emptied before it runs, so closing again cannot repeat it.
  std::exchange(moreActionOff, nullptr)();
  ShrinkingBox::ActionDoOff();
}

Ref<RewardGiftBox> RewardGiftBox::ShowComboReward(const std::string& title, const std::string& message,
                                                  const std::vector<RewardGlobal>& lsReward) {
  if (titleReward) titleReward->text = title;
  if (messageReward) messageReward->text = message;
  RewardGlobalItem::ShowList(lsReward, contentPool, rewardPrefab);
  // Returned so that the caller can go on setting up the same box, such as its `moreActionOff`.
  return this;
}

Ref<RewardIAPBox> RewardIAPBox::Show(const InfoPackInapp& iapReward, bool isHasOneTimeOffer) {
  ShowPackContents(iapReward, isHasOneTimeOffer, contentPool, rewardPrefab);
  return this;
}

void ShowPackContents(const InfoPackInapp& iapReward, bool isHasOneTimeOffer, Ref<Node> contentPool,
                      TemplateOf<ElementReceverIAP> rewardPrefab) {
  using enum ItemType;
  // Cells from an earlier showing are hidden first, or they would stay among the new ones.
  HideCells(contentPool);
  auto add = [&](ItemType kind, int amount, int plane = 0) {
    TakeCell(contentPool, rewardPrefab)->Init(kind, amount, plane);
  };

  // Ships and wingmen are not merged: each id gets a cell of its own with an amount of 1.
  for (int ship : iapReward.shipIds) add(Ship, 1, ship);
  for (int wingman : iapReward.miniShipIds) add(MiniShip, 1, wingman);
  for (const auto& [kind, item] : MergedItems(iapReward, isHasOneTimeOffer)) {
    // The sale bonus applies to this one kind, and to its merged total, so a one-time offer's
    // share is raised too.
    int bonusPercent = kind == Diamod && iapReward.IsSale() ? iapReward.percentBonusSale : 0;
    // Worked out in `double` so that a large amount times the percentage cannot overflow an `int`.
    // An amount of 250 with a bonus of 30 shows 250 + 75 = 325.
    add(kind, item.amount + SaturatedInt(item.amount * double(bonusPercent) / 100), item.IDPlane);
  }
  for (const RentPlaneTicketItem& row : iapReward.ticketRentshipItems) {
    // Tickets for any other type of plane get no cell.
    if (row.typePlane == TypePlane::Ship) add(CardRentShip, row.valueTicket, row.IDPlane);
  }
  for (const CardPlaneItem& row : iapReward.cardPlaneItems) {
    if (row.typePlane == TypePlane::Ship) add(CardShip, row.valueCard, row.IDPlane);
    if (row.typePlane == TypePlane::MiniShip) add(CardMiniShip, row.valueCard, row.IDPlane);
  }
  for (const ChestIAP& row : iapReward.chests) {
    // The chest's type picks the item kind to show; a type outside these three adds no cell.
    if (row.typeChest == TypeChest::Normal) add(SpaceShipSupply_Chest, row.valueReturn);
    if (row.typeChest == TypeChest::Epic) add(WingShipSupply_Chest, row.valueReturn);
    if (row.typeChest == TypeChest::Legend) add(AllSupply_Chest, row.valueReturn);
  }
}

void RewardFirstTimeOpenShopBox::OnCreate() { claim_Btn->onClick.Add({this, &RewardFirstTimeOpenShopBox::Claim}); }

void RewardFirstTimeOpenShopBox::Show() {
  // A box shown again after its claim keeps the button hidden.
  claim_Btn->SetActive(!isClaimed_);
  HideCells(contentPool);
  for (auto [kind, amount] : {std::pair(ItemType::Coin, valueCoin), std::pair(ItemType::Diamod, valueCrystal)}) {
    TakeCell(contentPool, rewardPrefab)->Init(kind, amount);
    // The payment is made here, so the player has it even if the box is closed without a tap on
    // the button. Each call pays, so call this once per gift.
    Wallet().AddValueItem(kind, amount, "");
  }
}

void RewardFirstTimeOpenShopBox::Claim() {
  // Tests and sets the flag in one step. The button and the closing both come here, and only the
  // first of them opens the celebration.
  if (std::exchange(isClaimed_, true)) return;
  // The box stays open behind the reward popup, as it should; a claim button that can do no more is not left on it.
  claim_Btn->SetActive(false);
  // Uses the same constants that `Show` pays, so the two amounts cannot drift apart.
  RewardDaily::Setup()->ShowComboReward(
      "", {{"Coin", ItemType::Coin, valueCoin}, {"Crystal", ItemType::Diamod, valueCrystal}});
}

void RewardFirstTimeOpenShopBox::ActionDoOff() {
  // The caller's action and the shrinking come first; the celebration then opens if the button was
  // never pressed.
  RewardListBox::ActionDoOff();
  Claim();
}
