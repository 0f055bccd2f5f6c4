/*
 * Draws entries from the chest tables, pays them into the wallet at once and returns what was
 * really given, so a view has nothing left to grant. The box takes one entry by weight, the
 * normal, epic and legend chests up to one entry from each of their groups, and the universe chest
 * takes the next entry of a stored order. Every opening ends in RewardHandle, which turns a random
 * kind into a definite ship, wingman or amount. Lookups rely on an entry's ID being its place in
 * the list, which Validate checks. Prices are worked out here, but charging is left to the caller.
 */
#include "rewards/chests/chest_controller.h"

#include "core/constants/string_helper.h"
#include "core/helpers/helper.h"
#include "core/root/game_controller.h"
#include "core/root/root_parts.h"
#include "data/data_contants.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "rewards/vip/vip_controller.h"

FIELDS(RewardChestInfo, ID, typeReward, valueReturn, chance, IDGroup, IDPlane);
FIELDS(RewardChestShowInfo, ID, typeReward, minValue, maxValue, isRare);
ASSET(RewardChest, Asset, listRewards, dicListID, lstInfoShow);
ASSET(RandomShipChest, Asset, shipsChance);
COMPONENT(ChestController, Component, rewradBox, rewradChestNormal, rewradChestUniverse, randomShipChest,
          rewradChestEpic, rewradChestLegend);

using enum ItemType;

namespace {

namespace Data = PellwickDataManager;

// The sum is what the weights are measured against, so they need not add up to 1 or 100: weights 1
// and 3 give 4, hence a quarter and three quarters.
template <class List>
float ChanceOf(const List& entries) {
  float total = 0;
  for (const RewardChestInfo& entry : entries) total += entry.chance;
  return total;
}

// Returns a place in `entries`, not an entry's ID. It can be negative when nothing is hit, so both
// callers deal with that before they index.
int PickEntry(const std::vector<RewardChestInfo>& entries) {
  return Helper::PickByWeight(entries, [](const RewardChestInfo& entry) { return entry.chance; }, ChanceOf(entries));
}

/// A ship of the base table whose star class passes the test, taken as the first of a shuffle.
template <class Test>
int ShipOfStars(Test test) {
  std::vector<int> ids;
  for (const DataBaseShip& row : Tables().dataShipsBase->lstBaseShipData) {
    if (test(row.numStar)) ids.push_back(row.IDShip);
  }
  if (ids.empty()) {  // the content check keeps every class that a chest draws filled
    Log::Error("No ship has the stars that a chest asks for");
    ids.push_back(0);
  }
  return Helper::DisruptiveList(ids).front();
}

// Drops the fraction, so a ship of 3.5 stars belongs to class 3.
int StarClass(float stars) { return static_cast<int>(stars); }

std::vector<int> ShipIds() {
  std::vector<int> ids;
  for (Ref ship : Tables().dataShips->itemDatas) ids.push_back(ship->ID);
  return ids;
}

std::vector<int> WingmanIds() {
  std::vector<int> ids;
  for (Ref wingman : Tables().dataMiniShips->miniShipData) ids.push_back(wingman->ID);
  return ids;
}

/// What a result of this kind shows as, and whether a view has a picture for it.
ItemType ShownAs(ItemType kind) {
  // These pairs repeat what RewardHandle writes into its result. A new random kind needs a case in
  // both places, or Validate checks the picture of a kind that no view is given.
  switch (kind) {
    case RandomPremiumShipCard:
    case RandomShipCard3Star:
    case RandomShipCard5Star:
    case RandomShipCard6Star:
      return CardShip;
    case RandomTicketShip4Star:
      return CardRentShip;
    case CrystalRandom:
      return Diamod;
    default:
      return kind;
  }
}

bool HasPicture(ItemType kind) {
  return kind == Coin || kind == CardShip || kind == CardMiniShip || kind == CardRentShip ||
         std::ranges::count(DataConfig::MAP_ID_TO_INDEX_TYPE_ITEM, kind);
}

/// Kinds that neither show nor grant anything of their own.
bool IsDead(ItemType kind) {
  return kind == RandomShipCard || kind == RandomMSCard || kind == RandomPremiumMSCard || kind == RandomCardRentShip;
}

}  // namespace

