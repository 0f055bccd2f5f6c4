/*
 * Fills the sale tab with pooled elements, one data row at a time, and runs their countdowns.
 * SaleTab::Init hides the old elements and refreshes the limited offers before it binds any row,
 * because InitState reads the offers' start times. An element whose countdown runs out asks its
 * controller to run Init again, which rebuilds the whole tab.
 */
#include "shop/tabs/sale_tab.h"

#include "core/constants/string_helper.h"
#include "core/root/game_controller.h"
#include "core/root/root_parts.h"
#include "core/text/localization.h"
#include "core/timing/time_manager.h"
#include "data/pellwick_data_manager.h"
#include "shop/inapp_controller.h"
#include "shop/offers/slot_sale_scene_controller.h"

COMPONENT(SaleTabTabElement, SubGiftTabElement, namePack, iconPack, coolDownTxt, buttonBuyDiamod, priceDiamodTxt,
          originPriceMoney, originPriceMoneyTxt, originPriceDiamod, originPriceDiamodTxt);
COMPONENT(SaleTab, Component, parentElements, elementPrefab);

namespace {

constexpr int64_t kWeek = 604800;  // seconds

}  // namespace

bool SaleTabTabElement::IsLimitedOffer() const {
  using enum TypePack;
  TypePack type = dataElement ? dataElement->typePack : None;
  return type == LimitedOffer1 || type == LimitedOffer2 || type == LimitedOffer3;
}

void SaleTabTabElement::InitState(const ShopGameElementData* data) {
  if (!Take(data)) return;
  if (coolDownTxt) coolDownTxt->SetActive(true);
  if (bestSellerObj) bestSellerObj->SetActive(data->isBestSeller);
  iconPack->sprite = data->icon;
  iconPack->SetNativeSize();
  namePack->text = Localization::Get(data->namePack);
  buttonBuy->SetActive(true);
  BindButtons();
  isShowCoolDown = false;
  if (!infoIAP) return;

  // A pooled element still shows the prices of its former row, so these are switched off before
  // the matching ones are switched on.
  originPriceMoney->SetActive(false);
  originPriceDiamod->SetActive(false);
  buttonBuyDiamod->SetActive(false);
  if (!infoIAP->isIAP()) {
    buttonBuy->SetActive(false);
    int price = Grants().GetPriceProductNotInapp(data->inappID);
    priceDiamodTxt->text = StringHelper::StringPretty(price);
    buttonBuyDiamod->SetActive(true);
    buttonBuyDiamod->onClick.Clear();
    buttonBuyDiamod->onClick.Add({this, &SubGiftTabElement::Buy});
    if (data->isSale) {
      originPriceDiamod->SetActive(true);
      // Here percentSale multiplies the current price to get the one before the sale: 2.5 on a
      // price of 99 is 247.5, cut to 247.
      originPriceDiamodTxt->text = StringHelper::StringPretty(static_cast<int>(data->percentSale * price));
    }
  } else {
    priceTxt->SetActive(true);
    priceTxt->text = MoneyPrice();
    if (data->isSale) {
      originPriceMoney->SetActive(true);
      originPriceMoneyTxt->text = Grants().GetPriceOriginSale(data->inappID);
    }
  }

  using enum TypeLifeSale;
  switch (data->typeLife) {
    case Daily:
    case Weekly:
    case Monthly:
      // Must precede the sold-out test below, or a count from a window that has passed would hide
      // the row.
      ResetWindow(data->typeLife, *infoIAP);
      break;
    case TimeLife:
      if (IsLimitedOffer()) {
        // Relies on the three LimitedOffer values being consecutive and in the order of
        // kLimitedOffers; LimitedOffer2 gives index 1.
        int index = static_cast<int>(data->typePack) - static_cast<int>(TypePack::LimitedOffer1);
        DateTime start = PellwickDataManager::kLimitedOffers[index].timeStart.Find().value_or(DateTime());
        DateTime end = start + TimeSpan::FromSeconds(data->timeLife);
        timeLeftCoolDown = static_cast<float>(TimeManager::CaculateTime(end, Clock::Now()));
        isShowCoolDown = true;
      }
      break;
    case DayOfWeek:
      isShowCoolDown = true;
      timeLeftCoolDown = static_cast<float>(TimeManager::TimeLeftPassTheDay(Clock::Now()));
      break;
    default:
      break;
  }

  bool hidden = false;
  // The limit follows typeBuy, while the countdown above follows typeLife, so the two can differ
  // within one row.
  if (data->typeBuy == Infinity) {
    hidden = data->typeLife == DayOfWeek && TimeManager::CaculateTime(infoIAP->LastTimeBought(), Clock::Now()) <= kWeek;
  } else if (data->typeBuy == OneTime) {
    hidden = infoIAP->IsBuyOver();
  } else {
    hidden = infoIAP->CurrentNumBuy() >= data->NumMaxBuy();
  }
  // An inactive element counts as free in GetElement, so the next data row in the same pass may
  // take this one over.
  if (hidden) SetActive(false);
  if (!isShowCoolDown && coolDownTxt) coolDownTxt->SetActive(false);
}

// Passes true, so a row with a popup opens it here as well, unlike PackRow::BuyNow, which goes
// straight to the purchase.
void SaleTabTabElement::BuyNow() {
  if (dataElement) dataElement->Buy(true);
}

void SaleTabTabElement::OnUpdate() {
  if (!isShowCoolDown || !coolDownTxt) return;
  timeLeftCoolDown -= static_cast<float>(Clock::FrameSeconds());
  // Zero is still shown; the rebuild starts once the time drops below it.
  if (timeLeftCoolDown >= 0) {
    coolDownTxt->text = TimeManager::ShowTime(static_cast<int64_t>(timeLeftCoolDown));
    return;
  }
  // Cleared before the rebuild, which may take this row again and start it afresh.
  isShowCoolDown = false;
  if (IsLimitedOffer()) GameController::instance->slotSaleSceneController->InitLimitedOffer();
  if (controller) controller->Init();
}

void SaleTab::Init() {
  Ref data = GameController::instance->shopGameController->GetDataTabShop(TypeTabShop::SaleTab);
  if (!data) return;
  bool isHeader = true;
  for (Ref child : parentElements->Children()) {
    // The exchange gives true for the first child only, so the header stays visible and the
    // children after it are hidden.
    if (!std::exchange(isHeader, false)) child->SetActive(false);
  }
  GameController::instance->slotSaleSceneController->InitLimitedOffer();
  for (const ShopGameElementData& row : data->datas) {
    Ref element = GetElement();
    element->SetActive(true);
    element->controller = this;
    // The element gets a pointer into the asset's rows, so those must stay in place while it is on
    // show.
    element->Init(&row);
    element->InitState(&row);
  }
}

Ref<SaleTabTabElement> SaleTab::GetElement() {
  for (Ref row : poolList) {
    if (!row->IsActiveSelf()) {
      // Moved to the end so that the order on screen follows the data rows, whatever order the
      // pool holds its elements in.
      row->SetSiblingIndex(parentElements->ChildCount());
      return row;
    }
  }
  Ref row = Instantiate(elementPrefab, {.parent = parentElements});
  // Handed out inactive like a reused element, so Init activates both in the same way.
  row->SetActive(false);
  poolList.push_back(row);
  return row;
}
