// A shop row that offers one pack with its price, purchase limit, VIP points and collect button, and the gift packs'
// tab, which lays out one such row for each of its packs. The sale tab's rows build on it.
#pragma once

#include "shop/tabs/pack_row.h"

class SubGiftTabElement : public PackRow {
 public:
  Ref<Node> purchasedObj;
  Optional<Node> noifiObj;
  Ref<Text> vipPointTxt;
  Ref<Text> priceTxt;  // of a money pack
  Ref<Button> buttonBuy;
  Optional<Button> buyNowButton;
  Optional<Button> collectButton;
  Ref<Text> purchasedDetailTxt;
  Optional<Node> bestSellerObj;
  bool isInited = false;  // its listeners are on the bus

  void Init(const ShopGameElementData* data);
  virtual void InitState(const ShopGameElementData* data);
  void CheckNoiti();
  void OnBuySuccess(const std::string& inappID);

 protected:
  /// Takes the pack to show: false, with nothing shown, until the row listens or while the pack is not on offer.
  bool Take(const ShopGameElementData* data);
  /// Binds the buy buttons to this row.
  void BindButtons();
  /// The price text of a money pack: the starter pack's at its stage, any other's plain.
  std::string MoneyPrice() const;
};

/// The gift packs' tab: a row laid out for each row of the tab's data, in order.
class SubGiftTab : public Component {
 public:
  std::vector<Ref<SubGiftTabElement>> element;

  void Init();
};