// OpenInGroups and OpenChestSupper use a drawn ID directly as an index into `listRewards`, so an
// ID that differs from its place would grant another entry.
void RewardChest::Validate(Validator& validator) const {
  for (int i = 0; i < std::ssize(listRewards); ++i) {
    const RewardChestInfo& entry = listRewards[i];
    validator.Require(entry.ID == i, "an entry's ID is its place in the list");
    validator.Require(!IsDead(entry.typeReward) && HasPicture(ShownAs(entry.typeReward)),
                      "an entry grants what a view can show");
  }
  // A group holds copies of entries. The copy supplies the weight and the test for a draw of
  // nothing, while the grant is read from `listRewards` through the ID, so the two have to name
  // the same kind.
  for (const auto& [group, entries] : dicListID) {
    for (const RewardChestInfo& entry : entries) {
      validator.Require(
          entry.ID >= 0 && entry.ID < std::ssize(listRewards) && listRewards[entry.ID].typeReward == entry.typeReward,
          "a group's entry is the entry of the list with its ID");
    }
  }
  for (const RewardChestShowInfo& row : lstInfoShow) {
    validator.Require(HasPicture(row.typeReward), "a row shows what has a picture");
  }
}

float RewardChest::GetMaxChance() const { return ChanceOf(listRewards); }

// A miss falls back to the first entry. An empty list gives 0 as well, which is no valid place, so
// callers check for emptiness first.
int RewardChest::RandomReward() const { return std::max(PickEntry(listRewards), 0); }

float RewardChest::GetMaxChanceInGroup(int group) const {
  const auto* entries = dicListID.Find(group);
  return entries ? ChanceOf(*entries) : 0;
}

// Draws once in each group on its own. With three groups whose picks have valueReturn 5, 0 and 2,
// the second adds nothing and two IDs come back.
std::vector<int> RewardChest::RandomRewardsInGroup() const {
  std::vector<int> ids;
  for (const auto& [group, entries] : dicListID) {
    int chosen = PickEntry(entries);
    if (chosen >= 0 && entries[chosen].valueReturn >= 1) ids.push_back(entries[chosen].ID);
  }
  return ids;
}

float RandomShipChest::GetMaxChance() const {
  float total = 0;
  for (const auto& [ship, chance] : shipsChance) total += chance;
  return total;
}

int RandomShipChest::RandomIDShipReward() const {
  // The pick is a place in the map; `.first` turns it into the ship's ID.
  int chosen = Helper::PickByWeight(shipsChance, [](const auto& ship) { return ship.second; }, GetMaxChance());
  return chosen >= 0 ? shipsChance.at(chosen).first : 0;
}

Ref<RewardChest> ChestController::TableOf(TypeChest typeChest) const {
  switch (typeChest) {
    case TypeChest::Box:
      return rewradBox;
    case TypeChest::Normal:
      return rewradChestNormal;
    case TypeChest::Universe:
      return rewradChestUniverse;
    case TypeChest::Epic:
      return rewradChestEpic;
    case TypeChest::Legend:
      return rewradChestLegend;
  }
  return nullptr;
}

// Types other than Legend and Epic cost the normal price. The cast drops any fraction of a crystal
// left by the discount.
int ChestController::PriceOf(TypeChest typeChest) {
  int base = typeChest == TypeChest::Legend ? Data::CostDiamodBuyLegendChest
             : typeChest == TypeChest::Epic ? Data::CostDiamodBuyEpicChest
                                            : Data::CostDiamodBuyNormalChest;
  return static_cast<int>(base * (1 - VipController::DiscountOpenChest.Get() / 100));
}

RewardChestInfo ChestController::OpenBox() {
  // RandomReward answers 0 even for an empty list, so without this check the index would run past
  // the end. The default result has kind None, and nothing is granted.
  if (rewradBox->listRewards.empty()) return {};
  return RewardHandle(rewradBox->listRewards[rewradBox->RandomReward()], TypeChest::Box);
}

// The results keep the order of the groups, and each is granted before the next is looked up.
std::vector<RewardChestInfo> ChestController::OpenInGroups(TypeChest typeChest) {
  Ref table = TableOf(typeChest);
  std::vector<RewardChestInfo> results;
  for (int id : table->RandomRewardsInGroup()) results.push_back(RewardHandle(table->listRewards.at(id), typeChest));
  return results;
}

