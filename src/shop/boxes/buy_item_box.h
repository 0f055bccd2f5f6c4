// One support item for crystals, in bundles of 3, 9 and 18, each price lowered by the VIP discount on support items.
#pragma once

#include "core/kinds.h"
#include "core/popups/base_box.h"

class BuyItemBox : public BaseBox, public KeptPopup<BuyItemBox, PopupPath::BUY_MORE_ITEM> {
 public:
  static constexpr int kCounts[] = {3, 9, 18};
  static constexpr int kBasePrices[] = {59, 159, 288};  // crystals

  Ref<Image> iconItemShow;
  Ref<Text> nameItemTxt;
  Ref<Button> closeButton;
  Action moreActionBuy;  // after a purchase
  // Kept, but nothing runs them.
  Action moreActionNotEnuopResource, moreActionCloseNotEnuopResource;
  std::vector<Ref<Button>> buys_Btn;  // 3, 9 and 18 items
  std::vector<Ref<Image>> IconItems;
  std::vector<Ref<Sprite>> sprteIconItem;  // Upgrade, Shield, Pow, Bomb
  Ref<Text> priceX3_Txt, priceX9_Txt, priceX18_Txt;

  using BaseBox::Show;
  /// Arms the box for one kind. The count, the price kind and the price are not read.
  void Show(ItemType typeItemReturn, int valueReturn, ItemType typePrice, int price,
            Action moreActionCloseNotEnuopResource, Action moreActionBuy, Action moreActionNotEnuopResource);
  void SetUpPack(ItemType typeItemReturn);
  void BuyHandle(ItemType typeItemReturn, int price, int valueReturn, int index);
  /// A bundle's price after the VIP discount.
  static int PriceOf(int index);

 protected:
  void DoAppear() override;
  void ActionDoOff() override;
  void OnStart() override;
};
