/*
 * Holds what the goal rows and their pages share: the VIP bonus, the progress bar and the arrow
 * that hints at more rows.
 */
#include "menus/quests/goal_list.h"

#include "rewards/vip/vip_controller.h"

COMPONENT(GoalItem, Component, icon, decriptionText, progressText, rewardText, progressSlider, claimButton, goToButton);
OPERATIONS(GoalItem, OnClickClaimButton, OnClickGotoButton);
COMPONENT(GoalPanel, BaseSubPanel, content, scroll, arrow);

// A bonus of 15 turns 200 into 200 * 115 / 100 = 230. Working in double keeps a large reward from
// overflowing.
double GoalItem::Boosted(int reward) { return reward * (100.0 + VipController::PercentCoinEarnQuest.Get()) / 100; }

void GoalItem::ShowBar(int progress, int requirement) {
  // The comparison comes first, so progress 0 of 0 fills the bar and never divides by zero.
  progressSlider->SetValue(progress >= requirement ? 1 : static_cast<float>(progress) / requirement);
}

void GoalPanel::ScrollToTop() {
  // The sizes that OnScrollValueChanged compares are right only after the layout has run.
  Canvas::LayOutAll();
  scroll->SetNormalizedPosition(1);
  OnScrollValueChanged(1);
}

void GoalPanel::OnScrollValueChanged(float position) {
  bool overflows = scroll->content->Size().y > scroll->Get<Rect>()->Size().y;
  // Position 1 is the top. With 10 rows the arrow goes out once the position falls to 0.1, about
  // one row from the end.
  arrow->SetActive(overflows && position * content->ChildCount() > 1);
}
