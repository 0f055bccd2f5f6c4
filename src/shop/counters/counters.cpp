/*
 * Fills the counters of the top bar from the stored amounts and reads those amounts afresh
 * whenever an event or message reports a change. The bar's owner calls `InitControllerValue`,
 * which subscribes the coin, crystal and energy counters, while the medal counter initialises
 * itself on creation. Coins and crystals share `BalanceGUI::Show`, which rolls the number or
 * writes it at once; the energy counter writes its texts directly and takes its countdown from
 * posted events. A tap reaches `OnClick`, which each kind of counter answers with its own place to
 * get more.
 */
#include "shop/counters/counters.h"

#include "core/events/event_dispatcher.h"
#include "core/events/game_event.h"
#include "core/events/home_messages.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "core/text/localization.h"
#include "core/timing/time_manager.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "rewards/energy/energy_controller.h"
#include "rewards/vip/vip_controller.h"
#include "shop/boxes/enegry_box.h"
#include "shop/shop_game_controller.h"

COMPONENT(CounterGUI, Component, canClickIAP, plusObj);
COMPONENT(BalanceGUI, CounterGUI);
COMPONENT(CoinButtonGUI, BalanceGUI, coinText);
COMPONENT(HearthButtonGUI, BalanceGUI, hearthText, hearthItem);
COMPONENT(RegenButtonGUI, CounterGUI, regenText, timeNextEnergyText, timeFullEnergyText, countdowns, iconInfinity);
COMPONENT(MedalButtonGUI, CounterGUI, amountText);
COMPONENT(TopPanelViewer, Component, inAppButton, inAppLiveButton, medalButton, coinButtonGUI, hearthButtonGUI,
          regenButtonGUI);

namespace {

namespace Data = PellwickDataManager;
using StringHelper::StringPretty;

constexpr float kRollTime = 1;  // real seconds

// Subtracts as `double`, so the difference cannot overflow an `int`. It is negative when the
// energy stands above its maximum, so callers test against 0 rather than for equality.
int MissingEnergy() { return SaturatedInt(static_cast<double>(Data::RegenMax()) - Data::RegenCurrent.Get()); }
bool IsEnergyUnlimited() { return Data::HasPrenium() || Data::CheckItemUnlimited(ItemType::Energy); }

std::string Countdown(std::string_view key, TimeSpan span) {
  auto [hours, minutes, seconds] = TimeManager::CountdownFields(span);
  return Localization::Format(key, hours, minutes, seconds);
}

}  // namespace

void CounterGUI::Init() {
  Ref button = Get<Button>();
  if (!canClickIAP) {
    if (plusObj) plusObj->SetActive(false);
    if (button) button->Remove();
  } else if (Action click{this, &CounterGUI::OnClick}; !button->onClick.Contains(click)) {
    // Added only when absent, so that a repeated `Init` does not make one tap call `OnClick`
    // twice.
    button->onClick.Add(click);
  }
}

void CounterGUI::SetInteractable(bool interactable) {
  if (Ref button = Get<Button>()) button->interactable = interactable;
}

void CounterGUI::ActivePlusButton(bool active) {
  SetInteractable(active);
  // `canClickIAP` keeps the plus of a display-only counter hidden even when a closing panel asks
  // for it back.
  if (plusObj) plusObj->SetActive(active && canClickIAP);
}

void BalanceGUI::Init() {
  CounterGUI::Init();
  Show(false);
  // The baseline for `OnIAPSucssesEvent`; without it the first purchase would be compared with 0.
  remeberValue_ = Balance();
  EventDispatcher::RegisterListener(EventID::INTERACT_FALSE_BTN_INAPP, {this, [this] { SetInteractable(false); }});
  EventDispatcher::RegisterListener(EventID::INTERACT_TRUE_BTN_INAPP, {this, [this] { SetInteractable(true); }});
  EventDispatcher::RegisterListener(EventID::IAP_PANEL_OPEN, {this, [this] { ActivePlusButton(false); }});
  EventDispatcher::RegisterListener(EventID::IAP_PANEL_CLOSE, {this, [this] { ActivePlusButton(true); }});
  GameUtils::AddHandler<GameEvent::OnIAPSucsses>({this, &BalanceGUI::OnIAPSucssesEvent});
}

void BalanceGUI::Show(bool isEffect) {
  // A roll still running would overwrite the new text on its next step, so it is stopped first.
  KillTweens(Label());
  if (!isEffect || !IsActive()) {
    Label()->text = StringPretty(Balance());
    return;
  }
  // Rolled as a fraction, as a float cannot hold a large balance exactly.
  auto write = [this, from = static_cast<double>(valueCache_), to = Balance()](float done) {
    // Noting each step lets an interrupted roll go on from the number on screen: stopped at 250 on
    // its way to 300, with a new balance of 400, the next one runs from 250 to 400.
    valueCache_ = SaturatedInt(std::round(std::lerp(from, to, done)));
    Label()->text = StringPretty(valueCache_);
  };
  TweenValue<float>(Label(), [] { return 0.f; }, write, 1, kRollTime).SetEase(Ease::OutExpo).RealTime();
}

