/*
 * Prices and sells one rank-up of the ship or wingman named in `PellwickDataManager`.
 * `GetRankEvolutionPack` copies that choice, finds the evolution step that leaves the current rank
 * and keeps the resulting offer in `infoRankBuy`. The price texts, `Buy` and the purchase handler
 * all read that stored offer, so it must be computed before them; the view does so each time it is
 * drawn. A purchase raises the rank of an unlocked plane, or gives a locked one the cards of the
 * step.
 */
#include "shop/packs/rapid_evolution_pack.h"

#include "core/constants/string_helper.h"
#include "core/events/event_dispatcher.h"
#include "core/root/game_controller.h"
#include "core/root/root_parts.h"
#include "core/text/localization.h"
#include "data/data_contants.h"
#include "data/pellwick_data_manager.h"
#include "data/ships/mini_ship_data.h"
#include "data/ships/shop_data.h"
#include "data/ships/upgrade_data.h"
#include "data/user_profile.h"
#include "services/analytics.h"
#include "shop/inapp_controller.h"
#include "shop/offer_conditions.h"
#include "shop/plane.h"

COMPONENT(RapidEvolutionPackController, PackBase);
COMPONENT(RapidEvolutionPackView, BasePackView, namePlaneTxt, rankCurrentTxt, rankNextTxt, iconPlane);

namespace {

/// The cards and crystals of the step that leaves `rank`, or nothing when the table has none.
std::pair<int, int> StepOf(const UpgradeData& table, Rank rank) {
  // The table's key is ignored: a step is found by its own `rank` field, and the first match wins.
  for (const auto& [key, step] : table.evelutionDatas) {
    if (step.rank == rank) return {step.numCardEvelution, step.costDiamodEvelution};
  }
  return {0, 0};
}

}  // namespace

InfoRankBuy RapidEvolutionPackController::GetRankEvolutionPack() {
  // The choice is copied so that a later change of it cannot redirect a purchase: the reward goes
  // to the plane that was priced.
  IDPlane = PellwickDataManager::IDPlaneChoiseSale;
  typePlane = PellwickDataManager::TypePlaneChoiseSale;
  InfoRankBuy offer;
  Ref wallet = OnRoot<UserProfile>::Instance();
  if (typePlane == TypePlane::Ship) {
    Ref ship = Tables().dataShips->FindShip(IDPlane);
    // An unknown plane replaces the stored offer with the default one, so the previous plane's
    // price does not linger.
    if (!ship) return infoRankBuy = offer;
    offer.rankCurrent = PellwickDataManager::GetRankShip(IDPlane);
    std::tie(offer.numCardRequire, offer.priceEvolue) = StepOf(*ship->UpgradeData, offer.rankCurrent);
    // Cut to one decimal, then rounded half up.
    float product = Tables().dataShipsBase->lstBaseShipData.at(IDPlane).priceBaseCard * offer.numCardRequire;
    // A product of 7.5 stays 7.5 and becomes 8 cards' worth of crystals; 7.49 is cut to 7.4 and
    // becomes 7.
    float tenth = std::trunc(product * 10) / 10;
    int cards = static_cast<int>(tenth) + (tenth - std::trunc(tenth) >= 0.5f ? 1 : 0);
    // An unlocked ship also pays the step's crystals, because it receives the rank itself; a
    // locked one receives just the cards. With 40 for the cards and 100 for the step, the price is
    // 140 unlocked and 40 locked.
    offer.price = wallet->IsShipUnlock(IDPlane) ? cards + offer.priceEvolue : cards;
  } else if (typePlane == TypePlane::MiniShip) {
    Ref wingman = Tables().dataMiniShips->FindMiniShip(IDPlane);
    if (!wingman) return infoRankBuy = offer;
    offer.rankCurrent = PellwickDataManager::GetRankMiniShip(IDPlane);
    std::tie(offer.numCardRequire, offer.priceEvolue) = StepOf(*wingman->UpgradeData, offer.rankCurrent);
    float perCard = static_cast<float>(Tables().dataMiniShipsBase->baseDataMS.at(IDPlane).priceBaseCard);
    // A product of 7.5 gives 7 here, where a ship's would give 8.
    int cards = static_cast<int>(perCard * offer.numCardRequire);  // wingmen drop the fraction
    offer.price = wallet->IsMiniShipUnlock(IDPlane) ? cards + offer.priceEvolue : cards;
  }
  // Relies on the `Rank` values being consecutive in order of promotion.
  offer.rankNext = static_cast<Rank>(static_cast<int>(offer.rankCurrent) + 1);
  return infoRankBuy = offer;
}

