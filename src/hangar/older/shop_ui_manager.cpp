/*
 * Runs a shop that shows one item at a time, with buttons to buy it and to step through the list.
 * Opening, stepping and buying all end in Show, which draws the balances, the item and the state
 * of the buttons together. The balances live in the component, while whether an item is bought is
 * read from Store.
 */
#include "hangar/older/shop_ui_manager.h"

#include "core/text/localization.h"

FIELDS(ShopItemData, itemName, itemRank, itemSprite, valueMoney, valueStar);
COMPONENT(ShopItemUIManager, Component, UI_itemName, UI_itemMoney, UI_itemStar, UI_itemRank, UI_imageItem);
COMPONENT(ShopUIManager, Component, items, UI_Text_playerMoney, UI_Text_playerStar, UI_ButtonBuy, UI_ButtonNext,
          UI_ButtonPre, UI_ShopItemDetail);
OPERATIONS(ShopUIManager, OnBuyAction, OnNextAction, OnPreAction);

namespace {

/// At least four digits, with a dot between thousands: "0.005", "15.000".
std::string Dotted(int amount) {
  std::string text = fmt::format("{:04}", std::max(amount, 0));
  // Works from the right, so that a new dot does not shift the places still to come: 1234567 gets
  // one at 4, then at 1, and reads "1.234.567".
  for (auto at = std::ssize(text) - 3; at > 0; at -= 3) text.insert(at, ".");
  return text;
}

}  // namespace

void ShopItemUIManager::ReLoad(const ShopItemData& data) {
  UI_itemName->text = Localization::Get(data.itemName);
  UI_itemRank->text = data.itemRank;
  UI_imageItem->sprite = data.itemSprite;
  UI_itemMoney->text = Dotted(data.valueMoney);
  UI_itemStar->text = Dotted(data.valueStar);
}

void ShopUIManager::Validate(Validator& validator) const {
  validator.Require(!items.empty(), "it has nothing to sell");
  for (const ShopItemData& item : items) Localization::RequireKey(validator, item.itemName);
}

void ShopUIManager::OnFirstFrame() {
  playerStar = Store::GetInt("Star");
  Show(0);
}

bool ShopUIManager::CanBuy() const {
  const ShopItemData& item = items.at(currentItemID);
  return !item.IsBuy() && (playerPoint >= item.valueMoney || playerStar >= item.valueStar);
}

void ShopUIManager::Show(int index) {
  int last = static_cast<int>(items.size()) - 1;
  // Needs the non-empty list that Validate requires: with no items, last would be -1 and the
  // clamp's bounds would be reversed.
  currentItemID = std::clamp(index, 0, last);
  UI_Text_playerMoney->text = Dotted(playerPoint);
  UI_Text_playerStar->text = Dotted(playerStar);
  UI_ShopItemDetail->ReLoad(items.at(currentItemID));
  UI_ButtonBuy->interactable = CanBuy();
  UI_ButtonNext->interactable = currentItemID < last;
  UI_ButtonPre->interactable = currentItemID > 0;
}

void ShopUIManager::OnBuyAction() {
  if (!CanBuy()) return;
  const ShopItemData& item = items[currentItemID];
  // Points are taken first, and stars only when the points fall short. CanBuy has already found
  // that one of the two is enough.
  if (playerPoint >= item.valueMoney) {
    playerPoint -= item.valueMoney;
  } else {
    playerStar -= item.valueStar;
  }
  // Stored before Show, whose call to CanBuy then finds the item bought and turns the buy button
  // off.
  Store::SetInt(item.itemName, 1);
  Show(currentItemID);
}
