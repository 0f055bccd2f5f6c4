/*
 * Handles purchases of the starter, beginner and premium packs and draws their popups. The
 * controllers record a purchase in shared stored state, a counter for the beginner pack and a flag
 * for premium, before they pass it on and post their events; the popups read that state back.
 * Premium has two separate coroutines: the controller's wait really ends it, while the popup's
 * count just keeps the remaining time on screen.
 */
#include "shop/packs/starter_packs.h"

#include "core/events/event_dispatcher.h"
#include "core/popups/home_screen.h"
#include "core/root/game_controller.h"
#include "core/root/root_parts.h"
#include "core/timing/time_manager.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "shop/inapp_controller.h"

COMPONENT(StarterPackController, PackBase);
COMPONENT(BeginnerPackController, PackBase);
COMPONENT(PreniumPackController, PackBase);
COMPONENT(StarterPackView, BasePackView);
COMPONENT(BeginnerPackView, BasePackView, numTurnTxt);
COMPONENT(PreniumPackBox, BasePackView, remmingTime_Txt);

namespace {

// Null when the database has no product for the type. The id is the short form; purchases report
// the one that `InfoPackInapp::FullID` builds.
const std::string* ProductOf(TypePack type) { return Grants().inAppdatabase->IDIAP_Packs.Find(type); }

// Shared by the controller's wait and the popup's count, so both aim at the same moment.
DateTime PremiumEnd(DateTime start) { return start + TimeSpan::FromDays(PellwickDataManager::PRENIUM_TOTAL_DAY); }

}  // namespace

bool StarterPackController::IsItsProduct(const std::string& idBuySuccess) const {
  using enum TypePack;
  for (TypePack stage : {StarterPack, StarterPackSale2, StarterPackSale3}) {
    const std::string* id = ProductOf(stage);
    if (id && idBuySuccess == InfoPackInapp::FullID(*id)) return true;
  }
  return false;
}

void BeginnerPackController::OnBuySuccessHandle(const std::string& idBuySuccess) {
  // Counted first, so that what runs from the base handler or the event reads the new number.
  UserProfile::NumTurnBougthBeginnerPack.Add(1);
  PackBase::OnBuySuccessHandle(idBuySuccess);
  EventDispatcher::PostEvent(EventID::BEGINNER_PACK_BOUTH);
}

void PreniumPackController::Init() {
  PackBase::Init();
  // The wait lives no longer than the running game, so it is begun again here from the stored
  // start.
  if (PellwickDataManager::HasPrenium()) CoolDownEnd();
}

void PreniumPackController::OnBuySuccessHandle(const std::string& idBuySuccess) {
  PellwickDataManager::SetHasPrenium(true);
  CoolDownEnd();
  PackBase::OnBuySuccessHandle(idBuySuccess);
  EventDispatcher::PostEvent(EventID::PREIUM_PACK_BOUTH);
}

void PreniumPackController::CoolDownEnd() {
  std::optional<DateTime> start = PellwickDataManager::PremiumStart();
  // Without a stored start no new wait begins, and one already running is left alone.
  if (!start) return;
  wait_.Stop();
  wait_ = Start(WaitForEnd(PremiumEnd(*start)));
}

Routine PreniumPackController::WaitForEnd(DateTime end) {
  // Compares the clock with a fixed end instead of counting frames, so time spent outside the game
  // counts too. If the end passed in the meantime, premium ends as soon as this runs.
  co_await Until([end] { return Clock::Now() >= end; });
  // The flag and the start are cleared before the event and the refresh, so both find premium
  // already over.
  PellwickDataManager::SetHasPrenium(false);
  PellwickDataManager::ResetPremium();
  EventDispatcher::PostEvent(EventID::ENERGY_CHANGE);
  Ref home = HomeScreen::instance;
  if (Root().currentScene == ScenesGame::MainHome && home) home->RefreshPacks();
}

void StarterPackView::InitState() {
  BasePackView::InitState();
  if (!isInited) return;
  const std::string* id = ProductOf(TypePack::StarterPack);
  std::string product = id ? *id : "";
  priceTxt->text = Grants().GetPrice(product);
  // Replaces the handlers left by an earlier draw, so that one tap starts one purchase. The new
  // handler keeps its own copy of the product id.
  buyBtn->onClick.Clear();
  buyBtn->onClick.Add({this, [this, product] {
                         if (!IsClosing()) Grants().BuyCoin(product);
                       }});
}

void BeginnerPackView::ShowTurnsLeft() {
  int most = BeginnerPackController::kMostTaken;
  // Shows "3/3" before the first purchase and "2/3" after it.
  numTurnTxt->text = fmt::format("{}/{}", most - UserProfile::NumTurnBougthBeginnerPack.Get(), most);
}

void BeginnerPackView::InitState() {
  BasePackView::InitState();
  if (isInited) ShowTurnsLeft();
}

// Relies on the controller having added this purchase to the counter already. The last permitted
// one also closes the popup, as nothing is left to sell.
void BeginnerPackView::OnBuySuccessHandle(const std::string&) {
  if (!IsActive()) return;
  ShowTurnsLeft();
  if (UserProfile::NumTurnBougthBeginnerPack.Get() >= BeginnerPackController::kMostTaken && backObj) {
    backObj->DoOff();
  }
}

void PreniumPackBox::InitState() {
  if (!isInited) return;
  bool has = PellwickDataManager::HasPrenium();
  remmingTime_Txt->SetActive(has);
  buyBtn->SetActive(!has);
  // The base draws the popup for sale; while premium lasts it is skipped, since the buy button is
  // hidden.
  if (!has) return BasePackView::InitState();
  if (std::optional<DateTime> start = PellwickDataManager::PremiumStart()) {
    // One second is added, so with 59 left the count starts from 60.
    int64_t remaining = TimeManager::CaculateTime(Clock::Now(), PremiumEnd(*start)) + 1;
    remmingTimeToEnd = static_cast<float>(remaining);
    remmingTime_Txt->text = TimeManager::ShowTime(remaining);
    isCoolDown = true;
  }
  KeepCounting();
}

void PreniumPackBox::OnEnable() {
  BasePackView::OnEnable();
  KeepCounting();
}

void PreniumPackBox::KeepCounting() {
  // Stops the earlier count first, because both `InitState` and `OnEnable` come here and two
  // counts would write the same text.
  counting_.Stop();
  if (isCoolDown) counting_ = Start(CountDown());
}

// Then it looks again, and offers premium if it has ended; either way it counts no more.
Routine PreniumPackBox::CountDown() {
  co_await TimeManager::CountDownText(remmingTimeToEnd, timer, remmingTime_Txt);
  // Must precede the two lines below: it can set `isCoolDown` and start a new count, and they undo
  // both. With the flag down, a later `OnEnable` starts nothing.
  InitState();
  isCoolDown = false;
  counting_.Stop();  // the count that InitState began
}
