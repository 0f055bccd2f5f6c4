// The two weekly recharge events of the events page. The daily recharge gives a reward for each day on which the
// player takes a money pack (day 1 on the first such day, day 2 on the next, and so on); the recharge milestones
// give a reward once the money taken in the week reaches each amount. Both end at the coming Sunday 00:00 and then
// start again from nothing.
//
// A week end that was never stored, or that no longer reads as a date, counts as passed, so the first look at the
// events page always begins the week's bookkeeping.
#pragma once

#include "core/store/stored.h"
#include "rewards/cells/reward_global_item.h"

struct InfoPackInapp;

/// The week of one event: its stored end, and whether its bookkeeping has begun.
class RechargeDatabase : public Asset {
 public:
  /// The stored end has passed, or there is none.
  bool IsEnded() const;
  DateTime EndOfEvent() const;
  /// The first time, stores the coming week end.
  void GetDataEndIn() const;
  /// As a panel opens: a week that has ended is reset and the coming week end stored.
  void StartWeekIfEnded() const;
  virtual void ResetEvent() const = 0;
  /// The row to show first.
  virtual int IndexScrollTarget() const = 0;
  virtual int Count() const = 0;

 protected:
  virtual StoredDate EndKey() const = 0;
  virtual StoredInt BeginKey() const = 0;
};

struct MissionDailyIap {
  std::vector<RewardGlobal> lsReward;
};

/// One recharge day.
struct DailyIap {
  int id = 0;   // names its stored keys
  int day = 0;  // shown in its title
  std::string nameMission, description;
  int amountRequirement = 0;
  MissionDailyIap mission;
  Optional<Sprite> icon;

  /// Taken money on its turn, and not yet claimed.
  bool DailyIapReceive() const;
  void SetDailyIapReceive(bool value) const;
  bool DailyIapReceived() const;
  void SetDailyIapReceived(bool value) const;
};

class DailyIapDatabase : public RechargeDatabase {
 public:
  static constexpr StoredInt IndexDailyIap{"INDEX_DAILYIAP"};  // the day that the next recharge opens
  static constexpr StoredInt IsGetData{"DAILYIAP_BEGIN"};
  // The calendar day of the last recharge that opened a day, so that one day opens a day.
  static constexpr StoredDate LastRecharge{"DAY_DAILYIAP_LASTRECHARGE", StoredDate::General};
  static constexpr StoredDate DayDailyIapEndEvent{"DAY_DAILYIAP_ENDEVENT", StoredDate::General};

  std::vector<DailyIap> questList;

  void ResetEvent() const override;
  int IndexScrollTarget() const override;
  int Count() const override { return static_cast<int>(questList.size()); }

 private:
  void Validate(Validator& validator) const override;
  StoredDate EndKey() const override { return DayDailyIapEndEvent; }
  StoredInt BeginKey() const override { return IsGetData; }
};

struct MissionQuestInapp {
  std::string nameMission;
  double amountRequirement = 0;  // in the money of the price texts
  std::vector<RewardGlobal> lsReward;
};

/// One recharge milestone.
struct QuestInapp {
  int id = 0;  // names its stored keys
  std::string IAPID, description;
  MissionQuestInapp mission;
  Optional<Sprite> icon;

  /// The amount to reach; 0, which is never reached, until one is stored.
  double QuestInappLocal() const;
  void SetQuestInappLocal(double amount) const;
  bool QuestInappReceived() const;
  void SetQuestInappReceived(bool value) const;
  bool IsQuestComplete() const;
};

class QuestInappDatabase : public RechargeDatabase {
 public:
  static constexpr StoredText QuestInappProgress{"PROGRESSQUESTINAPP", "0"};  // the money taken this week
  static constexpr StoredInt IsGetData{"QUESTIAP_BEGIN"};
  static constexpr StoredDate DayQuestIapEndEvent{"DAY_QUESTIAP_ENDEVENT", StoredDate::General};

  std::string IAPID;
  std::vector<QuestInapp> questList;

  /// Garbage reads as 0.
  static double Progress();
  static void SetProgress(double amount);
  void ResetEvent() const override;
  int IndexScrollTarget() const override;
  int Count() const override { return static_cast<int>(questList.size()); }

 private:
  void Validate(Validator& validator) const override;
  StoredDate EndKey() const override { return DayQuestIapEndEvent; }
  StoredInt BeginKey() const override { return IsGetData; }
};

/// The daily recharge event, on the root.
class DailyIapController : public Component {
 public:
  Ref<::DailyIapDatabase> dailyIapDatabase;

  Ref<::DailyIapDatabase> DailyIapDatabase() const { return dailyIapDatabase; }
  /// A money pack was taken: the day on turn opens, once a calendar day.
  void RaiseReceive();
  /// A day can be claimed.
  bool IsCompleteDailyIap() const;
};

/// The recharge milestones, on the root.
class QuestInappController : public Component {
 public:
  Ref<::QuestInappDatabase> questInappDatabase;

  Ref<::QuestInappDatabase> QuestInappDatabase() const { return questInappDatabase; }
  /// Money taken: it counts towards every milestone.
  void RaiseProgress(double processValue);
  /// A milestone can be claimed.
  bool IsCompleteQuestInapp() const;
};

namespace RechargeEvents {

/// What a pack taken for money adds to both events.
void CountRecharge(const InfoPackInapp& pack);
/// The number in a price text: "$4.99" is 4.99, and a text without one is 0.
double MoneyOf(std::string_view priceText);
/// "12.5$", as the rows write money.
std::string ShowMoney(double amount);
/// Pays a row's rewards, drawing random cards, and shows them. `action` names the grant for analytics.
void Claim(const std::vector<RewardGlobal>& rewards, const std::string& action);

/// A countdown of real time to the end of the week, in the whole and fractional seconds of the events page.
struct WeekCountdown {
  int64_t& timeLeftDay;
  double& timer;

  /// From now to the coming week end, plus 3 s; returns that week end.
  DateTime Arm() const;
  /// Runs it by a frame. A clock moved on towards or past `end` shortens it, so that it never lags the week.
  void Step(DateTime end, bool showWhole = true) const;
};

}  // namespace RechargeEvents
