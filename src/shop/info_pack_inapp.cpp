/*
 * Keeps each product's purchase record in the Store, looks products up by id or pack type, and
 * checks the product tables. Count, last purchase date and bought-out mark are all stored under
 * keys built by BoughtKey, so every reader and writer agrees on the record through GetIDPackAll. A
 * purchase goes through SetBoughtPack, which updates these and a separate mark under the full
 * product id. Lookups return pointers into the database's own vectors, or null. Validate tests the
 * rules that the lookups and the popups rely on, such as ids unique across both lists.
 */
#include "shop/info_pack_inapp.h"

#include <set>

#include "core/root/game_controller.h"
#include "data/config.h"
#include "data/data_contants.h"
#include "shop/pack_controller.h"
#include "shop/packs/gift_packs.h"

FIELDS(ComboPackItem, items, IDPlane, amount, isRandomAmount, amountMin, amountMax, isShowOtherValue, amountShow);
FIELDS(CardPlaneItem, typePlane, IDPlane, valueCard);
FIELDS(ChestIAP, typeChest, valueReturn);
FIELDS(InfoPackInapp, typeBuy, inappID, priceDiamod, priceCoin, items, oneTimeOfferItems, shipIds, miniShipIds,
       ticketRentshipItems, cardPlaneItems, chests, isPackCrystalOnly, percentBonusSale, decription, isHasOneTimeOffer,
       VipPointOneTimeOffer, haveSale, priceOrigin, typePopupConfirm, textOnlyPopup, panelSpecial, costBase,
       isHasVipPoint, VipPoint, isLimitedBuy, numMaxTurnBuy, iconPackInSell);
ASSET(InappPurchaseDatabase, Asset, InappList, ProductNotInappList, IDIAP_Packs);
ASSET(AssetPack, Asset, iconPacks);

namespace {

/// `format` takes the key family ("packIapBought") and the product's purchase record.
std::string BoughtKey(const InfoPackInapp& pack, std::string_view format) {
  // The format arrives as a parameter, so fmt::runtime is needed to let it past the compile-time
  // check. For starterpack2 and "{0}_{1}_Turn" the key ends in "_starterpack1_Turn".
  return fmt::format(fmt::runtime(format), InfoPackInapp::kBoughtKey, pack.GetIDPackAll());
}

// The pointer aims into the vector itself, so it lasts only until the list is resized or
// reordered. With equal ids the first wins.
InfoPackInapp* FindIn(std::vector<InfoPackInapp>& list, std::string_view id) {
  auto found = std::ranges::find(list, id, &InfoPackInapp::inappID);
  return found == list.end() ? nullptr : &*found;
}

}  // namespace

// A row without an item asset counts as None and gives false. Random cards and the _All card kinds
// are not planes here either.
bool ComboPackItem::isItemPlane() const {
  using enum ItemType;
  ItemType kind = items ? items->itemType : None;
  return kind == CardShip || kind == CardMiniShip || kind == Ship || kind == MiniShip;
}

// The stored "ProductID:" marks use this form, and the bought-product condition builds the same
// key from it. A change here would orphan the marks already stored.
std::string InfoPackInapp::FullID(std::string_view inappID) {
  return fmt::format("{}.{}", Config::Get().IDInapp, inappID);
}

std::string InfoPackInapp::ID() const { return FullID(inappID); }

// The three starter packs share one record: buying starterpack3 also raises the count that
// starterpack1 and starterpack2 read. ID() keeps them apart.
std::string InfoPackInapp::GetIDPackAll() const {
  return inappID == "starterpack2" || inappID == "starterpack3" ? "starterpack1" : inappID;
}

// A negative stored count is read as 0.
int InfoPackInapp::CurrentNumBuy() const { return std::max(0, Store::GetInt(BoughtKey(*this, "{0}_{1}_Turn"))); }

void InfoPackInapp::SetCurrentNumBuy(int count) const { Store::SetInt(BoughtKey(*this, "{0}_{1}_Turn"), count); }

// Without a record the answer is the default DateTime. A record that exists but yields no date
// counts as bought now.
DateTime InfoPackInapp::LastTimeBought() const {
  std::string key = BoughtKey(*this, "{0}_{1}_Turn_last_time");
  if (!Store::Has(key)) return DateTime();
  return StoredDate{key, StoredDate::Day}.Find().value_or(Clock::Now());
}

void InfoPackInapp::SetLastTimeBought(DateTime time) const {
  StoredDate{BoughtKey(*this, "{0}_{1}_Turn_last_time"), StoredDate::Day}.Set(time);
}

// Adds one purchase to the record. The count must be stored before the limit is tested, since the
// test reads it back: with numMaxTurnBuy 3, the third purchase raises 2 to 3 and sets the
// bought-out mark.
void InfoPackInapp::SetBoughtPack() const {
  // The sum is made in double because 2147483647 + 1 would overflow an int.
  SetCurrentNumBuy(SaturatedInt(double(CurrentNumBuy()) + 1));
  SetLastTimeBought(Clock::Now());
  // This mark uses the product's own full id, not the shared starter record, so it tells which
  // starter pack was bought.
  Store::SetInt(fmt::format("ProductID:{0}", ID()), 1);
  if (isLimitedBuy && !IsBuyOver() && CurrentNumBuy() >= numMaxTurnBuy) Store::SetInt(BoughtKey(*this, "{0}_{1}"), 1);
}

