/*
 * Keeps the progress and claims of the daily quests in the Store, under keys made from each
 * quest's id. Progress comes in through GameUtils::RaiseQuestProgress, which passes it to the
 * controller and then posts an event; changes of the purse take the same way through CountPurse. A
 * quest can be claimed once its progress meets the requirement and it has not been claimed today,
 * with an extra condition for two of the kinds. Claiming only marks the quest, so the caller has
 * to pay.
 */
#include "menus/quests/quest.h"

#include <set>

#include "core/events/event_dispatcher.h"
#include "core/notifications/local_notification.h"
#include "core/root/context.h"
#include "core/text/localization.h"
#include "core/timing/time_manager.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"

ASSET(Quest, Asset, id, type, nameQuest, description, requirement, typeReward, reward, icon, timeStart, timeEnd);
ASSET(QuestDatabase, Asset, questList);
COMPONENT(QuestController, Component, questDatabase);

namespace {

/// Spent coins count for the investor's quests, and found treasure keys for the treasure hunter's.
void CountPurse(const PurseChange& change) {
  if (change.kind == ItemType::TreasureKey && change.value > 0)
    GameUtils::RaiseQuestProgress(Quest::QuestEnum::TreasureHunter, change.value);
  // Spending arrives as a negative change, so -700 counts as 700. It is negated as a double
  // because the lowest integer has no positive counterpart.
  if (change.kind == ItemType::Coin && change.value < 0)
    GameUtils::RaiseQuestProgress(Quest::QuestEnum::Investor, SaturatedInt(-static_cast<double>(change.value)));
}

}  // namespace

void Quest::Validate(Validator& validator) const {
  Localization::RequireKey(validator, nameQuest);
  Localization::RequireKey(validator, description);
  // 24 itself is refused. A window up to midnight ends at 0 instead: 22 to 0 is one that IsBetween
  // runs across midnight.
  validator.Require(std::min(timeStart, timeEnd) >= 0 && std::max(timeStart, timeEnd) < 24,
                    "its window must lie within a day");
}

DateTime Quest::QuestDayRewarded() const {
  return StoredDate{QuestId() + "_QUESTDAYREWARDED", StoredDate::General, -36}.Get();
}

bool Quest::IsGetNewDay() const { return TimeManager::IsPassTheDay(QuestDayRewarded(), Clock::Now()); }

bool Quest::IsQuestComplete() const {
  if (type == QuestEnum::FreeEssence &&
      !IsBetween(Clock::Now(), TimeSpan::FromHours(timeStart), TimeSpan::FromHours(timeEnd))) {
    return false;
  }
  if (type == QuestEnum::CrystalCollector && !PellwickDataManager::IsHasClaimDiamodDailyPremium()) return false;
  return QuestProgress() >= requirement && IsGetNewDay();
}

void Quest::GetComplete() const {
  // A second call on the same day changes neither the stored date nor the progress.
  if (!IsGetNewDay()) return;
  Store::SetText(QuestId() + "_QUESTDAYREWARDED", Clock::Now().ToString());
  // With the date stored, the controller passes this quest over for the rest of the day, so the
  // next day starts from 0.
  SetQuestProgress(0);
}

std::string Quest::FullDescription() const {
  std::string text = Localization::Get(description);
  if (type != QuestEnum::FreeEssence) return text;
  // The hours may have a fraction: 9.5 shows as 09:30:00.
  auto clockTime = [](float hours) { return (Clock::Now().Date() + TimeSpan::FromHours(hours)).Format("HH:mm:ss"); };
  return fmt::format("{} {}-{}", text, clockTime(timeStart), clockTime(timeEnd));
}

bool Quest::IsBetween(DateTime now, TimeSpan start, TimeSpan end) {
  TimeSpan time = now.TimeOfDay();
  // Both ends belong to the window. For 22 to 2, 23:00 passes the first test and 01:00 the second,
  // while 12:00 fails both.
  return start <= end ? time >= start && time <= end : time >= start || time <= end;
}

void QuestDatabase::Validate(Validator& validator) const {
  std::set<int> ids;
  // Quests with the same id would share their stored progress, their claim date and their
  // reminder.
  for (Ref quest : questList) validator.Require(ids.insert(quest->id).second, quest->Path() + " has another's id");
  // SendReminders picks these quests by position and reads their window, so reordering the list
  // needs a matching change to kTimedQuests.
  for (int place : kTimedQuests) {
    validator.Require(place < std::ssize(questList) && questList[place]->type == Quest::QuestEnum::FreeEssence,
                      fmt::format("needs a FreeEssence quest at position {}", place));
  }
}

void QuestController::OnCreate() {
  // The initializer of a static runs once, however many controllers are created. A second listener
  // would count each change twice.
  [[maybe_unused]] static bool following = (UserProfile::purseChanged.Add({WholeRun(), &CountPurse}), true);
}

void QuestController::RaiseQuestProgress(Quest::QuestEnum kind, int processValue) {
  for (Ref quest : questDatabase->questList) {
    if (quest->type != kind || !quest->IsGetNewDay()) continue;
    // Added as doubles and then saturated, so a count near the top of int stops there and does not
    // wrap to a negative number.
    quest->SetQuestProgress(SaturatedInt(static_cast<double>(quest->QuestProgress()) + processValue));
  }
}

bool QuestController::IsCompleteQuest() const {
  return std::ranges::any_of(questDatabase->questList, [](Ref<Quest> quest) { return quest->IsQuestComplete(); });
}

void QuestController::GetCompleteQuest(Quest::QuestEnum kind) {
  for (Ref quest : questDatabase->questList) {
    if (quest->type == kind) quest->GetComplete();
  }
}

void QuestController::SendReminders() const {
  for (int place : QuestDatabase::kTimedQuests) {
    Ref quest = questDatabase->questList.at(place);
    // Cancelled even if no new one follows, so repeated calls leave no duplicate and a window that
    // has begun keeps no old reminder.
    LocalNotification::Instance()->CancelNotification(quest->id);
    TimeSpan wait = TimeSpan::FromHours(quest->timeStart) - Clock::Now().TimeOfDay();
    // For a start at 18, the wait is 3 hours at 15:00 but negative at 19:00, when nothing is
    // scheduled.
    if (wait.ticks <= 0) continue;
    Context::SendLocalNotification(quest->id, static_cast<int64_t>(wait.TotalSeconds()),
                                   Localization::Get(quest->nameQuest), quest->FullDescription());
  }
}

void GameUtils::RaiseQuestProgress(Quest::QuestEnum kind, int value) {
  Ref quests = QuestController::Instance();
  if (!quests) return;
  quests->RaiseQuestProgress(kind, value);
  // Posted after the counting, so that listeners find the new progress.
  EventDispatcher::PostEvent(EventID::CHECK_NOTI_TAB_HOME);
}

bool GameUtils::CheckQuestComplete() {
  Ref quests = QuestController::Instance();
  return quests && quests->IsCompleteQuest();
}

void GameUtils::GetQuestComplete(Quest::QuestEnum kind) {
  if (Ref quests = QuestController::Instance()) quests->GetCompleteQuest(kind);
}
