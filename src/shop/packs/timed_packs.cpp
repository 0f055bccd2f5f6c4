/*
 * Sells the daily supply packs and the limited offers from popups that show a countdown. Drawing a
 * popup sets `timer` from the clock; each update then takes off the frame's time through the
 * shared `CountDown`, so the text is corrected against the clock only at the next draw. Supply
 * packs are bought as store products with `BuyCoin`, limited offers through `BuyProductNotInapp`.
 */
#include "shop/packs/timed_packs.h"

#include "core/constants/string_helper.h"
#include "core/events/event_dispatcher.h"
#include "core/root/game_controller.h"
#include "core/root/root_parts.h"
#include "core/text/localization.h"
#include "core/timing/time_manager.h"
#include "data/pellwick_data_manager.h"
#include "shop/inapp_controller.h"

COMPONENT(SupplyPackController, PackBase, idSupplyPack);
COMPONENT(SupplyPackView, BasePackView, timeCoolDownText, typePack);
COMPONENT(LimitedOffer1Controller, PackBase);
COMPONENT(LimitedOffer2Controller, PackBase);
COMPONENT(LimitedOffer3Controller, PackBase);
COMPONENT(LimitedOfferView, BasePackView, number, timeCoolDownText, namePackTxt);
COMPONENT(LimitedOffer1View, LimitedOfferView);
COMPONENT(LimitedOffer2View, LimitedOfferView);
COMPONENT(LimitedOffer3View, LimitedOfferView);

namespace {

std::string ProductOf(TypePack type) {
  const std::string* id = Grants().inAppdatabase->IDIAP_Packs.Find(type);
  return id ? *id : "";
}

/// Counts a popup's countdown down by a frame's time on the calendar and writes it, until it passes 0.
bool CountDown(float& timer, Ref<Text> text) {
  // Tested before the subtraction, so the frame that crosses zero still writes: 0.01 left and a
  // frame of 0.02 give -0.01, which is cut to 0 and shown. The next call returns false.
  if (timer < 0) return false;
  timer -= static_cast<float>(Clock::FrameSeconds());
  text->text = TimeManager::ShowTime(static_cast<int64_t>(timer));
  return true;
}

}  // namespace

bool SupplyPackController::IsItsProduct(const std::string& idBuySuccess) const {
  using enum TypePack;
  TypePack type = idSupplyPack == 2 ? SupplyPack3 : idSupplyPack == 3 ? SupplyPack4 : SupplyPack2;
  std::string expected = InfoPackInapp::FullID(ProductOf(type));
  Log::Info("supply pack {}: expects {}, got {}", idSupplyPack, expected, idBuySuccess);
  // The first test keeps a pack type without a product from matching a purchase.
  return !ProductOf(type).empty() && idBuySuccess == expected;
}

// Sets what stays the same between draws: the button, the price and the VIP points. `InitState`
// restarts the countdown alone.
void SupplyPackView::InitFirst(Ref<PackBase> pack) {
  BasePackView::InitFirst(pack);
  deltalTime = 0;
  std::string product = ProductOf(typePack);
  buyBtn->onClick.Clear();
  buyBtn->onClick.Add({this, [this, product] {
                         if (!IsClosing()) Grants().BuyCoin(product);
                       }});
  priceTxt->text = Grants().GetPrice(product);
  if (!vipPointTxt) return;
  // A product without a record shows 0 points.
  const InfoPackInapp* record = Grants().inAppdatabase->GetInfoIAP(product);
  vipPointTxt->text = StringHelper::StringColorHexan(std::to_string(record ? record->VipPoint : 0), "#FFF000") + " " +
                      Localization::Get("s_VipPoints");
}

void SupplyPackView::InitState() {
  BasePackView::InitState();
  if (!isInited) return;
  timeCoolDownText->text = "";
  remmingTime = timer = static_cast<float>(TimeManager::TimeLeftPassTheDay(Clock::Now()));
  isShowCoolDown = true;
}

void SupplyPackView::OnUpdate() {
  BasePackView::OnUpdate();
  // The result can be ignored: once the timer is below zero, further calls change nothing.
  if (isShowCoolDown) CountDown(timer, timeCoolDownText);
}

// Does not call the base handler; it closes the popup and has the shop's marks reloaded.
void SupplyPackView::OnBuySuccessHandle(const std::string&) {
  if (backObj) backObj->DoOff();
  EventDispatcher::PostEvent(EventID::RELOAD_NOTI_SHOP_GAME);
}

void SupplyPackView::ActionDoOff() {
  BasePackView::ActionDoOff();
  isShowCoolDown = false;
}

// Does not call the base's `InitState`, so the title, price and button are all set here.
void LimitedOfferView::InitState() {
  if (!isInited) return;
  // Keeps the array index below within its three entries: a `number` of 0 is treated as 1, and 7
  // as 3.
  int index = std::clamp(number, 1, 3);
  // Every offer's title takes 1 as its argument, whichever offer it is.
  namePackTxt->text = fmt::format(fmt::runtime(Localization::Get(fmt::format("s_LimiedOffer{}", index))), 1);
  DateTime start = PellwickDataManager::kLimitedOffers[index - 1].timeStart.Find().value_or(DateTime());
  DateTime end = start + TimeSpan::FromSeconds(PellwickDataManager::TimeLifeLimitedOffer);
  // Once its life is over, an offer's countdown does not run, and the timers keep their old values
  // unused.
  isShowCoolDown = Clock::Now() < end;
  if (isShowCoolDown) remmingTime = timer = static_cast<float>(TimeManager::CaculateTime(Clock::Now(), end));
  priceTxt->text = StringHelper::StringPretty(Grants().GetPriceProductNotInapp(fmt::format("limitedoffer{}", index)));
  buyBtn->onClick.Clear();
  buyBtn->onClick.Add({this, &LimitedOfferView::OnClickBuyNotInapp});
}

void LimitedOfferView::OnClickBuyNotInapp() {
  // The product comes from the controller's pack type, while the title, price and countdown come
  // from `number`, so both must be set for the same offer.
  if (controller && !IsClosing()) Grants().BuyProductNotInapp(ProductOf(controller->typePack));
}

void LimitedOfferView::OnUpdate() {
  // Drops the flag when the count has run out; the text keeps the last value written.
  if (isShowCoolDown && !CountDown(timer, timeCoolDownText)) isShowCoolDown = false;
}
