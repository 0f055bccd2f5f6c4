#pragma once

#include "hangar/pages/plane_page.h"
#include "hangar/pages/skill_board.h"

class MiniShipSceneView : public PlaneView {
 public:
  Ref<Text> LuckSkill_Txt, detailTimeLife_Txt;
  Ref<MiniShipSkillSceneView> skillView;

 private:
  void ShowDetails(Plane plane, int nextLevel) override;
};

/// The wingmen, in a row.
class MiniShipSceneController : public PlanePage {
 public:
  Ref<Node> prevBtnBot, nextBtnBot;  // say that the row goes on that way

  void Init() override;

 private:
  TypePlane Type() const override { return TypePlane::MiniShip; }
  void ScrollToChosen(int previous) override;
  void OnUpgraded() override;
  void OnLateUpdate() override;
};
