/*
 * Adds to the shared page and view what only ships have: stars, the greatest power, the type of
 * attack speed, and the choice of the ship that flies. The chosen ship is just the one on display;
 * SelectedShip is what stores it as the current one. The view and the page also share the upgrade
 * step of the tutorial, which the view points to and the page marks as done.
 */
#include "hangar/pages/ship_page.h"

#include "core/events/game_event.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "core/root/root_parts.h"
#include "core/text/localization.h"
#include "data/pellwick_data_manager.h"
#include "menus/home/tut_controller.h"
#include "menus/quests/quest.h"

COMPONENT(StarShow, Component, stars);
COMPONENT(ShipSceneView, PlaneView, starShow, detailMaxPower_Txt, detailTypeAS_Txt, btnSwitchShip, btnselectShip,
          effectTargetUpgradeCoin_Tut, effectTargetUpgradeDiamod_Tut);
COMPONENT(ShipSceneController, PlanePage, interval, effectBackShop_Tut);
OPERATIONS(ShipSceneController, SelectedShip);

namespace {

namespace Data = PellwickDataManager;

bool TutorialWantsUpgrade() {
  Ref tutorial = OnRoot<TutController>::Instance();
  return tutorial->isActiveTut && tutorial->IsPastFirstLevels() && !TutController::IsUpgradeShip.Get();
}

}  // namespace

void StarShow::ShowStar(float numStar) {
  // Rounds down to a half, then each star takes up to 1 of what is left: 3.7 becomes 3.5, and five
  // stars fill as 1, 1, 1, 0.5 and 0.
  float left = std::floor(numStar * 2) / 2;
  for (Ref star : stars) star->fill = Clamp01(left--);
}

void ShipSceneView::ShowDetails(Plane plane, int nextLevel) {
  const InfinityItemData& ship = plane.Ship();
  bool isOwned = plane.IsUnLocked(), isSelected = Data::IsShipSelected(plane.id);
  starShow->ShowStar(ship.Base().numStar);
  detailNextLevel_Obj->SetActive(isOwned);
  // Only the difference between the two levels is used, added to the ship's own MaxPower. A locked
  // ship gets the same level twice, and so a gain of 0.
  int gain = plane.MaxPowerAt(nextLevel) - plane.MaxPowerAt(plane.Level());
  detailMaxPower_Txt->text = WithGain(ship.MaxPower(), ship.MaxPower() + gain);
  detailTypeAS_Txt->text = Localization::Get("s_" + NameOf(ship.Base().typeSpeedAttack));
  // An owned ship shows either the button or the mark, and a locked one neither.
  btnSwitchShip->SetActive(isOwned && !isSelected);
  btnselectShip->SetActive(isOwned && isSelected);
  bool guides = TutorialWantsUpgrade() && Root().isOnNotify;
  effectTargetUpgradeCoin_Tut->SetActive(guides && plane.CanUseCoin());
  // Crystals are pointed to only when coins will not do, so at most one button is lit.
  effectTargetUpgradeDiamod_Tut->SetActive(guides && !plane.CanUseCoin() && plane.CanUseDiamod());
}

void ShipSceneController::Init() {
  PlanePage::Init();
  GameUtils::AddHandler<GameEvent::OnIAPShipSucsses>(
      {this, [this](const GameEvent::OnIAPShipSucsses& message) { OnGranted(message.ID); }});
  Data::HasShipUnlocked.Set(false);
}

void ShipSceneController::SelectedShip() {
  Data::CurrentShip.Set(IDShipChosse);
  Refresh();
}

void ShipSceneController::OnCellTapped(int id) {
  // With an interval of 0.5, taps on one cell at 10.0 and 10.4 make a pair, but at 10.0 and 10.6
  // they do not. The first tap has already made the cell the chosen one.
  bool isSecondTap = id == IDShipChosse && Time::Now() < lastClick_ + interval;
  lastClick_ = Time::Now();
  // A second tap on a locked ship counts as a plain one, so a ship that is not owned cannot be
  // selected this way.
  isSecondTap&& Chosen().IsUnLocked() ? SelectedShip() : PlanePage::OnCellTapped(id);
}

void ShipSceneController::ScrollToChosen(int) {
  int columns = scrollShipView->content->Get<Layout>()->columns;
  // At least 1, so that a list shorter than one row does not divide by zero.
  int row = IDShipChosse / columns, fullRows = std::max(1, static_cast<int>(shipList.size()) / columns);
  KillTweens(scrollShipView);
  // Position 1 is the top and 0 the bottom. With 10 ships in 3 columns, ship 7 is in row 2 of 3
  // and scrolls to 0.33, and ship 9 in row 3 scrolls to 0.
  scrollShipView->TweenScroll(1 - static_cast<float>(row) / static_cast<float>(fullRows), kScrollTime);
}

void ShipSceneController::OnUpgraded() {
  GameUtils::RaiseQuestProgress(Quest::QuestEnum::Mechanic, 1);
  // The quest counts each upgrade, but the tutorial step is marked only while it is still wanted.
  if (!TutorialWantsUpgrade()) return;
  TutController::IsUpgradeShip.Set(true);
  effectBackShop_Tut->SetActive(Root().isOnNotify);
}
