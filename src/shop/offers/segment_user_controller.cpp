/*
 * Places the player in a segment when the game starts on a later day than the stored one, and
 * eases levels by that segment. Init first turns the finished day's counters into averages, then
 * walks the rule table, whose tests read those averages through the controller's static getters,
 * and stores the segment of the rule that holds. Pauses feed the play time for the next averages.
 * Separately, losses and wins move two stored counters per level, and GetReduceLevelUser turns the
 * second into a percentage.
 */
#include "shop/offers/segment_user_controller.h"

#include <numeric>
#include <ranges>

#include "core/root/root_parts.h"
#include "core/text/localization.h"
#include "core/timing/time_manager.h"
#include "data/user_profile.h"
#include "rewards/popups/reward_list_boxes.h"
#include "services/analytics.h"
#include "services/tarvel_remote_config.h"

FIELDS(ConditionNewUser, isLess, dayPlayGameRequire);
FIELDS(ConditionSessionUser, isLess, sessionRequire);
FIELDS(ConditionTotalTimePlayUser, isLess, totalTimeSessionRequire);
FIELDS(ConditionPurChase, isLess, dayLaterInappRequire);
FIELDS(ConditionSegmentUser, typeCondition, conditionNewUser, conditionSessionUser, conditionTotalTimePlayUser,
       conditionPurChase);
FIELDS(SegmentCondition, segment, conditionSegment);
ASSET(SegmentDatabase, Asset, segmentUserList);
FIELDS(PackEndGameElement, ID, typeBuy, typePackBuy, typePack, idShip, idItem, inappID, namePack, typePlane, items,
       isOff);
ASSET(DataPackEndGame, Asset, datas);
FIELDS(SegmentUser, segment, timeStartPlayGame, indexShowPackEndGame);
COMPONENT(SegmentUserController, Component, segmentUser, segmentUserData, dataPackEndGame);

namespace {

// The requirement itself belongs to the isLess side: with 3 required, a count of 3 passes when
// isLess is set and fails when it is not, where 4 is the first to pass.
template <class T>
bool Compare(bool isLess, T value, T require) {
  return isLess ? value <= require : value > require;
}

std::string CounterKey(std::string_view what, int level, GameMode gameMode, ModePlay modePlay) {
  return std::string(what) + std::to_string(level) + NameOf(gameMode) + NameOf(modePlay);
}

}  // namespace

bool ConditionNewUser::IsInvalidCondition() const {
  return Compare(isLess, SegmentUserController::GetDayPlayGame(), dayPlayGameRequire);
}

bool ConditionSessionUser::IsInvalidCondition() const {
  return Compare(isLess, SegmentUserController::GetSession(), sessionRequire);
}

bool ConditionTotalTimePlayUser::IsInvalidCondition() const {
  return Compare(isLess, SegmentUserController::GetTotalTimeOneSession(), totalTimeSessionRequire);
}

bool ConditionPurChase::IsInvalidCondition() const {
  bool bought = SegmentUserController::GetFirstPurchase();
  int days = SegmentUserController::GetDayLaterInapp();
  // The two sides are exact opposites. With 7 days required, a buyer at day 7 passes only the
  // isLess side and one at day 8 only the other. The day counter also runs for a player who never
  // bought, so the flag has to be tested with it.
  return isLess ? bought && days <= dayLaterInappRequire : !bought || days > dayLaterInappRequire;
}

bool ConditionSegmentUser::IsInvalidCondition() const {
  if (isDayPlayGame()) return conditionNewUser.IsInvalidCondition();
  if (isSessionUser()) return conditionSessionUser.IsInvalidCondition();
  if (isTotalTimePlayUser()) return conditionTotalTimePlayUser.IsInvalidCondition();
  if (isPurChase()) return conditionPurChase.IsInvalidCondition();
  return false;
}

bool SegmentCondition::IsInvailConditionHandle() const {
  auto holds = [](const ConditionSegmentUser& condition) { return condition.IsInvalidCondition(); };
  if (segment == TypeSegment::NewUser) return std::ranges::any_of(conditionSegment, holds);
  auto later = conditionSegment | std::ranges::views::drop(1);
  if (segment == TypeSegment::ChurnUser || segment == TypeSegment::DefaultUser)
    return std::ranges::any_of(later, holds);
  // all_of is true for an empty range, so without the size check a free or spending rule with
  // nothing after its skipped first test would take every player who reached it.
  return conditionSegment.size() >= 2 && std::ranges::all_of(later, holds);
}

bool SegmentUser::isToday() { return !TimeManager::IsPassTheDay(today.Get(), Clock::Now()); }

