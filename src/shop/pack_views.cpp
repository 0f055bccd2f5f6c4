/*
 * Fills a pack's popup and passes its buy button on. `InitFirst` hands over the controller once,
 * and `Show` then runs at each opening. Prices come from the controller, while VIP points,
 * contents and sale state come from the catalogue. A purchase goes out through the controller's
 * `Buy` and comes back through `OnBuySuccessHandle`, which closes the popup. The price may be read
 * before the shop service is ready, so `OnUpdate` reads it once more when it is.
 */
#include "shop/pack_views.h"
#include "core/root/root_parts.h"

#include "core/constants/string_helper.h"
#include "core/root/game_controller.h"
#include "core/text/localization.h"
#include "rewards/popups/reward_list_boxes.h"
#include "shop/inapp_controller.h"
#include "shop/pack_controller.h"

COMPONENT(BasePackView, ShrinkingBox, priceTxt, buyBtn, priceOriginSaleTxt, vipPointTxt, crystalBonusValue,
          crystalBonusObj, contentPool, rewardPrefab);
OPERATIONS(BasePackView, OnClickBuy);
COMPONENT(CrystalPackSaleView, BasePackView, productId, valuePackText);
COMPONENT(CrystalPack1View, CrystalPackSaleView);
COMPONENT(CrystalPack2View, CrystalPackSaleView);
COMPONENT(CrystalPack3View, CrystalPackSaleView);
COMPONENT(CoinPackView, BasePackView);
COMPONENT(UsefulItemsPackView, BasePackView);
COMPONENT(NormalticketPackView, BasePackView);
COMPONENT(PremiumTicketPackView, BasePackView);
COMPONENT(SSEvolutionPackView, BasePackView);
COMPONENT(SSEvolutionPack1View, BasePackView);
COMPONENT(SSEvolutionPack2View, BasePackView);
COMPONENT(SSEvolutionPack3View, BasePackView);
COMPONENT(SSEvolutionPack4View, BasePackView);
COMPONENT(SSEvolutionPack5View, BasePackView);
COMPONENT(WSEvolutionPackView, BasePackView);
COMPONENT(WSEvolutionPack1View, BasePackView);
COMPONENT(WSEvolutionPack2View, BasePackView);
COMPONENT(WSEvolutionPack3View, BasePackView);
COMPONENT(WSEvolutionPack4View, BasePackView);
COMPONENT(WSEvolutionPack5View, BasePackView);
COMPONENT(Fantastic3PackView, BasePackView);
COMPONENT(DoubleCommandersPackView, BasePackView);
COMPONENT(SSImperialPackView, BasePackView);
COMPONENT(WingShipPackView1, BasePackView);
COMPONENT(WingShipPackView2, BasePackView);
COMPONENT(CrystalPackView, BasePackView);
COMPONENT(NoviceGiftPack1View, BasePackView);
COMPONENT(CoinGiftSubscriptionPackView, BasePackView);

namespace {

/// The money product of a pack, or null.
const InfoPackInapp* MoneyProduct(TypePack type) {
  const std::string* id = Grants().inAppdatabase->IDIAP_Packs.Find(type);
  // Null both when the type has no product id and when `GetInfoIAP` finds nothing under it, so
  // callers need one test.
  return id ? Grants().inAppdatabase->GetInfoIAP(*id) : nullptr;
}

}  // namespace

void BasePackView::InitFirst(Ref<PackBase> pack) {
  controller = pack;
  // This and `controller` must be set before `InitState`, which leaves at once without the flag
  // and reads the controller without a test.
  isInited = true;
  InitState();
  const InfoPackInapp* product = MoneyProduct(pack->typePack);
  if (vipPointTxt) {
    if (!product) {
      vipPointTxt->text = "";
    } else if (product->isHasVipPoint) {
      vipPointTxt->text = "+" + StringHelper::StringColor(std::to_string(product->VipPoint), "yellow") + " " +
                          Localization::Get("s_VipPoints");
    }
  }
  if (contentPool && rewardPrefab) {
    // Looked up apart from the money product, so a pack that has none can still list its contents.
    if (const InfoPackInapp* shown = Grants().inAppdatabase->GetInfoPack(pack->typePack)) {
      ShowPackContents(*shown, false, contentPool, rewardPrefab);
    }
  }
}

