// What the pages of quests and of missions have in common.
#pragma once

#include "core/popups/base_scenes.h"

class GoalItem : public Component {
 public:
  Ref<Image> icon;
  Ref<Text> decriptionText, progressText, rewardText;
  Ref<Slider> progressSlider;
  Ref<Node> claimButton, goToButton;

  virtual void OnClickClaimButton() = 0;
  virtual void OnClickGotoButton() = 0;

 protected:
  /// With the VIP bonus.
  static double Boosted(int reward);
  void ShowBar(int progress, int requirement);
};

class GoalPanel : public BaseSubPanel {
 public:
  Ref<Node> content;
  Ref<ScrollView> scroll;
  Ref<Node> arrow;  // says that more rows lie below

  bool OnPressEscape() override { return true; }

 protected:
  /// Gives each goal a row, those that have been reached first. Rows that are there are used again.
  template <class Row, class Goal, class Reached>
  std::vector<Ref<Row>> InitHandle(const std::vector<Ref<Goal>>& goals, TemplateOf<Row> rowTemplate, Reached reached) {
    std::vector<Ref<Goal>> ordered;
    for (Ref goal : goals) ordered.insert(reached(*goal) ? ordered.begin() : ordered.end(), goal);
    while (content->ChildCount() < std::ssize(goals)) Instantiate(rowTemplate, {.parent = content});
    std::vector<Ref<Row>> rows = content->GetAllInChildren<Row>(Among::All);
    for (size_t i = 0; i < rows.size(); ++i) rows[i]->InitQuestItem(ordered[i]);
    return rows;
  }
  void ScrollToTop();

 private:
  void OnCreate() override { scroll->onScrolled.Add({this, &GoalPanel::OnScrollValueChanged}); }
  void OnScrollValueChanged(float position);
};
