/*
 * Keeps the two weekly recharge events: one opens a reward for each calendar day with a purchase,
 * the other adds up the money spent towards milestones. `CountRecharge` hands a bought pack to
 * both controllers, which start a new week if the old one has ended, store the progress and post
 * an event so that the entries check their dots. The rows come from assets, while the player's
 * state lies in the store under keys built from row ids. `Claim` pays rewards out and shows them,
 * and `WeekCountdown` serves the pages that display the time left.
 */
#include "shop/events/recharge_events.h"

#include "core/constants/string_helper.h"
#include "core/events/event_dispatcher.h"
#include "core/root/game_controller.h"
#include "core/timing/time_manager.h"
#include "data/data_contants.h"
#include "data/info_pack_inapp.h"
#include "data/user_profile.h"
#include "rewards/gifts/gift.h"
#include "rewards/popups/reward_daily.h"

FIELDS(MissionDailyIap, lsReward);
FIELDS(DailyIap, id, day, nameMission, description, amountRequirement, mission, icon);
ASSET(RechargeDatabase, Asset);
ASSET(DailyIapDatabase, RechargeDatabase, questList);
FIELDS(MissionQuestInapp, nameMission, amountRequirement, lsReward);
FIELDS(QuestInapp, id, IAPID, description, mission, icon);
ASSET(QuestInappDatabase, RechargeDatabase, IAPID, questList);
COMPONENT(DailyIapController, Component, dailyIapDatabase);
COMPONENT(QuestInappController, Component, questInappDatabase);

namespace {

// Prefix `RECEIVEDAILYIAP_` and id 3 give `RECEIVEDAILYIAP_3`. Changing a row's id in the asset
// therefore cuts it off from what the player has stored.
std::string StoredKey(std::string_view prefix, int id) { return fmt::format("{}{}", prefix, id); }

/// A stored amount of money; garbage, or one below 0, reads as 0.
double StoredMoney(std::string_view key) {
  double amount = ParseNumber(Store::GetText(key, "0")).value_or(0);
  return std::isfinite(amount) && amount > 0 ? amount : 0;
}

/// Each reward has an icon to show in its row.
void RequireShown(Validator& validator, const std::vector<RewardGlobal>& rewards) {
  validator.Require(!rewards.empty(), "needs a reward on each row");
  for (const RewardGlobal& reward : rewards) {
    validator.Require(std::ranges::find(DataConfig::MAP_ID_TO_INDEX_TYPE_ITEM, reward.itemType) !=
                          std::end(DataConfig::MAP_ID_TO_INDEX_TYPE_ITEM),
                      "needs rewards of kinds that have an icon");
    validator.Require(reward.amount > 0, "needs an amount on each reward");
  }
}

// Rows with the same id would share their stored state. Sorting the copy puts equal ids side by
// side, where `adjacent_find` can see them: 1, 2, 1 becomes 1, 1, 2.
void RequireDistinctIds(Validator& validator, std::vector<int> ids) {
  std::ranges::sort(ids);
  validator.Require(std::ranges::adjacent_find(ids) == ids.end(), "needs a different id for each row");
  validator.Require(ids.size() >= 2, "needs at least two rows");
}

}  // namespace

// With no end stored this gives the default `DateTime`, which counts as past, so `IsEnded` holds
// before the first week begins.
DateTime RechargeDatabase::EndOfEvent() const { return EndKey().Find().value_or(DateTime{}); }

bool RechargeDatabase::IsEnded() const { return Clock::Now() > EndOfEvent(); }

// Stores an end for the very first week only. A week that has begun and run out is left to
// `StartWeekIfEnded`, which also clears its progress.
void RechargeDatabase::GetDataEndIn() const {
  if (!IsEnded() || BeginKey().Get() != 0) return;
  BeginKey().Set(1);
  EndKey().Set(TimeManager::dayEndWeek());
}

void RechargeDatabase::StartWeekIfEnded() const {
  if (!IsEnded()) return;
  // A week had begun, so its progress is cleared; otherwise this is the first week and it is
  // merely marked as begun. Both cases then store the new end.
  if (BeginKey().Get() == 1) {
    ResetEvent();
  } else {
    BeginKey().Set(1);
  }
  EndKey().Set(TimeManager::dayEndWeek());
}