void BasePackView::InitState() {
  // `OnStart` calls this as well, perhaps before `InitFirst` has given a controller.
  if (!isInited) return;
  if (!iapController) iapController = OnRoot<InappController>::Instance();
  // Remembers whether the service was ready when the price below was read; if not, `OnUpdate`
  // reads it again.
  isIAPInited = iapController->isInited;
  priceTxt->text = controller->GetPrice();
  ShowPriceBeforeSale();
  // `InitState` can run twice, from `InitFirst` and from `OnStart`. Without the clearing, one tap
  // would call `OnClickBuy` twice.
  buyBtn->onClick.Clear();
  buyBtn->onClick.Add({this, &BasePackView::OnClickBuy});
}

void BasePackView::ShowPriceBeforeSale() {
  if (!priceOriginSaleTxt) return;
  // Hidden first, so that a later run with no sale does not leave the old price standing.
  priceOriginSaleTxt->SetActive(false);
  const InfoPackInapp* product = MoneyProduct(controller->typePack);
  if (product && product->haveSale) {
    priceOriginSaleTxt->SetActive(true);
    priceOriginSaleTxt->text = controller->GetPriceOriginHaveSale();
  }
}

void BasePackView::Show() {
  ShrinkingBox::Show();
  if (!Root().isCrystalBonusEndGame) return AvtiveBonus(false, 0);
  AvtiveBonus(true, Root().crystalBonus);
  // The flag stays up while the popup is open and falls as it closes; otherwise the next pack
  // opened would show the bonus too.
  if (backObj) backObj->lateActionDoOff = {this, [] { Root().isCrystalBonusEndGame = false; }};
}

void BasePackView::OnBuySuccessHandle(const std::string&) {
  // The pack can be bought while its popup is hidden, and then there is nothing to close.
  if (IsActive() && backObj) backObj->DoOff();
}

void BasePackView::OnClickBuy() {
  // A second tap while it closes would take the pack again.
  if (controller && !IsClosing()) controller->Buy();
}

void BasePackView::AvtiveBonus(bool isActive, int value) {
  if (!crystalBonusObj) return;
  crystalBonusObj->SetActive(isActive);
  if (isActive && crystalBonusValue) {
    // The translated text is itself the format string, known only at run time, hence
    // `fmt::runtime`. A translation with a malformed placeholder throws here instead of failing to
    // compile.
    crystalBonusValue->text = "+ " + fmt::format(fmt::runtime(Localization::Get("s_Bonus")), value);
  }
}

void BasePackView::OnStart() {
  InitState();
  ShrinkingBox::OnStart();
}

void BasePackView::ActionDoOff() {
  moreActionOff();
  ShrinkingBox::ActionDoOff();
}

void BasePackView::OnUpdate() {
  // Waits frame by frame for the service, then refreshes the price once; `isIAPInited` stops any
  // further work.
  if (!controller || isIAPInited || !iapController || !iapController->isInited) return;
  priceTxt->text = controller->GetPrice();
  isIAPInited = true;
}

void BasePackView::Validate(Validator& validator) const {
  // Both or neither: with only one of them, `InitFirst` would skip the contents without a word.
  validator.Require(bool(contentPool) == bool(rewardPrefab), "needs both a content list and its cell");
}

void CrystalPackSaleView::Show() {
  BasePackView::Show();
  for (const InfoPackInapp& pack : Grants().inAppdatabase->InappList) {
    if (!pack.isPackCrystalOnly || pack.inappID != productId) continue;
    if (pack.IsSale() && !pack.items.empty()) {
      int amount = pack.items.front().amount;
      // Dividing by 100.0 keeps the fraction until the cast cuts it off: 25 percent of 990 is
      // 247.5, shown as 247.
      int bonus = static_cast<int>(pack.percentBonusSale / 100.0 * amount);
      valuePackText->text = fmt::format("{}+<color=yellow>{}</color>  ", StringHelper::StringPretty(amount),
                                        StringHelper::StringPretty(bonus));
    }
    // The first record with the id settles it, on sale or not.
    return;
  }
}
