/*
 * Shows what the next rank adds to a plane and sells that rank for cards and crystals. The figures
 * compare the plane at the level cap of its present rank with the plane at the next cap. `Confirm`
 * checks the unlock, the cards and the crystals in turn, and only then answers with `Evolution`,
 * which pays, raises the rank and celebrates.
 */
#include "hangar/popups/evolution_scene.h"

#include "core/events/event_dispatcher.h"
#include "core/popups/confirm_box.h"
#include "core/root/context.h"
#include "core/root/game_controller.h"
#include "core/root/root_parts.h"
#include "core/text/localization.h"
#include "data/data_contants.h"
#include "data/user_profile.h"
#include "hangar/shop_controller.h"
#include "shop/offers/sale_manager_controller.h"
#include "shop/shop_game_controller.h"

COMPONENT(EvolutionSceneController, CardBox, rank_Txt, nextRank_Txt, maxLevelNextRank_Txt, damage_Txt, maxPower_Txt,
          timeLife_Txt, luck_Txt, iconPlaneCardAll, numCardPlane_Txt, numCardPlaneAll_Txt, priceEvol_Txt, Offer_Btn);
OPERATIONS(EvolutionSceneController, OnClickOffer);

namespace {

/// What a figure is at this rank's cap, and in green what the next rank adds to it, to the hundredth.
std::string RankRow(double value, double next) {
  // The size of the change is taken without its sign: from 10 to 12.346 it is 2.346, which rounds
  // to 2.35.
  double gain = std::nearbyint(std::abs(next - value) * 100) / 100;
  return StringHelper::StringPretty(value) +
         StringHelper::StringColor(" + " + StringHelper::StringPretty(gain), "green");
}

}  // namespace

void EvolutionSceneController::Init() {
  CardBox::Init();
  // This pack closes the popup, where the purchases that the base listens for redraw it.
  EventDispatcher::RegisterListener(EventID::EVOLUTION_SALE_PACK_IS_BOUGHT, {this, &BaseBox::Close});
}

void EvolutionSceneController::Draw() {
  const EvelutionInfo &now = plane.RankInfo(), &next = plane.NextRankInfo();
  // With caps of 10 and 20 the label reads "+ 10", and the rows compare level 10 with level 20.
  int cap = now.levelMaxInRank, nextCap = next.levelMaxInRank;
  rank_Txt->text = RankText(now.rank);
  nextRank_Txt->text = RankText(next.rank);
  maxLevelNextRank_Txt->text = "+ " + std::to_string(nextCap - cap);
  damage_Txt->text = RankRow(plane.DamageAt(cap), plane.DamageAt(nextCap));
  // A ship has a row for power where a wingman has rows for life time and luck. The parents are
  // switched, so that a row goes as a whole.
  maxPower_Txt->Parent()->SetActive(plane.IsShip());
  timeLife_Txt->Parent()->SetActive(!plane.IsShip());
  luck_Txt->Parent()->SetActive(!plane.IsShip());
  if (plane.IsShip()) {
    maxPower_Txt->text = RankRow(plane.MaxPowerAt(cap), plane.MaxPowerAt(nextCap));
  } else {
    timeLife_Txt->text = RankRow(plane.TimeLifeAt(cap), plane.TimeLifeAt(nextCap));
    luck_Txt->text = RankRow(plane.LuckAt(cap), plane.LuckAt(nextCap));
  }

  cardBar->Show(plane.OwnCards(), plane.AllCards(), now.numCardEvelution);
  numCardPlane_Txt->text = std::to_string(plane.OwnCards());
  iconPlaneCardAll->sprite = Tables().GetSpriteItem(plane.UniversalCard());
  numCardPlaneAll_Txt->text = std::to_string(Wallet().GetValueItem(plane.UniversalCard()));
  priceEvol_Txt->text = StringHelper::StringPretty(now.costDiamodEvelution);
  Offer_Btn->SetActive(plane.HasOffer());
}

void EvolutionSceneController::OnClickOffer() {
  // The offer is asked for again on the tap, since it may have ended after the button was drawn.
  if (!IsClosing() && plane.HasOffer()) plane.ShowOffer();
}

void EvolutionSceneController::Confirm() {
  if (!plane.IsUnLocked())
    return ConfirmBox::Notice("s_Information", plane.IsShip() ? "s_GetShipFirst" : "s_GetWSFirst");
  if (!HasEnoughCards()) {
    // The dialog's button offers a pack of the cards that are missing.
    int missing = plane.RankInfo().numCardEvelution - plane.AllCards();
    // Both values are copied into the callback, which outlives this call. A price of 50 against 30
    // cards of both kinds makes `missing` 20.
    bool isShip = plane.IsShip();
    Context::ConfirmNotEnought()->AddMessageYes("", Localization::Get("s_YouDontHaveEnoughCard"),
                                                {this,
                                                 [isShip, missing] {
                                                   Ref sales = OnRoot<SaleManagerController>::Instance();
                                                   if (isShip)
                                                     sales->ShowPlayerEvoleShip_NotEnoughCard(nullptr, missing);
                                                   else
                                                     sales->ShowPlayerEvoleMS_NotEnoughCard(nullptr, missing);
                                                 }},
                                                Localization::Get("s_buynow"));
    return;
  }
  if (Wallet().GetValueItem(ItemType::Diamod) < plane.RankInfo().costDiamodEvelution)
    return ShopGameController::ShowNotEnough(ItemType::Diamod);
  // The price is covered by now. `Evolution` relies on that, as it checks nothing itself.
  Answer({this, &EvolutionSceneController::Evolution});
}

void EvolutionSceneController::Evolution() {
  const EvelutionInfo& price = plane.RankInfo();
  Wallet().AddValueItem(
      ItemType::Diamod, -price.costDiamodEvelution,
      plane.IsShip() ? StringHelper::ACTION_SPENT_EVOULUTION_SHIP : StringHelper::ACTION_SPENT_EVOULUTION_MS);
  // At a price of 50, a plane with 30 cards gives 30 and the universal cards change by 30 - 50 =
  // -20. With 80 it gives 50 and they change by 0. The lower bound keeps a negative count from
  // turning into a gift of cards.
  int own = std::clamp(plane.OwnCards(), 0, price.numCardEvelution);  // its own cards go first
  plane.AddOwnCards(-own);
  Wallet().AddValueItem(plane.UniversalCard(), own - price.numCardEvelution, "");
  // The rank goes up after the last use of `price`, which describes the rank being left.
  plane.RaiseRank();
  ShopController::instance->Celebrate(plane, "s_EvolutionComplete");
}