TypeSegment SegmentUser::StoredSegment() {
  int stored = typeUserToday.Get();
  return stored >= 0 && stored <= static_cast<int>(TypeSegment::SpendUser) ? static_cast<TypeSegment>(stored)
                                                                           : TypeSegment::NewUser;
}

void SegmentUserController::Init() {
  using S = SegmentUser;
  isOffSegment = TarvelRemoteConfig::GetBoolConfig(StringHelper::REMOTE_CONFIG_OFF_SEGMENT, true);
  isOnSegmentVideo = TarvelRemoteConfig::GetBoolConfig(StringHelper::REMOTE_CONFIG_ON_SEGMENT_VIDEO, false);
  if (!S::isPlayFirstTime.Get()) {
    S::today.Set(Clock::Now());
    S::isPlayFirstTime.Set(true);
  }
  // Yesterday's segment first, so that the rules start from it.
  segmentUser.segment = S::StoredSegment();
  if (!S::isToday()) {
    if (S::amountDayPlayGame.Get() == 0) {
      segmentUser.segment = TypeSegment::NewUser;
      S::typeUserToday.Set(0);
    }
    // Must come before the rules, because it writes the session and play time averages they
    // compare. It also logs the segment as it stands before the rules change it.
    ResetSegmentUser();
    for (const SegmentCondition& rule : segmentUserData->segmentUserList) {
      // The first rule that holds ends the search, so the table's order decides between
      // overlapping rules. When none holds, the segment stays as it was.
      if (!rule.IsInvailConditionHandle()) continue;
      if (rule.segment != segmentUser.segment) {
        ResetDifficultyCalibration();
        segmentUser.indexShowPackEndGame = 0;
        segmentUser.segment = rule.segment;
        S::typeUserToday.Set(static_cast<int>(rule.segment));
      }
      break;
    }
    // Raised after the rules, so they see only finished days. Both counters move by one for each
    // new day on which the game starts, not by the calendar: ten days away still add one.
    S::amountDayPlayGame.Add(1);
    S::amountDayLaterInapp.Add(1);
    S::today.Set(Clock::Now());
    isNewGift = true;
  }
  segmentUser.timeStartPlayGame = Time::RealNow();
  S::sessionUserToday.Add(1);
  Root().isOnButtomPlayVideo = !isOnSegmentVideo || CheckSegment(TypeSegment::FreeUser);
}

void SegmentUserController::ResetSegmentUser() {
  using S = SegmentUser;
  int sessionsToday = S::sessionUserToday.Get();
  S::sumSessionUser.Add(sessionsToday);
  // A day without a session (a store from before sessions were counted) averages to 0, not to a division by zero.
  float average = sessionsToday > 0 ? S::totaltimePlayUserToday.Get() / static_cast<float>(sessionsToday) : 0;
  // With 3 sessions and 900 seconds played, the day's average is 300 seconds. The long average is
  // the mean of these daily figures, so a day of many sessions weighs no more than a day of one.
  S::totaltimePlayUserOneSessionToday.Set(average);
  S::SumTotaltimePlayUserOneSession.Set(S::SumTotaltimePlayUserOneSession.Get() + average);
  Log::Info(" sessionUser : {} {} {}", average, S::totaltimePlayUserToday.Get(), sessionsToday);
  // Init has not added the new day yet, so the count matches the days summed: at the start of the
  // second day it is 1. The session average is a whole-number division, 7 sessions over 2 days
  // giving 3.
  int days = std::max(S::amountDayPlayGame.Get(), 1);
  S::sessionUser.Set(S::sumSessionUser.Get() / days);
  S::totaltimePlayUserOneSession.Set(S::SumTotaltimePlayUserOneSession.Get() / static_cast<float>(days));
  Analytics::LogSegmentUser(NameOf(segmentUser.segment), static_cast<float>(S::sessionUser.Get()),
                            S::totaltimePlayUserOneSession.Get());
  S::sessionUserToday.Set(0);
  S::totaltimePlayUserToday.Set(0);
}

void SegmentUserController::OnApplicationPause(bool paused) {
  if (!paused) {
    segmentUser.timeStartPlayGame = Time::RealNow();
    return;
  }
  // A stretch that ends on a later day than the stored one is left out, as the running total
  // belongs to the stored day.
  if (!CheckToday()) return;
  float played = std::max(0.f, Time::RealNow() - segmentUser.timeStartPlayGame);
  SegmentUser::totaltimePlayUserToday.Set(SegmentUser::totaltimePlayUserToday.Get() + played);
  segmentUser.timeStartPlayGame = Time::RealNow();  // so that a pause and then a quit do not count it twice
}

