#pragma once

#include "hangar/pages/plane_page.h"

/// A row of stars, lit by halves.
class StarShow : public Component {
 public:
  std::vector<Ref<Image>> stars;

  void ShowStar(float numStar);
};

class ShipSceneView : public PlaneView {
 public:
  Ref<StarShow> starShow;
  Ref<Text> detailMaxPower_Txt, detailTypeAS_Txt;
  Ref<Node> btnSwitchShip, btnselectShip;  // the button that selects the ship, and the mark that it is selected
  Ref<Node> effectTargetUpgradeCoin_Tut, effectTargetUpgradeDiamod_Tut;

 private:
  void ShowDetails(Plane plane, int nextLevel) override;
};

/// The ships, in a grid. Looking at one does not change which one flies.
class ShipSceneController : public PlanePage {
 public:
  float interval = 0.5f;  // seconds within which a second tap on a cell selects its ship
  Ref<Node> effectBackShop_Tut;

  void Init() override;
  /// Makes the chosen ship the one that flies.
  void SelectedShip();

 private:
  TypePlane Type() const override { return TypePlane::Ship; }
  void ScrollToChosen(int previous) override;
  void OnCellTapped(int id) override;
  void OnUpgraded() override;

  float lastClick_ = -INFINITY;
};
