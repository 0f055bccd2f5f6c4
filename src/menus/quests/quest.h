// The daily quests: small goals that each pay once a day.
#pragma once

#include "core/kinds.h"
#include "core/root/root_parts.h"
#include "core/root/upper_parts.h"

class Quest : public Asset {
 public:
  NESTED_ENUM(QuestEnum, DailyRewards, Investor, Mechanic, SubMechanic, KillBoss, Coiner, FreeEssence, TreasureHunter,
              CrystalCollector);

  int id = 0;  // names its stored keys and its reminder
  QuestEnum type = QuestEnum::DailyRewards;
  std::string nameQuest, description;  // text keys
  int requirement = 0;
  ItemType typeReward = ItemType::None;
  int reward = 0;
  Ref<Sprite> icon;
  float timeStart = 0, timeEnd = 0;  // hours after midnight: when a FreeEssence quest can be claimed

  /// Since the last claim: midnight does not clear it.
  int QuestProgress() const { return std::max(0, Store::GetInt(QuestId() + "_PROGRESS")); }
  void SetQuestProgress(int progress) const { Store::SetInt(QuestId() + "_PROGRESS", progress); }
  DateTime QuestDayRewarded() const;
  /// It has not been claimed today.
  bool IsGetNewDay() const;
  /// It can be claimed now.
  bool IsQuestComplete() const;
  /// Marks it claimed for today. It pays nothing.
  void GetComplete() const;
  /// The description, with the window if it has one.
  std::string FullDescription() const;
  /// A window that ends before it starts runs across midnight.
  static bool IsBetween(DateTime now, TimeSpan start, TimeSpan end);

 private:
  void Validate(Validator& validator) const override;
  std::string QuestId() const { return fmt::format("QUEST_ID_{}", id); }
};

class QuestDatabase : public Asset {
 public:
  static constexpr int kTimedQuests[] = {6, 7};  // the places of the two that have a window

  std::vector<Ref<Quest>> questList;

 private:
  void Validate(Validator& validator) const override;
};

/// Counts for the quests, in every scene.
class QuestController : public Component, public OnRoot<QuestController>, public QuestReminders {
 public:
  Ref<QuestDatabase> questDatabase;

  /// A quest that was claimed today ignores it.
  void RaiseQuestProgress(Quest::QuestEnum kind, int processValue);
  bool IsCompleteQuest() const;
  void GetCompleteQuest(Quest::QuestEnum kind);
  /// Schedules a reminder for each window that is still ahead today.
  void SendReminders() const override;

 private:
  /// The first one follows the purses, for the quests that count spendings and finds.
  void OnCreate() override;
};

// These do nothing until the root exists.
namespace GameUtils {

void RaiseQuestProgress(Quest::QuestEnum kind, int value);
/// Whether any quest can be claimed.
bool CheckQuestComplete();
/// Marks the quests of a kind claimed, without paying them.
void GetQuestComplete(Quest::QuestEnum kind);

}  // namespace GameUtils