// Two flags whose keys differ by a single D: the first says the day was earned, the second that
// its reward was taken. A day can be claimed while the first is set and the second is not.
bool DailyIap::DailyIapReceive() const { return Store::GetInt(StoredKey("RECEIVEDAILYIAP_", id)) == 1; }
void DailyIap::SetDailyIapReceive(bool value) const { Store::SetInt(StoredKey("RECEIVEDAILYIAP_", id), value); }
bool DailyIap::DailyIapReceived() const { return Store::GetInt(StoredKey("RECEIVEDDAILYIAP_", id)) == 1; }
void DailyIap::SetDailyIapReceived(bool value) const { Store::SetInt(StoredKey("RECEIVEDDAILYIAP_", id), value); }

void DailyIapDatabase::Validate(Validator& validator) const {
  std::vector<int> ids;
  for (const DailyIap& day : questList) {
    ids.push_back(day.id);
    RequireShown(validator, day.mission.lsReward);
  }
  RequireDistinctIds(validator, ids);
}

// `LastRecharge` stays as it is, so a day that has already counted does not open another reward
// after the reset.
void DailyIapDatabase::ResetEvent() const {
  IndexDailyIap.Set(0);
  for (const DailyIap& day : questList) {
    day.SetDailyIapReceive(false);
    day.SetDailyIapReceived(false);
  }
}

int DailyIapDatabase::IndexScrollTarget() const {
  auto open = std::ranges::find_if(
      questList, [](const DailyIap& day) { return day.DailyIapReceive() && !day.DailyIapReceived(); });
  return open == questList.end() ? 0 : static_cast<int>(open - questList.begin());
}

// Holds the milestone's threshold, not the money spent. It reads 0 until `RaiseProgress` copies
// the amount from the asset; after that, a change in the asset does not move the stored goal.
double QuestInapp::QuestInappLocal() const { return StoredMoney(StoredKey("AMOUNTQUESTINAPP_", id)); }

void QuestInapp::SetQuestInappLocal(double amount) const {
  Store::SetText(StoredKey("AMOUNTQUESTINAPP_", id), fmt::format("{}", amount));
}

bool QuestInapp::QuestInappReceived() const { return Store::GetInt(StoredKey("RECEIVEDQUESTINAPP_", id)) == 1; }
void QuestInapp::SetQuestInappReceived(bool value) const { Store::SetInt(StoredKey("RECEIVEDQUESTINAPP_", id), value); }

bool QuestInapp::IsQuestComplete() const {
  double threshold = QuestInappLocal();
  // The test for a threshold above 0 matters before the first purchase, when 0 progress against a
  // threshold of 0 would otherwise count as complete.
  return threshold > 0 && !QuestInappReceived() && QuestInappDatabase::Progress() >= threshold;
}

double QuestInappDatabase::Progress() { return StoredMoney(QuestInappProgress.key); }

void QuestInappDatabase::SetProgress(double amount) {
  // Binary fractions drift when summed, as 0.1 + 0.2 gives 0.30000000000000004; unrounded, a total
  // could miss its milestone by a hair.
  QuestInappProgress.Set(fmt::format("{}", std::round(amount * 100) / 100));  // to the cent, as prices are
}

void QuestInappDatabase::Validate(Validator& validator) const {
  std::vector<int> ids;
  for (const QuestInapp& milestone : questList) {
    ids.push_back(milestone.id);
    // An amount of 0 would be stored as a threshold of 0, which `IsQuestComplete` treats as not
    // yet set.
    validator.Require(milestone.mission.amountRequirement > 0, "needs an amount to reach on each milestone");
    RequireShown(validator, milestone.mission.lsReward);
  }
  RequireDistinctIds(validator, ids);
}

void QuestInappDatabase::ResetEvent() const {
  SetProgress(0);
  for (const QuestInapp& milestone : questList) milestone.SetQuestInappReceived(false);
}

int QuestInappDatabase::IndexScrollTarget() const {
  auto reached = std::ranges::find_if(questList, &QuestInapp::IsQuestComplete);
  return reached == questList.end() ? 0 : static_cast<int>(reached - questList.begin());
}

void DailyIapController::RaiseReceive() {
  dailyIapDatabase->StartWeekIfEnded();  // what is earned after the week's end belongs to the new week
  DateTime today = Clock::Now().Date();
  std::optional<DateTime> last = DailyIapDatabase::LastRecharge.Find();
  int index = DailyIapDatabase::IndexDailyIap.Get();
  const std::vector<DailyIap>& days = dailyIapDatabase->questList;
  // One day opens per calendar date. Using `>=` also refuses a purchase dated before the last one,
  // as after the clock was set back. Once the last row is open, the index equals the row count and
  // nothing more opens until a reset.
  if ((last && last->Date() >= today) || index < 0 || index >= std::ssize(days)) return;
  days[index].SetDailyIapReceive(true);
  DailyIapDatabase::IndexDailyIap.Set(index + 1);
  DailyIapDatabase::LastRecharge.Set(Clock::Now());
  EventDispatcher::PostEvent(EventID::NOTIFY_DAILYIAP_EVENT);
}

