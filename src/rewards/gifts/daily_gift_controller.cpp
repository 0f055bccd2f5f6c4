/*
 * Runs the daily login cycle from three stored things: the index of the last claimed day, a
 * claimed flag per day, and the time of the last claim. TodayReward derives today's place from
 * them, IsNewReward checks its flag, and Claim updates all three before granting the prize and
 * telling the rest of the game. VIP multipliers come from the VIP table and apply to coin and item
 * days, not to event days.
 */
#include "rewards/gifts/daily_gift_controller.h"

#include "core/events/event_dispatcher.h"
#include "core/events/game_event.h"
#include "core/popups/confirm_box.h"
#include "core/root/context.h"
#include "core/root/game_controller.h"
#include "core/text/localization.h"
#include "core/timing/time_manager.h"
#include "data/data_contants.h"
#include "data/data_manager.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "rewards/gifts/daily_gift_panel.h"
#include "rewards/gifts/gift.h"
#include "rewards/vip/vip_controller.h"
#include "services/analytics.h"

FIELDS(DailyLogin, dailyLoginType, itemNum, additionItem, eventID, itemSprite, eventDesc, highLight);
ASSET(DailyLoginDatabase, Asset, prizeList);
COMPONENT(DailyGiftController, Component, database);

namespace {

using Type = DailyLogin::DailyLoginType;

constexpr int kShipOfEvent1 = 3, kShipOfEvent2 = 9, kCoinsOfEvent2 = 150'000;

DateTime Yesterday() { return Clock::Now() - TimeSpan::FromDays(1); }

void GrantEvent(const DailyLogin& day) {
  Ref ship = day.EventShip();
  if (!ship) return;
  // A ship not yet owned is unlocked and nothing else is paid. Coins are for those who have it
  // already.
  if (!ship->checkBuy()) return ship->UnLockShip();
  Wallet().AddValueItem(ItemType::Coin, day.EventCoins(), StringHelper::ACTION_EARN_DAILY_LOGIN);
  if (day.eventID != 1) return;
  Context::Confirm()->AddMessageYes(Localization::Get("s_Information"),
                                    Localization::Format("s_YouHaveReceivedCoins", day.EventCoins()), nullptr, "Yes");
}

void Grant(const DailyLogin& day, int dayIndex) {
  if (day.dailyLoginType == Type::Event) return GrantEvent(day);
  bool isCoin = day.dailyLoginType == Type::Coin;
  ItemType kind = isCoin ? ItemType::Coin : day.additionItem;
  if (kind == ItemType::None) return;

  double times = 1;
  // The multiplier counts only from its VIP level on. Coins take it with its fraction, items only
  // its whole part: at 1.5, 1000 coins become 1500 but 3 items stay 3.
  if (auto more = DayMultiplier::Of(dayIndex); more && VipController::LevelVip.Get() >= more->levelVip) {
    times = isCoin ? more->times : std::trunc(more->times);
  }
  // Here a random ship is always a premium one.
  Gift gift = kind == ItemType::RandomShipCard ? Gift{ItemType::CardShip, PellwickDataManager::RandomShipPremium()}
                                               : Gift::Draw(kind, day.eventID);
  // The product is a double and is brought into int range here, so a large prize cannot overflow.
  gift.Grant(SaturatedInt(times * day.itemNum), StringHelper::ACTION_EARN_DAILY_LOGIN);
}

}  // namespace

Ref<InfinityItemData> DailyLogin::EventShip() const {
  if (dailyLoginType != Type::Event || (eventID != 1 && eventID != 2)) return nullptr;
  return Tables().dataShips->FindShip(eventID == 1 ? kShipOfEvent1 : kShipOfEvent2);
}

// Call this only after EventShip() has returned a ship, because event 1 reads its coins from that
// ship.
int DailyLogin::EventCoins() const { return eventID == 1 ? EventShip()->valueCoin : kCoinsOfEvent2; }

void DailyLogin::Validate(Validator& validator) const {
  if (dailyLoginType == Type::Event) Localization::RequireKey(validator, eventDesc);
}

void DailyLoginDatabase::Validate(Validator& validator) const { validator.Require(!prizeList.empty(), "needs a day"); }

std::optional<DayMultiplier> DayMultiplier::Of(int dayIndex) {
  std::optional<DayMultiplier> found;
  int level = 0;
  for (const VipDataModle& rung : OnRoot<VipController>::Instance()->vipData->data) {
    ++level;
    for (const VipBenefit& benefit : rung.benefits) {
      // The table counts days from 1, so index 6 matches day 7. Levels are walked upwards and a
      // later match replaces an earlier one: if levels 3 and 5 both name the day, level 5's entry
      // is returned.
      if (benefit.MultiplyReward != 0 && benefit.DayMutiply == dayIndex + 1) found = {benefit.MultiplyReward, level};
    }
  }
  return found;
}

bool DailyGiftController::IsNewDay() {
  return TimeManager::IsPassTheDay(LWDataManager::ReadTimestamp(Yesterday()), Clock::Now());
}

int DailyGiftController::TodayReward() {
  // The new-day test adds 0 or 1. With index 2 claimed, the answer stays 2 for the rest of that
  // day and is 3 on the next. The sum is 64-bit, so a stored index at the int limit cannot wrap.
  int64_t today = int64_t{LWDataManager::LastDayRewardIndex.Get()} + IsNewDay();
  if (today >= 0 && today < std::ssize(database->prizeList)) return static_cast<int>(today);
  // Reached when the cycle has run out, as index 7 does in a list of 7, or when the stored index
  // does not fit the list. So a mere query can write to storage.
  ResetDay();
  return 0;
}

void DailyGiftController::ResetDay() {
  // Without clearing the flags, the first day of the new cycle would still read as claimed.
  for (int day = 0; day < std::ssize(database->prizeList); ++day) LWDataManager::SetGetRewarded(day, false);
  LWDataManager::LastDayRewardIndex.Set(-1);
  // Index -1 with yesterday's stamp makes today a new day, so the next query gives -1 + 1 = 0.
  LWDataManager::WriteTimestamp(Yesterday());
}

bool DailyGiftController::IsNewReward() { return !LWDataManager::IsGetRewarded(TodayReward()); }

void DailyGiftController::Show() { DailyGiftPanel::Setup()->InitState(this); }

bool DailyGiftController::Claim() {
  if (!IsNewReward()) return false;
  // Taken before the writes below, as it depends on both the index and the stamp. Asked between
  // them, it could already answer with tomorrow's place. Once all are written, it gives this same
  // index again.
  int today = TodayReward();
  LWDataManager::LastDayRewardIndex.Set(today);
  LWDataManager::SetGetRewarded(today, true);
  LWDataManager::WriteTimestamp(Clock::Now());
  Analytics::LogDailyLogin(today + 1);
  Grant(database->prizeList[today], today);

  GameUtils::RaiseMessage(GameEvent::OnIAPSucsses());
  onClaimed();
  EventDispatcher::PostEvent(EventID::INIT_STATE_QUEST);
  EventDispatcher::PostEvent(EventID::CHECK_NOTI_TAB_HOME);
  return true;
}