std::vector<RewardChestInfo> ChestController::OpenChestSupper() {
  if (rewradChestUniverse->listRewards.empty()) return {};
  return {RewardHandle(rewradChestUniverse->listRewards.at(RandomRewardSupperChest()), TypeChest::Universe)};
}

// The `chance` of the entries plays no part here: the stored order alone decides. It works on IDs,
// which are also places in the list.
int ChestController::RandomRewardSupperChest() {
  std::vector<int> ids;
  for (const RewardChestInfo& entry : rewradChestUniverse->listRewards) ids.push_back(entry.ID);
  return Data::kSuperChestOrder.Draw(ids, StringHelper::INDEX_RANDOM_SUPPER_CHEST);
}

int ChestController::RandomShip(const RewardChestInfo& entry, TypeChest typeChest) {
  // The key is built from the entry's ID and the chest's type, so the place reached in the ships
  // is kept per entry and chest. Changing how the key is made would lose that place.
  return Data::kChestShipOrder.Draw(ShipIds(), Data::IndexRandomShipChestKey(entry.ID, typeChest));
}

int ChestController::RandomMiniShip(const RewardChestInfo& entry, TypeChest typeChest) {
  return Data::kChestWingmanOrder.Draw(WingmanIds(), Data::IndexRandomMSChestKey(entry.ID, typeChest));
}

// The result starts as a copy of the entry and is then corrected to what was given. A caller must
// show the result, not the entry, since the entry may still say -1 or a random kind.
RewardChestInfo ChestController::RewardHandle(const RewardChestInfo& entry, TypeChest typeChest) {
  RewardChestInfo result{.ID = entry.ID,
                         .typeReward = entry.typeReward,
                         .valueReturn = entry.valueReturn,
                         .chance = entry.chance,
                         .IDPlane = entry.IDPlane};
  auto grantShipCards = [&](int ship) {
    Wallet().AddCardShip(ship, entry.valueReturn);
    result.typeReward = CardShip;
    result.IDPlane = ship;
  };
  switch (entry.typeReward) {
    case RandomPremiumShipCard:
      // Compares the raw stars, so every ship from 4 stars up can come, whereas the cases below
      // want one class exactly.
      grantShipCards(ShipOfStars([](float stars) { return stars >= 4; }));
      break;
    case RandomShipCard3Star:
    case RandomShipCard5Star:
    case RandomShipCard6Star: {
      int wanted = entry.typeReward == RandomShipCard3Star ? 3 : entry.typeReward == RandomShipCard5Star ? 5 : 6;
      grantShipCards(ShipOfStars([wanted](float stars) { return StarClass(stars) == wanted; }));
      break;
    }
    case RandomTicketShip4Star: {
      // Takes 4 up to but not including 5 stars, and grants rent of the ship instead of cards.
      int ship = ShipOfStars([](float stars) { return StarClass(stars) == 4; });
      Wallet().AddShipRent(ship, entry.valueReturn);
      result.typeReward = CardRentShip;
      result.IDPlane = ship;
      break;
    }
    case CrystalRandom:
      result.typeReward = Diamod;
      // The amount is drawn here and the entry's own valueReturn is not used. The wallet is paid
      // from the result, so the number shown and the number granted agree.
      result.valueReturn = Random::Range(1, 4);
      Wallet().AddValueItem(Diamod, result.valueReturn, StringHelper::ACTION_EARN_OPEN_CHEST);
      break;
    case CardShip:
      // An entry with IDPlane 7 gives cards of ship 7 each time; one with -1 takes the next ship
      // of its stored order.
      grantShipCards(entry.IDPlane == -1 ? RandomShip(entry, typeChest) : entry.IDPlane);
      break;
    case CardMiniShip:
      result.IDPlane = entry.IDPlane == -1 ? RandomMiniShip(entry, typeChest) : entry.IDPlane;
      Wallet().AddCardMiniShip(result.IDPlane, entry.valueReturn);
      break;
    default:
      // Whatever has no case above goes to the wallet as a plain item, so a new random kind
      // without a case would be added under its own unresolved name.
      Wallet().AddValueItem(entry.typeReward, entry.valueReturn, StringHelper::ACTION_EARN_OPEN_CHEST);
  }
  return result;
}
