// The shop's sale tab: limited offers counting down to their end, rows that reset by the day, week or month, and
// rows that go once they are bought out.
#pragma once

#include "shop/tabs/sub_gift_tab_element.h"

class SaleTab;

class SaleTabTabElement : public SubGiftTabElement {
 public:
  Ref<Text> namePack;
  Ref<Image> iconPack;
  bool isShowCoolDown = false;
  float timeLeftCoolDown = 0;  // seconds
  Optional<Text> coolDownTxt;
  Ref<Button> buttonBuyDiamod;  // for crystals or coins
  Ref<Text> priceDiamodTxt;
  Ref<Node> originPriceMoney;
  Ref<Text> originPriceMoneyTxt;
  Ref<Node> originPriceDiamod;
  Ref<Text> originPriceDiamodTxt;
  Ref<SaleTab> controller;

  void InitState(const ShopGameElementData* data) override;
  void BuyNow() override;

 private:
  void OnUpdate() override;
  bool IsLimitedOffer() const;
};

class SaleTab : public Component {
 public:
  Ref<Node> parentElements;  // its first child is the tab's header
  TemplateOf<SaleTabTabElement> elementPrefab;
  std::vector<Ref<SaleTabTabElement>> poolList;

  void Init();
  /// A hidden row of the pool, still hidden, or a new one.
  Ref<SaleTabTabElement> GetElement();
};
