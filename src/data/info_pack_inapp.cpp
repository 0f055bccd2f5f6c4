/*
 * Finds packs by id or type and keeps the record of their purchases in the store. SetBoughtPack
 * raises the count, stamps the day and, when a limited pack reaches its limit, sets the flag that
 * IsBuyOver reads. The lookups return pointers into the database's own lists, so a pointer must
 * not be kept across a change to its list.
 */
#include "data/info_pack_inapp.h"

#include "core/constants/config.h"
#include "core/root/game_controller.h"
#include "data/data_contants.h"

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
  // The format is known only at run time, hence fmt::runtime. "{0}_{1}_Turn" for starterpack2
  // gives "packIapBought_starterpack1_Turn".
  return fmt::format(fmt::runtime(format), InfoPackInapp::kBoughtKey, pack.GetIDPackAll());
}

InfoPackInapp* FindIn(std::vector<InfoPackInapp>& list, std::string_view id) {
  // The first match wins if an id occurs twice.
  auto found = std::ranges::find(list, id, &InfoPackInapp::inappID);
  return found == list.end() ? nullptr : &*found;
}

}  // namespace

bool ComboPackItem::isItemPlane() const {
  using enum ItemType;
  // An entry with no item set counts as None, and so is no plane.
  ItemType kind = items ? items->itemType : None;
  return kind == CardShip || kind == CardMiniShip || kind == Ship || kind == MiniShip;
}

std::string InfoPackInapp::FullID(std::string_view inappID) {
  return fmt::format("{}.{}", Config::Get().IDInapp, inappID);
}

std::string InfoPackInapp::ID() const { return FullID(inappID); }

std::string InfoPackInapp::GetIDPackAll() const {
  // The three starter packs share one record: buying starterpack3 also raises the count of the
  // other two.
  return inappID == "starterpack2" || inappID == "starterpack3" ? "starterpack1" : inappID;
}

// A negative number in the store is read as 0.
int InfoPackInapp::CurrentNumBuy() const { return std::max(0, Store::GetInt(BoughtKey(*this, "{0}_{1}_Turn"))); }

void InfoPackInapp::SetCurrentNumBuy(int count) const { Store::SetInt(BoughtKey(*this, "{0}_{1}_Turn"), count); }

DateTime InfoPackInapp::LastTimeBought() const {
  std::string key = BoughtKey(*this, "{0}_{1}_Turn_last_time");
  // No key means never bought, which gives the default date. A key whose date cannot be read
  // counts as bought just now.
  if (!Store::Has(key)) return DateTime();
  return StoredDate{key, StoredDate::Day}.Find().value_or(Clock::Now());
}

void InfoPackInapp::SetLastTimeBought(DateTime time) const {
  StoredDate{BoughtKey(*this, "{0}_{1}_Turn_last_time"), StoredDate::Day}.Set(time);
}

void InfoPackInapp::SetBoughtPack() const {
  // Added as a double, since one more than the largest int would overflow; SaturatedInt then
  // brings it back into range.
  SetCurrentNumBuy(SaturatedInt(double(CurrentNumBuy()) + 1));
  SetLastTimeBought(Clock::Now());
  // This mark goes by the full ID, so here each starter pack has its own.
  Store::SetInt(fmt::format("ProductID:{0}", ID()), 1);
  // The count already includes this purchase: with a limit of 3, the third one sets the flag.
  // SetCurrentNumBuy does not clear it, so lowering the count later does not reopen the pack.
  if (isLimitedBuy && !IsBuyOver() && CurrentNumBuy() >= numMaxTurnBuy) Store::SetInt(BoughtKey(*this, "{0}_{1}"), 1);
}

// The flag has no effect on a pack that is not limited.
bool InfoPackInapp::IsBuyOver() const { return isLimitedBuy && Store::GetInt(BoughtKey(*this, "{0}_{1}")) == 1; }

bool InfoPackInapp::IsSale() const { return isPackCrystalOnly && Root().isOnSaleCrystal && percentBonusSale > 0; }

Ref<Sprite> AssetPack::GetIcon(TypePack type) const {
  const Ref<Sprite>* icon = iconPacks.Find(type);
  return icon ? *icon : nullptr;
}

InfoPackInapp* InappPurchaseDatabase::GetInfoIAP(std::string_view id) { return FindIn(InappList, id); }

InfoPackInapp* InappPurchaseDatabase::GetInfoProductNotIAP(std::string_view id) {
  return FindIn(ProductNotInappList, id);
}

InfoPackInapp* InappPurchaseDatabase::GetInfoProduct(std::string_view id) {
  // An id in both lists gives the entry of InappList.
  if (InfoPackInapp* found = GetInfoIAP(id)) return found;
  return GetInfoProductNotIAP(id);
}

InfoPackInapp* InappPurchaseDatabase::GetInfoPack(TypePack type) {
  const std::string* id = IDIAP_Packs.Find(type);
  // Null when the type has no id, and also when its id is in neither list.
  return id ? GetInfoProduct(*id) : nullptr;
}
