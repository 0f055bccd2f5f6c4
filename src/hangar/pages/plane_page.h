#pragma once

#include "hangar/pages/plane_cell.h"
#include "hangar/pages/plane_view.h"
#include "shop/offer_conditions.h"

/// A page of the hangar: a list of cells, and the chosen plane, which is bought and upgraded here.
class PlanePage : public Component {
 public:
  Ref<PlaneView> view;
  Ref<Image> iconTab;
  Ref<ScrollView> scrollShipView;
  TemplateOf<PlaneCell> cellPrefab;

  int IDShipChosse = 0;

  /// Once, as the scene starts.
  virtual void Init();
  void Open(int id);
  void Leave() { ActiveContent(false); }
  /// Draws everything afresh, on that plane.
  void InitState(int id);
  Plane Chosen() const { return {Type(), IDShipChosse}; }

  /// One cell on or back, wrapping round.
  void OnClickNextShip(int step);
  void UpgradeItem(bool isUpgradeByCoin);
  void OnClickBuyShip();
  /// A rank-up sale of one of this page's planes was taken: its slot moves on to its next pack.
  void OnPackSaleIsBought(InfoPlane info);

 protected:
  static constexpr float kScrollTime = 0.5f;  // seconds

  virtual TypePlane Type() const = 0;
  /// Brings the chosen cell into view, coming from the cell of `previous`.
  virtual void ScrollToChosen(int previous) = 0;
  virtual void OnCellTapped(int id);
  virtual void Refresh();
  virtual void OnUpgraded() = 0;
  void OnGranted(int id);
  void Choose(int id);

  std::vector<Ref<PlaneCell>> shipList;

 private:
  void ActiveContent(bool isActive);
  /// False, with the player told, when the balance is short.
  bool Pay(ItemType currency, int price);

  float boughtAt_ = -INFINITY;  // real time
};