// The mark is separate from the count, so setting the count back with SetCurrentNumBuy does not
// reopen the pack. It is ignored while isLimitedBuy is false.
bool InfoPackInapp::IsBuyOver() const { return isLimitedBuy && Store::GetInt(BoughtKey(*this, "{0}_{1}")) == 1; }

// The crystal-only test comes first, so the GameController is touched just for those products.
bool InfoPackInapp::IsSale() const {
  return isPackCrystalOnly && GameController::instance->isOnSaleCrystal && percentBonusSale > 0;
}

// Gives null for a type that has no icon listed.
Ref<Sprite> AssetPack::GetIcon(TypePack type) const {
  const Ref<Sprite>* icon = iconPacks.Find(type);
  return icon ? *icon : nullptr;
}

InfoPackInapp* InappPurchaseDatabase::GetInfoIAP(std::string_view id) { return FindIn(InappList, id); }

InfoPackInapp* InappPurchaseDatabase::GetInfoProductNotIAP(std::string_view id) {
  return FindIn(ProductNotInappList, id);
}

// The money list is searched first, so it would win if both lists held the id.
InfoPackInapp* InappPurchaseDatabase::GetInfoProduct(std::string_view id) {
  if (InfoPackInapp* found = GetInfoIAP(id)) return found;
  return GetInfoProductNotIAP(id);
}

// Null has two causes: the type has no id in IDIAP_Packs, or neither list holds that id.
InfoPackInapp* InappPurchaseDatabase::GetInfoPack(TypePack type) {
  const std::string* id = IDIAP_Packs.Find(type);
  return id ? GetInfoProduct(*id) : nullptr;
}

void InappPurchaseDatabase::Validate(Validator& validator) const {
  using enum ItemType;
  // One set serves both lists, so an id repeated across them is caught too. It holds views of the
  // packs' strings, which stay valid because nothing here changes the lists.
  std::set<std::string_view> ids;
  for (const auto* list : {&InappList, &ProductNotInappList}) {
    for (const InfoPackInapp& pack : *list) {
      validator.Require(ids.insert(pack.inappID).second, fmt::format("lists \"{}\" twice", pack.inappID));
      validator.Require(!pack.inappID.empty() && pack.inappID.find('.') == std::string::npos,
                        fmt::format("needs a product id without a point, not \"{}\"", pack.inappID));
      // Both sides are booleans: a money product must be in InappList, and any other in
      // ProductNotInappList.
      validator.Require(pack.isIAP() == (list == &InappList),
                        fmt::format("\"{}\" is paid in a way that its list does not take", pack.inappID));
      validator.Require(!pack.isIAP() || !pack.costBase.empty(),
                        fmt::format("\"{}\" needs the price text costBase", pack.inappID));
      for (const auto* rows : {&pack.items, &pack.oneTimeOfferItems}) {
        for (const ComboPackItem& item : *rows) {
          // Ships, cards, tickets and chests have lists of their own; the wallet ignores them here. Random cards
          // are drawn and granted by the cells of the popup that shows the contents.
          ItemType kind = item.items ? item.items->itemType : None;
          // A random card passes just when the pack's confirm popup is ShowRewards. A row without
          // an item asset has kind None and is refused below.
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
          // Concerns crystal rows alone: one in a crystal-only pack needs ShowRewards, while one
          // in a mixed pack may use another confirm type.
          validator.Require(
              kind != Diamod || pack.typePopupConfirm == TypePopupConfirmIAP::ShowRewards || !pack.isPackCrystalOnly,
              fmt::format("\"{}\" sells crystals, so it shows what it gave", pack.inappID));
        }
      }
    }
  }
  // Runs after the lists because it needs the full set of ids they filled.
  for (const auto& [type, id] : IDIAP_Packs) {
    validator.Require(ids.contains(id), fmt::format("gives {} the unknown product \"{}\"", NameOf(type), id));
    // A popup's buy button takes a money product; the limited offers and rapid evolution pay for theirs.
    using enum TypePack;
    // These types must not resolve to a money product, while other types with a popup must.
    bool paysItself =
        type == LimitedOffer1 || type == LimitedOffer2 || type == LimitedOffer3 || type == RapidEvolutionAll;
    // A type without a popup needs just a known id, so the remaining checks are skipped.
    if (PackBase::PopupPath(type).empty()) continue;
    auto money = std::ranges::find(InappList, id, &InfoPackInapp::inappID);
    bool isMoney = money != InappList.end();
    // Its popup lists what the record holds; rapid evolution's is worked out as it shows.
    if (isMoney) {
      // First-purchase extras are left out: a pack with nothing but oneTimeOfferItems counts as
      // empty.
      bool holdsSomething = !money->items.empty() || !money->shipIds.empty() || !money->miniShipIds.empty() ||
                            !money->cardPlaneItems.empty() || !money->ticketRentshipItems.empty() ||
                            !money->chests.empty();
      validator.Require(holdsSomething,
                        fmt::format("shows {} with the product \"{}\", which holds nothing", NameOf(type), id));
    }
    // Exactly one of the two may be true. LimitedOffer1 with a product in InappList gives true and
    // true, and fails; StarterPack with one gives true and false, and passes.
    validator.Require(isMoney != paysItself, fmt::format("needs the product of {} in {}", NameOf(type),
                                                         paysItself ? "ProductNotInappList" : "InappList"));
    // A gift pack's goals pay once the pack is bought out, which only a pack sold a limited number of times is.
    validator.Require(!GiftGoals::Of(type) || !isMoney || money->isLimitedBuy,
                      fmt::format("sells the gift pack {} without isLimitedBuy, so its goals never pay", NameOf(type)));
  }
}