// Stores the present balance and compares the one it replaces. With 100 remembered and 600 now,
// the counter rolls; a purchase that leaves this balance alone just rewrites the number.
void BalanceGUI::OnIAPSucssesEvent() { Show(std::exchange(remeberValue_, Balance()) != Balance()); }

void CoinButtonGUI::Init() {
  BalanceGUI::Init();
  GameUtils::AddHandler<HomeMessages::GoldMessage>({this, [this] { UpdateGold(true); }});
  EventDispatcher::RegisterListener(EventID::EVENT_HACK_COIN, {this, [this] { UpdateGold(true); }});
}

int CoinButtonGUI::Balance() const { return Data::Coin.Get(); }

void CoinButtonGUI::OnClick() { ShopGameController::OpenCoins(); }

void HearthButtonGUI::Init() {
  BalanceGUI::Init();
  for (EventID id : {EventID::DIAMOD_CHANGE, EventID::EVENT_HACK_DIAMOD}) {
    EventDispatcher::RegisterListener(id, {this, [this] { UpdateHeart(true); }});
  }
}

int HearthButtonGUI::Balance() const { return hearthItem->Amount(); }

void HearthButtonGUI::OnClick() { GameController::instance->OpenShop(TypeTabShop::Crystal); }

void RegenButtonGUI::Init() {
  CounterGUI::Init();
  UpdateRegen();
  for (EventID id : {EventID::PREIUM_PACK_BOUTH, EventID::ENERGY_CHANGE, EventID::EVENT_HACK_CURRENT_ENEGRY,
                     EventID::UP_LEVEL_VIP_DONE}) {
    EventDispatcher::RegisterListener(id, {this, &RegenButtonGUI::UpdateRegen});
  }
  // The posted value must be a `TimeSpan`, the time to the next unit of energy: `std::any_cast`
  // throws on another type.
  auto showTimes = [this](const std::any& toNext) {
    ShowTimeNext(std::any_cast<TimeSpan>(toNext));
    ShowTimeFullEnergy(std::any_cast<TimeSpan>(toNext));
  };
  EventDispatcher::RegisterListener(EventID::ENERGY_TIME_COUNTDOWN, {this, showTimes});
}

void RegenButtonGUI::OnClick() { EnegryBox::Open(); }

void RegenButtonGUI::UpdateRegen() {
  if (!GameController::instance) return;  // `Init` comes later
  bool unlimited = IsEnergyUnlimited();
  if (iconInfinity) iconInfinity->SetActive(unlimited);
  regenText->SetActive(!unlimited);
  regenText->text = StringPretty(Data::RegenCurrent.Get()) + "/" + StringPretty(Data::RegenMax());
  countdowns->SetActive(!unlimited && MissingEnergy() > 0);
  // At once, rather than when the next whole second is posted.
  Ref clock = GameController::instance->enegryTimeController;
  // Relies on `countdowns` having just been switched above, so full or unlimited energy ends here.
  if (!countdowns->IsActiveSelf() || !clock || !clock->counter) return;
  if (TimeSpan left = clock->counter->DeltaTimeSpan(); left.ticks >= 0) {
    ShowTimeNext(left);
    ShowTimeFullEnergy(left);
  }
}

void RegenButtonGUI::ShowTimeNext(TimeSpan toNext) { timeNextEnergyText->text = Countdown("s_EnergyNextIn", toNext); }

// The unit under way is already covered by `toNext`, so just the units after it take a full
// period, in seconds and shortened by the speed-up. With a period of 300 s, 4 units missing and
// 100 s to the next, the result is 100 + 300 * 3 = 1000 s.
void RegenButtonGUI::ShowTimeFullEnergy(TimeSpan toNext) {
  if (MissingEnergy() <= 0) return;
  double period = Data::TIME_MINUTE_COUTDOWN_REGEN * 60 - std::trunc(VipController::IncreeEnegrySpeedUp.Get());
  timeFullEnergyText->text =
      Countdown("s_EnergyFullIn", toNext + TimeSpan::FromSeconds(period * (MissingEnergy() - 1)));
}

void MedalButtonGUI::OnCreate() {
  SetActive(false);
  Init();
}

void MedalButtonGUI::OnEnable() {
  if (amountText) amountText->text = std::to_string(Data::Medal.Get());
}

// Waits for the first frame because a handler added before the scene empties the typed bus would
// be lost with it. `OnEnable` doubles as the handler, since it just rewrites the count.
void MedalButtonGUI::OnFirstFrame() {
  GameUtils::AddHandler<GameEvent::OnIAPSucsses>({this, &MedalButtonGUI::OnEnable});
}

void MedalButtonGUI::OnClick() {
  GameUtils::RaiseMessage(HomeMessages::InappMessage{HomeMessages::InappMessage::InappTab::ITEM});
}

// A bar may lack some of the counters, so each is checked before its `Init`.
void TopPanelViewer::InitControllerValue() {
  if (coinButtonGUI) coinButtonGUI->Init();
  if (hearthButtonGUI) hearthButtonGUI->Init();
  if (regenButtonGUI) regenButtonGUI->Init();
}

void TopPanelViewer::SetStatePanel(bool state) {
  for (Ref<Button> button : {inAppButton, inAppLiveButton, medalButton}) {
    if (button) button->interactable = state;
  }
}
