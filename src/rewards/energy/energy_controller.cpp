/*
 * Charges for starting a level and refills energy over time. The regeneration counter reports
 * finished units to OnRegenDone, energy and VIP events switch the stored IsCounter flag through
 * UpdateStateFuel, and a per-frame check posts the time left while that flag is set.
 */
#include "rewards/energy/energy_controller.h"

#include "core/events/event_dispatcher.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "core/root/root_parts.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "rewards/vip/vip_controller.h"

COMPONENT(EnergyController, Component);
COMPONENT(EnergyTimeController, Component, counter);

namespace {

// Zero or less means the tank is full or over its maximum. Subtracting in double keeps far-apart
// values from overflowing on the way.
int MissingEnergy() { return SaturatedInt(static_cast<double>(Wallet().GetEnergyMax()) - Wallet().GetEnergy()); }

}  // namespace

bool EnergyController::CanMinusEnergy() const { return !PellwickDataManager::CheckItemUnlimited(ItemType::Energy); }

bool EnergyController::EnoughEnergy(int energyNeed) const { return Wallet().GetEnergy() >= energyNeed; }

void EnergyController::StartGame(int energyNeed) {
  // In endless mode a ticket in hand pays first, before unlimited energy is even looked at, and no
  // energy is then taken.
  if (GameUtils::gameMode == GameMode::ENDLESS && Wallet().GetValueItem(ItemType::EndlessTicket) > 0) {
    Wallet().AddValueItem(ItemType::EndlessTicket, -1, "");
  } else if (CanMinusEnergy()) {
    Wallet().AddEnergy(-energyNeed);
  }
}

void EnergyTimeController::Init() {
  // The VIP bonus is in seconds and is read once, here. With a base of 5 minutes and a bonus of
  // 30, a unit would take 270 seconds.
  int seconds =
      PellwickDataManager::TIME_MINUTE_COUTDOWN_REGEN * 60 - static_cast<int>(VipController::IncreeEnegrySpeedUp.Get());
  counter->InitCounter("KEY_REGEN_ENERGY", TimeSpan::FromSeconds(seconds), {this, &EnergyTimeController::OnRegenDone});
  Every(NextFrame(), {this, &EnergyTimeController::ShowTimeCountDown});
}

// A VIP level that raises the maximum leaves a full tank below it, as spending does: the count starts then too.
void EnergyTimeController::InitState() {
  for (EventID id : {EventID::ENERGY_CHANGE, EventID::UP_LEVEL_VIP_DONE})
    EventDispatcher::RegisterListener(id, {this, &EnergyTimeController::UpdateStateFuel});
}

void EnergyTimeController::OnRegenDone(int amountRegen, bool) {
  // With 7 units due and 3 missing, 3 are added. The test for a full tank matters, since a
  // negative gap would win the minimum and take energy away.
  if (MissingEnergy() > 0) Wallet().AddEnergy(std::min(amountRegen, MissingEnergy()));
}

void EnergyTimeController::UpdateStateFuel() {
  bool isLow = MissingEnergy() > 0;
  // Only a change of state goes on. Spending again while already low must not restart the
  // countdown, or the next unit would keep moving away.
  if (isLow == IsCounter.Get()) return;
  IsCounter.Set(isLow);
  if (isLow) counter->ResetTimeSpan();
}

// Posted as the whole second shown turns over, by the calendar, so the counters step once a second however the frames
// come.
void EnergyTimeController::ShowTimeCountDown() {
  TimeSpan left = counter->DeltaTimeSpan();
  int64_t shown = left.ticks / TimeSpan::kTicksPerSecond;
  // The last value is replaced only when the first two tests pass. At 4.9 and 4.1 seconds left the
  // value is 4 both times, so one post goes out, and the next comes below 4.
  if (!IsCounter.Get() || left.ticks < 0 || std::exchange(shownSeconds_, shown) == shown) return;
  EventDispatcher::PostEvent(EventID::ENERGY_TIME_COUNTDOWN, left);
}
