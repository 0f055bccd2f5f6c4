// Three small popups that lead to crystals: the product that covers a shortfall, a price to confirm, and the home
// screen's announcement of a crystal sale.
#pragma once

#include "core/popups/base_box.h"
#include "data/info_pack_inapp.h"

/// Offers the smallest crystal product that covers a shortfall, to take on the spot.
class SuggestBuyDiamodBox : public ShrinkingBox, public KeptPopup<SuggestBuyDiamodBox, PopupPath::SUGGEST_BUY_DIAMOD> {
 public:
  Optional<Node> blackGround;
  Ref<Text> valuePackText, priceText;
  Ref<Button> buyButton;
  Action moreActionOff;  // the caller's way on: at once without a purchase, after the contents popup with one
  std::string myIAPID;   // the product offered last
  bool isBought = false;

  using BaseBox::Show;
  Ref<SuggestBuyDiamodBox> Show(int diamodRequire, Action moreActionOff);
  Ref<SuggestBuyDiamodBox> EnableBackground();
  void ActiveSaleWeekedOffer(const InfoPackInapp& itemData, bool isActive);
  void OnIAPBuySuccess(const std::string& senderID, const std::string& myIAPID);

 protected:
  void OnCreate() override;
  void ActionDoOff() override;
};

/// Asks whether to pay so many crystals. Nothing opens it.
class OverCoinToBuyDiamodBox : public ShrinkingBox,
                               public KeptPopup<OverCoinToBuyDiamodBox, PopupPath::OVER_COIN_BUY_DIAMOD> {
 public:
  Optional<Node> blackGround;
  Ref<Text> price_Txt;
  Ref<Button> buyButton;
  Action actionBuy, actionClose;  // the second is kept, but nothing runs it
  int price = 0;

  using BaseBox::Show;
  void Show(int price, Action actionBuy, Action actionClose);
  void Buy();
};

/// The home screen's news of a crystal sale; its button leads to the shop's Crystal tab.
class SaleCrystalIapBox : public ShrinkingBox, public KeptPopup<SaleCrystalIapBox, PopupPath::SALE_CRYSTAL_IAP_BOX> {
 public:
  void ShowShopCrystal();
};
