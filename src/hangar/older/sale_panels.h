// The older home screen's pointers to what is on sale.
#pragma once

#include "core/popups/base_scenes.h"

class InfinityItemData;
class InfinityItemInterface;
class ShopData;
class TextTween;

/// Says that coins are short, with a button that leads to more: the dialog's first, or else its second.
void OfferCoins(Ref<Object> owner, bool buyComesFirst);

/// A panel that swallows the back key, and has a way home.
class IAPJumpPanel : public BaseSubPanel {
 public:
  void OnClickHome();
  bool OnPressEscape() override { return true; }
};

/// Holds the ship offer and the banner.
class IAPJumpMainPanel : public IAPJumpPanel {
 public:
  DateTime timeEndOff;  // of the cached offer, if one is on

 private:
  void OnEnable() override;
};

/// Offers one of the ships that come only in a pack.
class IAPJumpPopupPanel : public IAPJumpPanel {
 public:
  Ref<ShopData> shipDB;
  Ref<InfinityItemInterface> UI_shipViewer;
  Ref<Button> UI_Button_Buy;
  Ref<TextTween> UI_Text_UserCoins_TextTween;

  Ref<InfinityItemData> item2Show;  // none when the player has them all

  /// Draws the ship to offer.
  void InitData();
  void OnBuyItemClickEvent();

 private:
  void OnFirstFrame() override;
  void OnIAPShipSucssesEventHandler();
  void BuyForCoins();
};

/// Counts down to the end of the sale, and ends it.
class IAPJumpBannerPanel : public IAPJumpPanel {
 public:
  Ref<IAPJumpMainPanel> iapMainPanel;
  Ref<Text> UI_Text_TimeCount;

  void OnClickShop();

 private:
  void OnUpdate() override;
};

/// Leads to the item packs, while any of its own is still to be had.
class JumpToInappPack : public Component {
 public:
  std::vector<std::string> packIDs;
  std::string SaleOff_Key = "JumpToInappPack_startSaleOffTime";  // stores when its three days end

  void OnButtonClick();

 private:
  void OnCreate() override;
  void OnEnable() override;
};

/// A badge for the time of a sale. With nothing to say it switches itself off.
class SaleObject : public Component {
 public:
  bool haveText = false;  // whether it shows `customText` outside a sale
  std::string customText;
  Ref<Text> UI_text;  // its parent has the badge's image

 private:
  void OnCreate() override { Show(false); }
  void OnUpdate() override;
  void Show(bool shown);
};
