#pragma once

#include "menus/quests/goal_list.h"
#include "menus/quests/quest.h"

/// A daily quest's row.
class QuestItem : public GoalItem {
 public:
  Ref<Node> card;  // all that shows; it slides away when claimed
  Ref<Text> nameText;
  Ref<Image> rewardIcon;  // its parent holds the amount too
  Ref<Node> objComplete;

  void InitQuestItem(Ref<Quest> quest);
  /// It hides itself once its quest is claimed, except the daily gift's.
  void RefreshUI();
  void OnClickClaimButton() override;
  void OnClickGotoButton() override;

 private:
  void OnUpdate() override;
  void ShowButtons();
  bool IsDailyGift() const { return quest_->type == Quest::QuestEnum::DailyRewards; }

  Ref<Quest> quest_;
  Tween slide_;
};

/// The page of daily quests.
class QuestPanel : public GoalPanel {
 public:
  TemplateOf<QuestItem> rowTemplate;
  Ref<QuestDatabase> questDatabase;
  Ref<Text> txtTimeReset;

  void Init();
  void InitState();

 private:
  void OnUpdate() override;

  std::vector<Ref<QuestItem>> itemList_;
  DateTime day_;  // that the rows show
  int64_t timeLeftDay_ = -1;
};
