/*
 * Draws one ship on a card that is used again for other ships. FillData decides whether anything
 * needs drawing, fills in the picture, texts and stars, and leaves the rest to ShowPrice. That
 * picks the labels by the way the ship is bought and then switches the sale tags and buy buttons
 * to match, so that those of the ship before do not linger.
 */
#include "hangar/older/infinity_item_interface.h"

#include "core/text/localization.h"
#include "data/pellwick_data_manager.h"
#include "data/ships/shop_data.h"

COMPONENT(InfinityItemInterface, Component, UI_itemName, UI_textRank, UI_textPower, UI_ItemView, image_stars,
          sprite_starActive, sprite_starDisactive, UI_text_buyByCoinValue, UI_text_buyByMoneyValue, UI_text_salePercent,
          UI_text_saleValue, UI_SaleValue, UI_SalePercent, UI_Button_BuyByCoin, UI_Button_BuyByMoney);

namespace {

// A card may lack any of the parts that tell its price.
void Show(Ref<SceneObject> part, bool shown) {
  if (part) part->SetActive(shown);
}

void Write(Ref<Text> label, const std::string& text) {
  if (!label) return;
  label->text = text;
  label->SetActive(true);
}

}  // namespace

void InfinityItemInterface::FillData(Ref<InfinityItemData> data, bool reloadAgain) {
  SetActive(bool(data));
  // The new ship, or none, is stored before the early return. A ship that comes back after the
  // card was emptied therefore counts as new and is drawn again.
  bool isSame = std::exchange(_currentData, data) == data;
  if (!data || (isSame && !reloadAgain)) return;

  if (UI_ItemView) UI_ItemView->sprite = data->itemSprite;
  UI_itemName->text = Localization::Get(data->itemDesc);
  UI_textRank->text = NameOf(PellwickDataManager::GetRankShip(data->ID));
  UI_textPower->text = data->PowerString();
  Ref<Sprite> star = data->starSprite ? Ref<Sprite>(data->starSprite) : sprite_starActive;
  // With itemStar 3 and five images, the first three get the star and the last two
  // sprite_starDisactive.
  for (int i = 0; i < std::ssize(image_stars); ++i) {
    image_stars[i]->sprite = i < data->itemStar ? star : sprite_starDisactive;
  }
  ShowPrice(*data);
}

void InfinityItemInterface::ShowPrice(InfinityItemData& ship) {
  using enum InfinityItemData::BuyType;
  bool onSale = false, hasSaleValue = false;
  switch (ship.buyType) {
    case COIN:
      Write(UI_text_buyByCoinValue, std::to_string(ship.valueCoin));
      Show(UI_text_buyByMoneyValue, false);
      break;
    case LEVEL_AND_MONEY:
      Write(UI_text_buyByMoneyValue, ship.valueMoney);
      // Without a discount both flags stay false, so the tags are hidden below.
      if (ship.valueMoney_salePercent <= 0) break;
      // Once checkBuy is true the sale tags stay hidden, though their texts are still written.
      onSale = hasSaleValue = !ship.checkBuy();
      Write(UI_text_salePercent, Localization::Format("s_OlderSalePercent", ship.valueMoney_salePercent));
      ShowSaleValue(ship.valueMoneySale, true);
      break;
    case ONPACK:
      ShowCondition(Localization::Get("s_InPackOnly"));
      break;
    case LEVEL: {
      // The name asked for is that of the level before: levelUnlock 5 looks up 4.
      std::string level = PellwickDataManager::GetLevelName(ship.levelUnlock - 1);
      std::string condition = Localization::Format("s_OlderUnlockOnLevel", level);
      hasSaleValue = !ship.checkBuy();
      ShowSaleValue(condition, false);
      ShowCondition(condition);
      break;
    }
    default:
      return;
  }
  Show(UI_SalePercent, onSale);
  Show(UI_SaleValue, hasSaleValue);
  Show(UI_Button_BuyByCoin, ship.buyType == COIN);
  Show(UI_Button_BuyByMoney, ship.buyType == LEVEL_AND_MONEY);
}

void InfinityItemInterface::ShowSaleValue(const std::string& text, bool marked) {
  Write(UI_text_saleValue, text);
  // The label is shared by sale prices and unlock conditions, so its mark is switched each time.
  if (UI_text_saleValue && UI_text_saleValue->ChildCount() > 0) UI_text_saleValue->Child(0)->SetActive(marked);
}

void InfinityItemInterface::ShowCondition(const std::string& text) {
  // The condition borrows the money label, so the coin label must go.
  Show(UI_text_buyByCoinValue, false);
  Write(UI_text_buyByMoneyValue, text);
}
