// The catalogue's checks, which also hold it against the shop's popups and gift packs.
#include <set>

#include "data/data_contants.h"
#include "data/info_pack_inapp.h"
#include "shop/pack_controller.h"
#include "shop/packs/gift_packs.h"

void InappPurchaseDatabase::Validate(Validator& validator) const {
  using enum ItemType;
  // A product may stand once in each list: a ship is sold for money, and some also for crystals once a stage is
  // cleared.
  std::set<std::string_view> ids;
  for (const auto* list : {&InappList, &ProductNotInappList}) {
    std::set<std::string_view> listed;
    for (const InfoPackInapp& pack : *list) {
      validator.Require(listed.insert(pack.inappID).second, fmt::format("lists \"{}\" twice", pack.inappID));
      ids.insert(pack.inappID);
      validator.Require(!pack.inappID.empty() && pack.inappID.find('.') == std::string::npos,
                        fmt::format("needs a product id without a point, not \"{}\"", pack.inappID));
      validator.Require(pack.isIAP() == (list == &InappList),
                        fmt::format("\"{}\" is paid in a way that its list does not take", pack.inappID));
      validator.Require(!pack.isIAP() || !pack.costBase.empty(),
                        fmt::format("\"{}\" needs the price text costBase", pack.inappID));
      for (const auto* rows : {&pack.items, &pack.oneTimeOfferItems}) {
        for (const ComboPackItem& item : *rows) {
          // Ships, cards, tickets and chests have lists of their own; the wallet ignores them here. Random cards
          // are drawn and granted by the cells of the popup that shows the contents.
          ItemType kind = item.items ? item.items->itemType : None;
          bool isRandomCard = kind == RandomShipCard || kind == RandomMSCard;
          validator.Require(
              kind == Diamod || kind == Coin || kind == Energy || kind == Upgrade || kind == Max || kind == Bomb ||
                  kind == UpTo5 || kind == Pow || kind == Shield || kind == CardShip_All || kind == CardMiniShip_All ||
                  kind == UniverseKey || kind == EndlessTicket || kind == TreasureKey ||
                  (isRandomCard && pack.typePopupConfirm == TypePopupConfirmIAP::ShowRewards),
              fmt::format("\"{}\" grants {} as an item, which the wallet does not hold", pack.inappID, NameOf(kind)));
          // The cells that show a pack's contents draw each kind by its icon.
          validator.Require(
              std::ranges::count(DataConfig::MAP_ID_TO_INDEX_TYPE_ITEM, kind) > 0,
              fmt::format("\"{}\" grants {}, which has no icon to show it by", pack.inappID, NameOf(kind)));
          validator.Require(
              kind != Diamod || pack.typePopupConfirm == TypePopupConfirmIAP::ShowRewards || !pack.isPackCrystalOnly,
              fmt::format("\"{}\" sells crystals, so it shows what it gave", pack.inappID));
        }
      }
    }
  }
  for (const auto& [type, id] : IDIAP_Packs) {
    validator.Require(ids.contains(id), fmt::format("gives {} the unknown product \"{}\"", NameOf(type), id));
    // A popup's buy button takes a money product; the limited offers and rapid evolution pay for theirs.
    using enum TypePack;
    bool paysItself =
        type == LimitedOffer1 || type == LimitedOffer2 || type == LimitedOffer3 || type == RapidEvolutionAll;
    if (PackBase::PopupPath(type).empty()) continue;
    auto money = std::ranges::find(InappList, id, &InfoPackInapp::inappID);
    bool isMoney = money != InappList.end();
    // Its popup lists what the record holds; rapid evolution's is worked out as it shows.
    if (isMoney) {
      bool holdsSomething = !money->items.empty() || !money->shipIds.empty() || !money->miniShipIds.empty() ||
                            !money->cardPlaneItems.empty() || !money->ticketRentshipItems.empty() ||
                            !money->chests.empty();
      validator.Require(holdsSomething,
                        fmt::format("shows {} with the product \"{}\", which holds nothing", NameOf(type), id));
    }
    validator.Require(isMoney != paysItself, fmt::format("needs the product of {} in {}", NameOf(type),
                                                         paysItself ? "ProductNotInappList" : "InappList"));
    // A gift pack's goals pay once the pack is bought out, which only a pack sold a limited number of times is.
    validator.Require(!GiftGoals::Of(type) || !isMoney || money->isLimitedBuy,
                      fmt::format("sells the gift pack {} without isLimitedBuy, so its goals never pay", NameOf(type)));
  }
}
