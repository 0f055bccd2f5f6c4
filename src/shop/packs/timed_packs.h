// Packs whose popups count down: the daily supply packs, to the end of the day, and the limited offers, to the end
// of their life. The limited offers are paid in crystals or coins by their own popups.
#pragma once

#include "shop/pack_controller.h"
#include "shop/pack_views.h"

/// Answers to the product of `SupplyPack2`, `SupplyPack3` or `SupplyPack4` (numbers 1 to 3; any other is 1).
class SupplyPackController : public PackBase {
 public:
  int idSupplyPack = 1;

 protected:
  bool IsItsProduct(const std::string& idBuySuccess) const override;
};

class SupplyPackView : public BasePackView {
 public:
  Ref<Text> timeCoolDownText;
  float remmingTime = 0, timer = 0;  // seconds left in the day
  bool isShowCoolDown = false;
  float deltalTime = 0;
  TypePack typePack = TypePack::SupplyPack2;  // whose product it sells

  void InitFirst(Ref<PackBase> pack) override;
  void InitState() override;
  void OnBuySuccessHandle(const std::string& idBuySuccess) override;

 protected:
  void OnUpdate() override;
  void ActionDoOff() override;
};

class LimitedOffer1Controller : public PackBase {};
class LimitedOffer2Controller : public PackBase {};
class LimitedOffer3Controller : public PackBase {};

/// Offer `number` (1 to 3): its countdown from the stored start of its life, and its price in crystals or coins.
class LimitedOfferView : public BasePackView {
 public:
  int number = 1;
  Ref<Text> timeCoolDownText;
  float remmingTime = 0, timer = 0;  // seconds of the offer's life left
  bool isShowCoolDown = false;
  Ref<Text> namePackTxt;

  void InitState() override;
  void OnClickBuyNotInapp();

 protected:
  void OnUpdate() override;
};

class LimitedOffer1View : public LimitedOfferView {};
class LimitedOffer2View : public LimitedOfferView {};
class LimitedOffer3View : public LimitedOfferView {};