bool DailyIapController::IsCompleteDailyIap() const {
  return std::ranges::any_of(dailyIapDatabase->questList,
                             [](const DailyIap& day) { return day.DailyIapReceive() && !day.DailyIapReceived(); });
}

void QuestInappController::RaiseProgress(double processValue) {
  // Written as a negation so that NaN is turned away along with 0 and negative amounts.
  if (!(processValue > 0)) return;
  // Must come before the money is added, or this purchase would be counted into the old week and
  // wiped with it.
  questInappDatabase->StartWeekIfEnded();
  for (const QuestInapp& milestone : questInappDatabase->questList) {
    if (milestone.QuestInappLocal() <= 0) milestone.SetQuestInappLocal(milestone.mission.amountRequirement);
  }
  QuestInappDatabase::SetProgress(QuestInappDatabase::Progress() + processValue);
  EventDispatcher::PostEvent(EventID::NOTIFY_QUESTIAP_EVENT);
}

bool QuestInappController::IsCompleteQuestInapp() const {
  return std::ranges::any_of(questInappDatabase->questList, &QuestInapp::IsQuestComplete);
}

namespace RechargeEvents {

void CountRecharge(const InfoPackInapp& pack) {
  // Packs bought by other means count towards neither event.
  if (pack.typeBuy != TypeBuy::Inapp) return;
  OnRoot<DailyIapController>::Instance()->RaiseReceive();
  OnRoot<QuestInappController>::Instance()->RaiseProgress(MoneyOf(pack.costBase));
}

// Keeps the digits and the first dot, so `$1,234.50` becomes 1234.5. A text that yields no number
// gives 0, which `RaiseProgress` ignores.
double MoneyOf(std::string_view priceText) {
  std::string number;
  for (char c : priceText) {
    // The cast is needed because `std::isdigit` is undefined for negative values, which the bytes
    // of a currency sign can be where `char` is signed.
    if (std::isdigit(static_cast<unsigned char>(c)) || (c == '.' && number.find('.') == std::string::npos)) {
      number += c;
    }
  }
  double amount = ParseNumber(number).value_or(0);
  return std::isfinite(amount) ? amount : 0;
}

// Writes the whole seconds and the fractions into the owner's fields, and returns the end for the
// owner to pass to `Step`.
DateTime WeekCountdown::Arm() const {
  timeLeftDay = TimeManager::TotalTimeEndWeek();
  timer = static_cast<double>(timeLeftDay);
  return TimeManager::dayEndWeek();
}

void WeekCountdown::Step(DateTime end, bool showWhole) const {
  // Counts down by frames but stays at most 3 s above what the clock says is left, so it catches
  // up after a pause. With 5000 on `timer` and 100 s to the end, it drops to 103; well past the
  // end it becomes 0.
  timer = std::min(timer - Clock::FrameSeconds(), std::max(0.0, (end - Clock::Now()).TotalSeconds() + 3));
  if (showWhole) timeLeftDay = static_cast<int64_t>(timer);
}

std::string ShowMoney(double amount) { return StringHelper::StringPretty(amount) + "$"; }

void Claim(const std::vector<RewardGlobal>& rewards, const std::string& action) {
  using enum ItemType;
  std::vector<RewardGlobal> shown;
  for (const RewardGlobal& reward : rewards) {
    RewardGlobal got = reward;
    if (reward.itemType == RandomShipCard || reward.itemType == RandomMSCard ||
        reward.itemType == RandomPremiumShipCard) {
      // Drawn before it is paid, so that the popup shows the card actually received. There is one
      // draw per reward: an amount of 5 gives five of the same card.
      Gift card = Gift::Draw(reward.itemType, reward.idItem);
      got.itemType = card.kind;
      got.idItem = card.id;
      card.kind == CardShip ? Wallet().AddCardShip(card.id, reward.amount)
                            : Wallet().AddCardMiniShip(card.id, reward.amount);
    } else {
      Wallet().AddValueItem(reward.itemType, reward.amount, action);
    }
    shown.push_back(got);
  }
  RewardDaily::Setup()->ShowComboReward("", shown);
}

}  // namespace RechargeEvents
