// The popups of the packs. Most are this base with a template of their own (resources/Mirel2x/Prefabs/Boxs/Packs/).
#pragma once

#include "core/popups/base_box.h"
#include "rewards/cells/element_recever_iap.h"

class InappController;
class PackBase;

/// A pack's popup: its contents, price, VIP points and the end-of-level crystal bonus; its buy button takes the pack.
class BasePackView : public ShrinkingBox {
 public:
  Ref<PackBase> controller;
  bool isInited = false;
  Action moreActionOff;  // each time that it starts to close
  Ref<Text> priceTxt;
  Ref<Button> buyBtn;
  Optional<Text> priceOriginSaleTxt, vipPointTxt, crystalBonusValue;
  Optional<Node> crystalBonusObj;
  Optional<Node> contentPool;  // the pack's contents, from its record
  Optional<TemplateOf<ElementReceverIAP>> rewardPrefab;
  Ref<InappController> iapController;
  bool isIAPInited = false;

  virtual void InitFirst(Ref<PackBase> pack);
  virtual void InitState();
  void Show() override;
  virtual void OnBuySuccessHandle(const std::string& idBuySuccess);
  void OnClickBuy();
  void AvtiveBonus(bool isActive, int value);

 protected:
  void OnStart() override;
  void ActionDoOff() override;
  void OnUpdate() override;
  void Validate(Validator& validator) const override;
  /// The struck-through price, while the pack's money product is on sale.
  void ShowPriceBeforeSale();
};

/// A crystal pack that shows its sale bonus.
class CrystalPackSaleView : public BasePackView {
 public:
  std::string productId;  // "crystal1" to "crystal3"
  Ref<Text> valuePackText;

  void Show() override;
};

class CrystalPack1View : public CrystalPackSaleView {};
class CrystalPack2View : public CrystalPackSaleView {};
class CrystalPack3View : public CrystalPackSaleView {};

// The popups that are their template and nothing more.
class CoinPackView : public BasePackView {};
class UsefulItemsPackView : public BasePackView {};
class NormalticketPackView : public BasePackView {};
class PremiumTicketPackView : public BasePackView {};
class SSEvolutionPackView : public BasePackView {};
class SSEvolutionPack1View : public BasePackView {};
class SSEvolutionPack2View : public BasePackView {};
class SSEvolutionPack3View : public BasePackView {};
class SSEvolutionPack4View : public BasePackView {};
class SSEvolutionPack5View : public BasePackView {};
class WSEvolutionPackView : public BasePackView {};
class WSEvolutionPack1View : public BasePackView {};
class WSEvolutionPack2View : public BasePackView {};
class WSEvolutionPack3View : public BasePackView {};
class WSEvolutionPack4View : public BasePackView {};
class WSEvolutionPack5View : public BasePackView {};
class Fantastic3PackView : public BasePackView {};
class DoubleCommandersPackView : public BasePackView {};
class SSImperialPackView : public BasePackView {};
class WingShipPackView1 : public BasePackView {};
class WingShipPackView2 : public BasePackView {};
class CrystalPackView : public BasePackView {};
class NoviceGiftPack1View : public BasePackView {};
/// Does nothing, and nothing opens it: the coin gift has no popup.
class CoinGiftSubscriptionPackView : public BasePackView {
 protected:
  void OnStart() override {}
  void OnUpdate() override {}
};
