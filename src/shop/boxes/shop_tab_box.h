// A simpler shop: one titled list of a tab's rows, with no tab bar. No screen of the game opens it.
#pragma once

#include "core/popups/base_box.h"
#include "shop/choise_tab_shop_box.h"

class ShopGameData;

class ShopTabBox : public ShrinkingBox, public KeptPopup<ShopTabBox, PopupPath::SHOP_TAB_BOX> {
 public:
  Action moreActionOff;  // at each closing
  Ref<Node> parentElements;
  TemplateOf<ShopTabElement> elementPrefab;
  std::vector<Ref<ShopTabElement>> poolList;
  Ref<Text> nameTabText;

  using BaseBox::Show;
  /// Lists the tab's rows under its title; a tab without a title of its own keeps the last one.
  void Show(TypeTabShop typeTab);
  /// The rows in their list's order, bought-out ones in their place.
  void ShowTab(const ShopGameData& data);
  Ref<ShopTabElement> GetElement() { return TakeShopRow(parentElements, elementPrefab, poolList); }

 protected:
  void ActionDoOff() override;
};
