// The shop screen: a popup in every scene but the home scene, where it is the shop page of the tab bar.
#pragma once

#include "core/popups/base_box.h"
#include "shop/tabs/pack_row.h"

class ChestMainMenu;
class ChoiseTabShopBox;
class InappPanel;
class SaleTab;
class SubGiftTab;
class SupplyPackController;
class VideoTab;
class VipDetail;

/// One tab button of the shop.
class TabViewShop : public Component {
 public:
  TypeTabShop typeTab = TypeTabShop::Popularity;
  Ref<Button> button;
  Ref<Image> selectImg;
  Ref<Node> iconTab;

  void Init(Ref<ChoiseTabShopBox> controller);
  /// Lights the button whose place on the bar is `index`, and dims the others.
  void OnChoiceTab(int index);
};

/// One row of a tab: a pack, its price and what is left of its purchases.
class ShopTabElement : public PackRow {
 public:
  Ref<Text> namePackTxt;
  Optional<Text> decribleTxt;
  Ref<Text> priceInappTxt;
  Ref<Image> iconTypeBuy;
  Ref<Text> priceNotInappTxt;
  Ref<Image> iconPack;
  Ref<Node> saleObj;
  Ref<Text> saleValueTxt;
  Ref<Node> purchasedObj;
  Ref<Text> purchasedDetailTxt;
  Ref<Node> lifeLeftObj;
  Ref<Text> lifeLeftText;
  Ref<Button> buyButton;
  Optional<Button> buyNowButton;
  Ref<Node> vipObj;
  Ref<Text> vipPointText;
  Ref<Node> noifiObj;
  Ref<Button> collectBtn;
  Optional<Image> bgPack_Img, bgTopPack_Img;
  Optional<Node> bestSellerObj;
  std::vector<Ref<Text>> nameTextItems;

  void Init(const ShopGameElementData* data);
  void InitState(const ShopGameElementData* data);
  void CheckNoiti();
  void OnBuySuccess(const std::string& inappID);

 private:
  void OnCreate() override;
};

/// Hides every row of a shop list and scrolls it back to the top.
void ClearShopRows(Ref<Node> parentElements, std::vector<Ref<ShopTabElement>>& pool);
/// The first hidden row of the pool, shown again at the end of the list, or a new one.
Ref<ShopTabElement> TakeShopRow(Ref<Node> parentElements, TemplateOf<ShopTabElement> prefab,
                                std::vector<Ref<ShopTabElement>>& pool);

class ChoiseTabShopBox : public ShrinkingBox, public KeptPopup<ChoiseTabShopBox, PopupPath::CHOISE_TAB_SHOP_BOX> {
 public:
  std::vector<Ref<TabViewShop>> tabShops;
  Ref<VipDetail> vipDetail;                       // the VIP strip
  Ref<SupplyPackController> dailyDearController;  // the daily deal's pack, the first of its tab; none without one
  Optional<InappPanel> inappPanel;                // the page of the tab Crystal
  Optional<SaleTab> saleTab;                      // the page of the tab SaleTab
  Optional<SubGiftTab> subGiftTab;                // the page of the tab SubscriptionGiftPack
  Optional<ChestMainMenu> chestTab;               // the page of the tab Chest
  Optional<VideoTab> videoTab;                    // the page of the tab VideoTab
  TypeTabShop tabStartOpen = TypeTabShop::SaleTab;
  Ref<Node> parentElements;
  TemplateOf<ShopTabElement> elementPrefab;
  std::vector<Ref<ShopTabElement>> poolList;
  TypeTabShop currentTab = TypeTabShop::SaleTab;
  bool isInited = false;

  static Ref<ChoiseTabShopBox> Setup();
  void Init();
  void InitState(TypeTabShop typeTabOpen);
  void ShowTab(TypeTabShop typeTab);
  using BaseBox::Show;
  void Show(TypeTabShop typeTab);
  Ref<ShopTabElement> GetElement() { return TakeShopRow(parentElements, elementPrefab, poolList); }
  void SetUpNotiShopGame() {}
  /// The daily deal's pack lets go of its popup, so that the next showing binds it afresh.
  void ForgetDailyDeal();

 protected:
  void OnStart() override;
  void ActionDoOff() override;
};

/// The home screen's shop page.
class ShopTabHome : public ChoiseTabShopBox {
 public:
  void OnLeftShopTab();
};
