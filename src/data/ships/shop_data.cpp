/*
 * Keeps what is stored of each ship (ownership, power, unlock order and damage) and answers what
 * can be bought or upgraded. LoadData sets the shop name from which the ownership, power and order
 * keys are built, so it has to run before those are used. Damage is stored by ID instead and does
 * not depend on the shop. CraftData holds the affordability checks that ships and wingmen share,
 * relying on each kind's own Level and IsUnLocked. ShopData applies these operations across the
 * catalogue.
 */
#include "data/ships/shop_data.h"

#include "core/root/game_controller.h"
#include "core/root/root_parts.h"
#include "core/root/upper_parts.h"
#include "core/text/localization.h"
#include "data/data_contants.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"

FIELDS(DataBaseShip, IDShip, Name, Base_DMG, Base_AS, Base_BS, BaseSub_DMG, BaseSub_AS, BaseSub_BS, Group, numStar,
       typeSpeedAttack, describleShip, priceBaseCard, priceDiamodUnlock);
ASSET(BaseDataShips, Asset, lstBaseShipData);
ASSET(CraftData, Asset, ID, IDIAP, itemName, description, defaultRank, numCardCraft, miniSprite, itemChangeSprite,
      itemChangeSpriteRing, icon3D, grayIcon, grayIcon3D, buyType, defaultUnlock, levelUnlock, modePlayUnLock,
      valueCoin, valueDiamod, valueMoney_salePercent, UpgradeData, inGameplayPrefab);
ASSET(InfinityItemData, CraftData, itemDesc, itemStar, itemSprite, wingSprite, starSprite, levelCanUnlockByDiamod,
      modeCanUnlockByDiamod, valueMoney, valueMoneySale);
ASSET(ShopData, Asset, ShopName, itemDatas);

namespace {

namespace Data = PellwickDataManager;

constexpr char KEY_BUY[] = "KEYBUY_InfinityItemData";
constexpr char KEY_POWER[] = "KEYPOWER_InfinityItemData";
constexpr char kPlayerShop[] = "ShopPlayer";

}  // namespace

std::string StatKey(std::string_view prefix, int id) { return fmt::format("{}{}", prefix, id); }

float StoredStat(std::string_view prefix, int id, double base) {
  float stored = Store::GetFloat(StatKey(prefix, id));
  // Zero, negative, NaN or a value of a million and up gives the base instead. A good stored value
  // wins, so a later change to the base table does not reach it.
  return stored > 0 && stored < 1e6f ? stored : static_cast<float>(base);
}

void InfinityItemData::Validate(Validator& validator) const {
  Localization::RequireKey(validator, itemDesc);
  Localization::RequireKey(validator, description);
  validator.Require(!inGameplayPrefab || inGameplayPrefab.Root()->Get<Flyable>(),
                    "what it flies is neither a ship nor a supporter");
}

const DataBaseShip& InfinityItemData::Base() const { return Tables().dataShipsBase->lstBaseShipData.at(ID); }

/// Saves have kept a ship's facts under several names; the first that is there counts.
int InfinityItemData::ReadFact(std::string_view fact, const std::string& first, const std::string& second,
                               int fallback) const {
  for (const std::string& name : {ID == static_cast<int>(TypeShip::SS_Pally) ? "SS Paladin" : first, first, second}) {
    // Tests for the key and not its value, so a stored 0 is an answer and ends the search.
    if (std::string key = name + shopName_ + std::string(fact); Store::Has(key)) return Store::GetInt(key, fallback);
  }
  return fallback;
}

void InfinityItemData::LoadData(const std::string& shopName) {
  shopName_ = shopName;
  // The name in the base table is tried before itemName; MaxPower asks in the opposite order.
  isBuy = defaultUnlock ? 1 : ReadFact(KEY_BUY, Base().Name, itemName, 0);
  // A ship sold for money shows its product's price, and on a sale the price before it.
  std::optional price =
      buyType == BuyType::LEVEL_AND_MONEY && GameController::instance ? ShopFront::PriceOf(IDIAP) : std::nullopt;
  // Without a store price the values already in the asset stand.
  if (!price) return;
  valueMoney = *price;
  if (valueMoney_salePercent > 0) valueMoneySale = *ShopFront::PriceOf(IDIAP, /*beforeSale=*/true);
}

void InfinityItemData::SaveData(int bought) {
  if (defaultUnlock) return;
  isBuy = bought;
  Store::SetInt(itemName + shopName_ + KEY_BUY, bought);
  // Also written under the player's shop, because checkBuy looks there whichever shop the ship was
  // loaded for.
  Store::SetInt(itemName + kPlayerShop + KEY_BUY, bought);
}

void InfinityItemData::SetOrderUnlock(int order) {
  orderUnlock = order;
  Store::SetInt(itemName + shopName_ + "ORDER_Unlock", order);
}

void InfinityItemData::SetIsOpenSaleEvolution(bool opened) {
  isOpenSaleEvolution = opened;
  // Stored inverted: an opened offer writes 0 and an unopened one writes 1.
  Store::SetInt(itemName + shopName_ + "ORDER_Unlock_CHECKOPEN", !opened);
}

bool InfinityItemData::checkBuy() {
  // Reloads from the store on each call and leaves the shop name set to the player's shop, so
  // later reads and writes of power and order use that shop's keys.
  LoadData(kPlayerShop);
  return isBuy == 1;
}

bool InfinityItemData::IsUnLocked() {
  if (checkBuy()) return true;
  bool comesWithLevel = buyType == BuyType::LEVEL || buyType == BuyType::LEVEL_AND_MONEY;
  if (!comesWithLevel || Data::GetLevelUnlocked(0) < levelUnlock) return false;
  // The level's index is one below levelUnlock, and the stored mode must be past the required one:
  // for levelUnlock 10 and a mode of value 1, index 9 must hold 2 or more.
  if (Wallet().GetModeUnlock(levelUnlock - 1) <= modePlayUnLock) return false;
  // Unlocked on the spot, so merely asking can change what the player owns.
  UnLockShip();
  return true;
}

