// The first item shop. Its points and stars last only while it is open.
#pragma once

#include "platform/engine.h"

struct ShopItemData {
  std::string itemName;  // a text key, and the stored key of whether it is bought
  std::string itemRank;
  Ref<Sprite> itemSprite;
  int valueMoney = 0, valueStar = 0;  // its price in points, or else in stars

  bool IsBuy() const { return Store::GetInt(itemName) == 1; }
};

/// Shows one item.
class ShopItemUIManager : public Component {
 public:
  Ref<Text> UI_itemName, UI_itemMoney, UI_itemStar, UI_itemRank;
  Ref<Image> UI_imageItem;

  void ReLoad(const ShopItemData& data);
};

class ShopUIManager : public Component {
 public:
  std::vector<ShopItemData> items;
  Ref<Text> UI_Text_playerMoney, UI_Text_playerStar;
  Ref<Button> UI_ButtonBuy, UI_ButtonNext, UI_ButtonPre;
  Ref<ShopItemUIManager> UI_ShopItemDetail;

  void OnBuyAction();
  void OnNextAction() { Show(currentItemID + 1); }
  void OnPreAction() { Show(currentItemID - 1); }

 private:
  void Validate(Validator& validator) const override;
  void OnFirstFrame() override;
  void Show(int index);
  bool CanBuy() const;

  int playerPoint = 15000, playerStar = 0;
  int currentItemID = 0;
};
