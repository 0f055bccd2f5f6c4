/*
 * Fills shop rows from the entries of the shop's data. A tab gives each row its entry through
 * Init, which also subscribes the row to events, and then has InitState draw it; InitState does
 * nothing until Init has run. A successful purchase comes back over the event dispatcher, redraws
 * the row through the same InitState, and then passes the news on to the rest of the shop.
 */
#include "shop/tabs/sub_gift_tab_element.h"

#include "core/constants/string_helper.h"
#include "core/events/event_dispatcher.h"
#include "core/root/game_controller.h"
#include "core/root/root_parts.h"
#include "core/text/localization.h"
#include "shop/inapp_controller.h"
#include "shop/offers/slot_sale_scene_controller.h"

COMPONENT(SubGiftTabElement, PackRow, purchasedObj, noifiObj, vipPointTxt, priceTxt, buttonBuy, buyNowButton,
          collectButton, purchasedDetailTxt, bestSellerObj);
COMPONENT(SubGiftTab, Component, element);

void SubGiftTabElement::Init(const ShopGameElementData* data) {
  dataElement = data;
  // The entry is replaced on every call, but the listeners go on once: laying the tab out again
  // must not make the row answer one purchase several times.
  if (std::exchange(isInited, true)) return;
  EventDispatcher::RegisterListener(
      EventID::BUY_PRODUCT_ON_SUCCESS_FUNC_CALLED,
      {this, [this](const std::any& id) { OnBuySuccess(std::any_cast<std::string>(id)); }});
  EventDispatcher::RegisterListener(EventID::RELOAD_NOTI_SHOP_GAME, {this, &SubGiftTabElement::CheckNoiti});
}

void SubGiftTabElement::BindButtons() {
  // InitState runs again after a purchase, so the old handlers go first; otherwise one tap would
  // call Buy once for each earlier drawing.
  buttonBuy->onClick.Clear();
  buttonBuy->onClick.Add({this, &SubGiftTabElement::Buy});
  if (buyNowButton) {
    buyNowButton->onClick.Clear();
    buyNowButton->onClick.Add({this, [this] { BuyNow(); }});
  }
}

std::string SubGiftTabElement::MoneyPrice() const {
  const std::string* starter = Grants().inAppdatabase->IDIAP_Packs.Find(TypePack::StarterPack);
  return starter && *starter == dataElement->inappID ? Grants().GetPriceSpecial(TypePack::StarterPack)
                                                     : Grants().GetPrice(dataElement->inappID);
}

bool SubGiftTabElement::Take(const ShopGameElementData* data) {
  if (!isInited || !data) return false;
  dataElement = data;
  // This only ever hides the row. Whoever wants it back must activate it before InitState, as
  // SubGiftTab::Init does.
  if (!data->IsInvailCondition()) {
    SetActive(false);
    return false;
  }
  isBuyOver = false;
  infoIAP = Grants().inAppdatabase->GetInfoProduct(data->inappID);
  return true;
}

void SubGiftTabElement::InitState(const ShopGameElementData* data) {
  if (!Take(data)) return;
  if (bestSellerObj) bestSellerObj->SetActive(data->isBestSeller);
  BindButtons();
  if (!infoIAP) return;
  if (infoIAP->isIAP()) {
    priceTxt->SetActive(true);
    priceTxt->text = MoneyPrice();
  }
  ResetWindow(data->typeLife, *infoIAP);
  ShowSoldOut(*purchasedObj, *purchasedDetailTxt);
  if (infoIAP->isHasVipPoint) {
    vipPointTxt->text = "+" + StringHelper::StringColor(StringHelper::StringPretty(infoIAP->VipPoint), "yellow") + " " +
                        Localization::Get("s_VipPoints");
  }
  CheckNoiti();
  if (collectButton) ShowCollect(*collectButton);
}

void SubGiftTabElement::CheckNoiti() {
  if (dataElement && noifiObj) noifiObj->SetActive(dataElement->IsHasNotifi());
}

void SubGiftTabElement::OnBuySuccess(const std::string& inappID) {
  // Every subscribed row hears of every purchase, so the ID has to match before anything is
  // redrawn or announced.
  if (!IsOwnPurchase(inappID)) return;
  InitState(dataElement);
  OnRoot<SlotSaleSceneController>::Instance()->InitLimitedOffer();
  EventDispatcher::PostEvent(EventID::RELOAD_SHOP_GAME);
  EventDispatcher::PostEvent(EventID::CHECK_NOTI_TAB_HOME);
}

void SubGiftTab::Init() {
  Ref data = OnRoot<ShopGameController>::Instance()->GetDataTabShop(TypeTabShop::SubscriptionGiftPack);
  if (!data) return;
  for (size_t i = 0; i < element.size(); ++i) {
    // A row beyond the data, as from a shorter list, has nothing to sell.
    if (i >= data->datas.size()) {
      element[i]->SetActive(false);
      continue;
    }
    // Activation comes first so that InitState has the last word and can hide a pack that is not
    // on offer.
    element[i]->SetActive(true);
    element[i]->Init(&data->datas[i]);
    element[i]->InitState(&data->datas[i]);
  }
}