std::string RapidEvolutionPackController::GetPrice() { return StringHelper::StringPretty(infoRankBuy.price); }

std::string RapidEvolutionPackController::GetPriceOriginHaveSale() {
  // The price is taken as 60% of the original and the fraction is cut: 100 shows 166.
  return StringHelper::StringPretty(static_cast<int>(static_cast<float>(infoRankBuy.price) / 0.6f));
}

void RapidEvolutionPackController::Buy() {
  // The wallet reports the crystals spent, under the pack's name.
  std::string action = typePlane == TypePlane::MiniShip ? "spent_evolution_ws_pack"
                       : typePlane == TypePlane::Ship   ? "spent_evolution_ship_pack"
                                                        : "";
  // Charges the price of the last computed offer, the same number that `GetPrice` shows.
  Grants().BuyProductNotInapp(inappID, infoRankBuy.price, view, action);
}

// The plane is changed before the base handler and the event run, so whoever reacts to them
// already finds the new rank or cards. The unlock state is read again here, while the rank and the
// card count come from the stored offer.
void RapidEvolutionPackController::OnBuySuccessHandle(const std::string& idBuySuccess) {
  Ref wallet = OnRoot<UserProfile>::Instance();
  if (typePlane == TypePlane::MiniShip) {
    if (wallet->IsMiniShipUnlock(IDPlane)) {
      PellwickDataManager::SetRankMiniShip(IDPlane, infoRankBuy.rankNext);
    } else {
      wallet->AddCardMiniShip(IDPlane, infoRankBuy.numCardRequire);
    }
  } else if (typePlane == TypePlane::Ship) {
    if (wallet->IsShipUnlock(IDPlane)) {
      PellwickDataManager::SetRankShip(IDPlane, infoRankBuy.rankNext);
    } else {
      wallet->AddCardShip(IDPlane, infoRankBuy.numCardRequire);
    }
  }
  PackBase::OnBuySuccessHandle(idBuySuccess);
  EventDispatcher::PostEvent(EventID::EVOLUTION_SALE_PACK_IS_BOUGHT, InfoPlane{typePlane, IDPlane});
}

void RapidEvolutionPackView::InitState() {
  if (!isInited) return;
  BasePackView::InitState();
  Ref pack = controller.As<RapidEvolutionPackController>();
  // Must come before the texts below: it sets `IDPlane` and the offer that both price getters
  // read.
  InfoRankBuy offer = pack->GetRankEvolutionPack();
  if (PellwickDataManager::TypePlaneChoiseSale != TypePlane::Ship) {
    namePlaneTxt->text = Localization::Get(Tables().dataMiniShipsBase->baseDataMS.at(pack->IDPlane).Name);
    iconPlane->sprite = Tables().dataMiniShips->FindMiniShip(pack->IDPlane)->icon3D;
  } else {
    namePlaneTxt->text = Localization::Get(Tables().dataShipsBase->lstBaseShipData.at(pack->IDPlane).Name);
    iconPlane->sprite = Tables().dataShips->FindShip(pack->IDPlane)->icon3D;
  }
  // Follows the sprite change, since the native size is taken from the sprite now set.
  iconPlane->SetNativeSize();
  rankCurrentTxt->text = RankText(offer.rankCurrent);
  rankNextTxt->text = RankText(offer.rankNext);
  if (priceOriginSaleTxt) {
    priceOriginSaleTxt->SetActive(true);
    priceOriginSaleTxt->text = pack->GetPriceOriginHaveSale();
  }
  // Written after the base's `InitState`, so the crystal price is what remains in the text.
  priceTxt->text = pack->GetPrice();
}
