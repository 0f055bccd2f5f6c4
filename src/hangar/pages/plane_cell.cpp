/*
 * Draws one entry of a page's list from the plane's current state. LoadUI sets every mark and
 * badge on each call, shown or hidden, so a cell carries nothing over from the last drawing.
 */
#include "hangar/pages/plane_cell.h"

#include "core/text/localization.h"
#include "data/pellwick_data_manager.h"

COMPONENT(PlaneCell, Component, choice_Btn, shipIcon, levelShip_txt, sale_txt, numCard_Txt, choiceObj, noti_Obj,
          newShipObj, isCanUpRankObj, lockObj, selectShip, isHasOffer);

namespace {

std::string LevelText(Plane plane) {
  // Levels are stored from 0 and shown from 1. A wingman gets the bare number, and a ship its
  // rank's limit as well, or the "max" text once no step is left.
  if (!plane.IsShip()) return std::to_string(plane.Level() + 1);
  if (!plane.NextStep()) return Localization::Get("s_Max");
  return fmt::format("{}/{}", plane.Level() + 1, PellwickDataManager::GetMaxLevelShipInRank(plane.id));
}

void ShowBadge(Ref<Text> label, bool isShown, std::string text) {
  // Switches the parent, so that the badge goes together with its text.
  label->Parent()->SetActive(isShown);
  label->text = std::move(text);
}

}  // namespace

void PlaneCell::LoadUI(Plane plane, bool isChosen) {
  bool isOwned = plane.IsUnLocked();
  int cards = plane.OwnCards(), sale = plane.Read([](auto& record) { return record.valueMoney_salePercent; });
  // A plane that is still locked gets the same icon as an owned one once there are enough cards to
  // craft it.
  shipIcon->sprite = plane.Icon(isOwned || (plane.IsCrafted() && cards >= plane.CardsToCraft()));
  choiceObj->SetActive(isChosen);
  lockObj->SetActive(!isOwned);
  selectShip->SetActive(plane.IsShip() && PellwickDataManager::IsShipSelected(plane.id));
  newShipObj->SetActive(isOwned && plane.IsNew());
  isCanUpRankObj->SetActive(plane.CanUpRank());
  bool hasOffer = isOwned && plane.HasOffer();
  isHasOffer->SetActive(hasOffer);
  // The general mark gives way to the two more specific ones, so it shows only when neither a
  // rank-up nor an offer is marked.
  noti_Obj->SetActive(plane.HasNotification() && !plane.CanUpRank() && !hasOffer);
  ShowBadge(levelShip_txt, isOwned, LevelText(plane));
  ShowBadge(sale_txt, !isOwned && sale > 0, fmt::format("{}%", sale));
  ShowBadge(numCard_Txt, !isOwned && cards > 0 && (plane.IsShip() || plane.IsCrafted()), std::to_string(cards));
}