void SegmentUserController::GiftChurnUser() {
  // Init raises isNewGift only when it opens a new day, and the flag is not stored, so a second
  // start on the same day brings no gift.
  if (!isNewGift || !CheckSegment(TypeSegment::ChurnUser)) return;
  Ref profile = Root().userProfile;
  profile->AddValueItem(ItemType::Diamod, 100, "");
  profile->AddValueItem(ItemType::Energy, 100, "");
  RewardGiftBox::Setup()->ShowComboReward(
      Localization::Get("s_Congratulation"), Localization::Get("s_WelcomeBack"),
      {{.itemType = ItemType::Diamod, .amount = 100}, {.itemType = ItemType::Energy, .amount = 100}});
  isNewGift = false;
  Log::Info("GiftChurnUser");
}

void SegmentUserController::SetAmountLoseUser(int level, GameMode gameMode, ModePlay modePlay, bool isWin) {
  if (Root().isTestLevel) return;
  std::string key = CounterKey("DifficultyCalibrationSegment_", level, gameMode, modePlay);
  if (isWin) {
    Store::SetInt(key, 0);
    SetAmountReduceLoseUser(level, gameMode, modePlay, true);
    return;
  }
  AddToStored(key, 1);
  int losses = Store::GetInt(key, 0);
  const std::vector<int>& limits = Root().configDifficultyCalibration->level_difficulty;
  // A step does not clear the loss count: with a limit of 3, the fourth loss and each one after it
  // add a step until a win clears both counters. A churn player gets a step from the first loss;
  // for others, a level outside the table gives none.
  bool step = CheckSegment(TypeSegment::ChurnUser) ||
              (level >= 0 && level < static_cast<int>(limits.size()) && losses > limits[level]);
  if (step) SetAmountReduceLoseUser(level, gameMode, modePlay, false);
}

int SegmentUserController::GetAmountReduceLoseUser(int level, GameMode gameMode, ModePlay modePlay) const {
  return Store::GetInt(CounterKey("DifficultyCalibrationReduceSegment_", level, gameMode, modePlay), 0);
}

void SegmentUserController::SetAmountReduceLoseUser(int level, GameMode gameMode, ModePlay modePlay, bool isWin) {
  std::string key = CounterKey("DifficultyCalibrationReduceSegment_", level, gameMode, modePlay);
  if (isWin) {
    Store::SetInt(key, 0);
  } else {
    AddToStored(key, 1);
  }
}

const std::vector<int>* SegmentUserController::ArrayOfSegment(const SegmentArrays& arrays,
                                                              const std::vector<int>* forDefault) const {
  if (isOffSegment) return nullptr;
  switch (segmentUser.segment) {
    case TypeSegment::NewUser:
      return &arrays.newUser;
    case TypeSegment::ChurnUser:
      return &arrays.churnUser;
    case TypeSegment::FreeUser:
      return &arrays.freeUser;
    case TypeSegment::SpendUser:
      return &arrays.spendUser;
    default:
      return forDefault;
  }
}

float SegmentUserController::GetReduceLevelUser(int level, GameMode gameMode, ModePlay modePlay) const {
  int steps = GetAmountReduceLoseUser(level, gameMode, modePlay);
  if (isOffSegment || steps < 0) return 0;
  const std::vector<int>* values = ArrayOfSegment(*Root().configDifficultyCalibrationSegmentUser);
  if (!values) return 0;
  // Each step adds the next entry of the array: with 5, 3, 2 and two steps the result is 8, and
  // from three steps on it stays at 10.
  size_t count = std::min(static_cast<size_t>(steps), values->size());
  return static_cast<float>(std::accumulate(values->begin(), values->begin() + count, 0));
}

void SegmentUserController::ResetDifficultyCalibration() {
  int levels = static_cast<int>(Root().configDifficultyCalibration->level_difficulty.size());
  for (int level = 0; level < levels; ++level) {
    // Clearing goes through the win path, which zeroes the loss count and the eased steps
    // together. Only mission levels are covered, and during a test level that path returns before
    // it clears anything.
    for (ModePlay mode : {ModePlay::Easy, ModePlay::Normal, ModePlay::Hard})
      SetAmountLoseUser(level, GameMode::MISSION, mode, true);
  }
}

void SegmentUserController::ResetIapDay() {
  // The first new day after a purchase is judged with 0 here, since Init adds the day only after
  // the rules; the next one reads 1.
  SegmentUser::amountDayLaterInapp.Set(0);
  SegmentUser::isFirstPurChase.Set(true);
}