bool InfinityItemData::isUnlockedByLevel() const {
  // Looks only at the level reached. Unlike IsUnLocked it ignores the mode and any purchase, and
  // unlocks nothing.
  return buyType == BuyType::LEVEL && Data::GetLevelUnlocked(0) >= levelUnlock;
}

float InfinityItemData::CurrentDamage() const {
  return StoredStat(StringHelper::DAMAGE_CURRENT_SHIP, ID, Base().Base_DMG);
}
void InfinityItemData::SetCurrentDamage(float damage) {
  Store::SetFloat(StatKey(StringHelper::DAMAGE_CURRENT_SHIP, ID), damage);
}
float InfinityItemData::SubDamage() const { return StoredStat(StringHelper::DAMAGE_SUB_SHIP, ID, Base().BaseSub_DMG); }
void InfinityItemData::SetSubDamage(float damage) {
  Store::SetFloat(StatKey(StringHelper::DAMAGE_SUB_SHIP, ID), damage);
}

int InfinityItemData::MaxPower() const {
  int power = ReadFact(KEY_POWER, itemName, Base().Name, POWER_MIN);
  // A stored power out of range drops to the minimum and is not clamped to the nearer end, whereas
  // SetMaxPower clamps.
  return power >= POWER_MIN && power <= POWER_MAX ? power : POWER_MIN;
}

void InfinityItemData::SetMaxPower(int power) {
  Store::SetInt(itemName + shopName_ + KEY_POWER, std::clamp(power, POWER_MIN, POWER_MAX));
}

std::string InfinityItemData::PowerString() const {
  // Counts from the minimum, so a new ship shows +0 and one three steps up shows +3.
  return MaxPower() == POWER_MAX ? "MAX" : fmt::format("+{}", MaxPower() - POWER_MIN);
}

const UpgradeLevelData* CraftData::NextStep() const {
  int level = Level();
  // The row at index n is the step from level n to the next. At the top level there is none, so
  // callers must check for null.
  return level < GetMaxLevel() ? &UpgradeData->upgradeDatas[level] : nullptr;
}

bool CraftData::canUseCoin() {
  int coins = Wallet().GetCoin();
  // An owned craft is measured against its next upgrade, and one not yet owned against its price,
  // if coins are how it is sold. At the top level the answer is no.
  return IsUnLocked() ? NextStep() && coins >= NextStep()->coin : buyType == BuyType::COIN && coins >= valueCoin;
}

bool CraftData::canUseDiamod() {
  int crystals = Wallet().GetValueItem(ItemType::Diamod);
  return IsUnLocked() ? NextStep() && crystals >= NextStep()->diamod
                      : buyType == BuyType::Diamod && crystals >= valueDiamod;
}

int InfinityItemData::Level() const { return Data::GetLevelShip(ID); }

bool InfinityItemData::IsHasNotifi() {
  // At the top level of a rank only a rank-up is worth a notice; below it, an affordable upgrade
  // or purchase is.
  return Data::IsMaxLevelShipInRank(ID, Data::GetRankShip(ID)) ? Data::IsShipCanUpRank(ID)
                                                               : canUseCoin() || canUseDiamod();
}

void ShopData::Validate(Validator& validator) const {
  for (int id = 0; id < std::ssize(itemDatas); ++id)
    validator.Require(itemDatas[id]->ID == id, "a ship's ID is its place");
}

void ShopData::LoadShopData() {
  // Gives every ship the shop name its keys need, along with its ownership and price.
  for (Ref ship : itemDatas) ship->LoadData(ShopName);
}

void ShopData::SetOwedShipbyID(int id) {
  if (Ref ship = FindShip(id)) ship->UnLockShip();
}

void ShopData::SetOwedShipbyIAPID(const std::string& product) {
  for (Ref ship : itemDatas) {
    // Only the first ship with this product is unlocked, and an unknown product does nothing.
    if (ship->IDIAP == product) return ship->UnLockShip();
  }
}

void ShopData::ClearShopPurchase() {
  // Ships unlocked by default stay owned, since SaveData returns early for them.
  for (Ref ship : itemDatas) ship->SaveData(0);
}

void ShopData::ClearShopUpgrade() {
  for (Ref ship : itemDatas) ship->ResetPower();
}

void ShopData::ResetOrderUnlock() {
  for (Ref ship : itemDatas) {
    // Order 0 takes the ship out of LatestFromPack, which accepts only orders above 0.
    ship->SetOrderUnlock(0);
    ship->SetIsOpenSaleEvolution(false);
  }
}

bool ShopData::isShopUnlockedAll() const {
  return std::ranges::all_of(itemDatas, [](Ref<InfinityItemData> ship) {
    // Ships sold any other way do not count, so a shop with no pack ships is complete.
    return ship->buyType != InfinityItemData::BuyType::ONPACK || ship->checkBuy();
  });
}

int ShopData::LatestFromPack(bool skipOffered) const {
  int id = -1, latest = 0;
  for (Ref ship : itemDatas) {
    // A ship passed over does not raise the mark. With orders 2, 5 and 3, where the ship at 5 has
    // the top rank, the one at 3 is chosen. On equal orders the earlier ship stays, and -1 means
    // that none qualified.
    if (ship->OrderUnlock() <= latest || Data::IsShipMaxRank(ship->ID) || (skipOffered && ship->IsOpenSaleEvolution()))
      continue;
    id = ship->ID;
    latest = ship->OrderUnlock();
  }
  return id;
}
