#pragma once

#include "data/quests/progress.h"
#include "menus/quests/goal_list.h"

/// A mission's row.
class ProgressItem : public GoalItem {
 public:
  Ref<Animator> coinSFX;  // its clip "Burst" plays at a claim

  void InitQuestItem(Ref<Progress> mission);
  void OnClickClaimButton() override;
  void OnClickGotoButton() override;

 private:
  void RefreshUI();
  int Reward() const { return SaturatedInt(Boosted(quest_->CalculateRewardEquation())); }

  Ref<Progress> quest_;
};

/// The page of missions.
class ProgressPanel : public GoalPanel {
 public:
  TemplateOf<ProgressItem> rowTemplate;
  Ref<ProgressDatabase> progressDatabase;

  /// Also at each visit.
  void Init();
};
