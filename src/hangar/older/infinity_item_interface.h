#pragma once

#include "platform/engine.h"

class InfinityItemData;

/// A ship's card: its picture, rank, power and stars, and how it can be had.
class InfinityItemInterface : public Component {
 public:
  Ref<Text> UI_itemName, UI_textRank, UI_textPower;
  Optional<Image> UI_ItemView;
  std::vector<Ref<Image>> image_stars;
  Ref<Sprite> sprite_starActive, sprite_starDisactive;  // the first for a ship with no star of its own
  Optional<Text> UI_text_buyByCoinValue, UI_text_buyByMoneyValue, UI_text_salePercent;
  Optional<Text> UI_text_saleValue;  // its first child marks a sale price
  Optional<Node> UI_SaleValue, UI_SalePercent, UI_Button_BuyByCoin, UI_Button_BuyByMoney;

  /// None hides the card. The ship that it shows already is drawn again only with `reloadAgain`.
  void FillData(Ref<InfinityItemData> data, bool reloadAgain);
  /// Of the card's own image.
  void SetAlpha(float alpha) { Get<Image>()->SetAlpha(alpha); }

 private:
  void ShowPrice(InfinityItemData& ship);
  void ShowSaleValue(const std::string& text, bool marked);
  /// In place of a price.
  void ShowCondition(const std::string& text);

  Ref<InfinityItemData> _currentData;
};
