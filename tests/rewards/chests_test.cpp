/*
 * Draws thousands of times from the chests, the box and the wheel and compares the outcome with
 * the weights in their tables. It then checks that random ships, wingmen and universe prizes come
 * round without repeats, and that a grant reports the same thing it puts in the wallet. The draws
 * go through the ChestController on the root, which keeps its place in each shuffled order in the
 * Store. The order and cursor tests therefore read and overwrite those stored keys directly, and
 * depend on their exact names.
 */
#include <map>
#include <set>

#include "data/data_contants.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "rewards/chests/chest_controller.h"
#include "rewards/wheel/wheel_prizes.h"
#include "support/root_test.h"

using enum ItemType;

namespace {

namespace Data = PellwickDataManager;

// The two constants belong together. The share of an entry over 10000 draws has a standard
// deviation of at most 0.005, so 0.02 leaves a margin of four deviations or more. With a quarter
// of the draws the deviation doubles, and correct tables would start to fail now and then.
constexpr int kDraws = 10000;
constexpr double kTolerance = 0.02;

class ChestsTest : public RootTest {
 protected:
  ChestsTest() { Boot(); }
  static ChestController& Chests() { return *OnRoot<ChestController>::Instance(); }
  static int ShipCount() { return static_cast<int>(Tables().dataShips->itemDatas.size()); }
  static int WingmanCount() { return static_cast<int>(Tables().dataMiniShips->miniShipData.size()); }
};

/// Expects each key's share of the draws to match its share of the weights.
void ExpectShares(const std::map<int, int>& drawn, const std::map<int, double>& weights, const std::string& what) {
  // The weights are relative and need not add up to 1 or 100, so they are divided by their own
  // sum.
  double total = 0;
  for (const auto& [key, weight] : weights) total += weight;
  for (const auto& [key, weight] : weights) {
    // A key that never came up is missing from the map and counts as a share of 0.
    double share = drawn.contains(key) ? drawn.at(key) / double(kDraws) : 0;
    EXPECT_NEAR(share, weight / total, kTolerance) << what << ", entry " << key;
  }
}

TEST_F(ChestsTest, EachChestAndTheWheelDrawByTheirWeights) {
  for (TypeChest kind : {TypeChest::Normal, TypeChest::Epic, TypeChest::Legend}) {
    const RewardChest& table = *Chests().TableOf(kind);
    // Every group is its own draw; a blank (an amount of 0) is counted under -1 - group.
    std::map<int, int> drawn;
    for (int i = 0; i < kDraws; ++i) {
      std::set<int> groups;
      for (int id : table.RandomRewardsInGroup()) {
        ++drawn[id];
        // The drawn id is used as an index into listRewards and is matched with entry.ID below, so
        // an entry's ID has to equal its place in the list.
        groups.insert(table.listRewards[id].IDGroup);
      }
      for (const auto& [group, entries] : table.dicListID) {
        // Group 0 counts its blanks under -1 and group 2 under -3, so they never mix with the ids
        // of entries, which start at 0.
        if (!groups.contains(group)) ++drawn[-1 - group];
      }
    }
    for (const auto& [group, entries] : table.dicListID) {
      std::map<int, double> weights;
      // Blank entries of one group add up under a single key: two of them in group 2 with chances
      // 10 and 20 give key -3 a weight of 30.
      for (const RewardChestInfo& entry : entries)
        weights[entry.valueReturn > 0 ? entry.ID : -1 - group] += entry.chance;
      std::map<int, int> ofGroup;
      for (const auto& [key, _] : weights) ofGroup[key] = drawn[key];
      ExpectShares(ofGroup, weights, fmt::format("{} group {}", NameOf(kind), group));
    }
  }

  const RewardChest& box = *Chests().rewradBox;
  std::map<int, int> drawn;
  std::map<int, double> weights;
  for (int i = 0; i < kDraws; ++i) ++drawn[box.RandomReward()];
  for (const RewardChestInfo& entry : box.listRewards) weights[entry.ID] = entry.chance;
  ExpectShares(drawn, weights, "Box");

  // The wheel's hidden prize gives its weight to the first slot.
  Ref wheel = Content::Load<WheelPrizeMainMenuDatabase>("data/wheel/prizes");
  wheel->RefreshList();
  drawn.clear();
  weights.clear();
  for (int i = 0; i < kDraws; ++i) ++drawn[wheel->GetPrizeIndex()];
  for (int i = 0; i < std::ssize(wheel->wheelItem); ++i) weights[i] = wheel->wheelItem[i].maxWeight;
  // What GetWeight() counts beyond the visible slots is the hidden weight. With a total of 100 and
  // slots summing to 95, slot 0 would be expected to win with 5 more than its own weight.
  weights[0] += wheel->GetWeight() - [&] {
    double shown = 0;
    for (const WheelItemPrize& prize : wheel->wheelItem) shown += prize.maxWeight;
    return shown;
  }();
  ExpectShares(drawn, weights, "wheel");
}

TEST_F(ChestsTest, RandomShipsWingmenAndUniversePrizesGoRoundTheirStoredOrderBeforeOneRepeats) {
  RewardChestInfo ship{.ID = 3, .typeReward = CardShip, .valueReturn = 1, .IDPlane = -1};
  RewardChestInfo other{.ID = 7, .typeReward = CardShip, .valueReturn = 1, .IDPlane = -1};
  RewardChestInfo wingman{.ID = 3, .typeReward = CardMiniShip, .valueReturn = 1, .IDPlane = -1};
  // Returns how many different results the draws gave, which equals the count only if nothing
  // repeated.
  auto pass = [](int count, auto draw) {
    std::set<int> seen;
    for (int i = 0; i < count; ++i) seen.insert(draw());
    return seen.size();
  };
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(pass(ShipCount(), [&] { return Chests().RandomShip(ship, TypeChest::Normal); }), ShipCount());
    // The cursor is back at 0 right after the last ship of a pass, without waiting for the next
    // draw.
    EXPECT_EQ(Data::GetIndexRandomShipChest(3, TypeChest::Normal), 0);
    EXPECT_EQ(pass(WingmanCount(), [&] { return Chests().RandomMiniShip(wingman, TypeChest::Epic); }), WingmanCount());
    int prizes = static_cast<int>(Chests().rewradChestUniverse->listRewards.size());
    EXPECT_EQ(pass(prizes, [&] { return Chests().RandomRewardSupperChest(); }), prizes);
  }

  // Another entry keeps its own cursor over the same order (and its first draw shuffles that afresh).
  Chests().RandomShip(ship, TypeChest::Normal);
  Chests().RandomShip(other, TypeChest::Normal);
  EXPECT_EQ(Store::GetInt("indexRandomShipChestNormal3"), 1);
  EXPECT_EQ(Store::GetInt("indexRandomShipChestNormal7"), 1);
  // Both cursors stand at 1, so both entries draw the second ship of the shared order.
  EXPECT_EQ(Chests().RandomShip(ship, TypeChest::Normal), Chests().RandomShip(other, TypeChest::Normal));

  // Garbage in the store is rebuilt, not drawn.
  for (auto [cursor, stored] : {std::pair{999, 0}, {-4, 0}, {1, 999}}) {
    // The three cases are a cursor past the end, a negative one, and a valid cursor of 1 with 999
    // stored for a ship.
    Data::SetIndexRandomShipChest(3, TypeChest::Normal, cursor);
    Store::SetInt("IndexShipChest1", stored);
    int drawn = Chests().RandomShip(ship, TypeChest::Normal);
    EXPECT_TRUE(drawn >= 0 && drawn < ShipCount()) << drawn;
  }
}

TEST_F(ChestsTest, AGrantTurnsRandomKindsIntoWhatItGave) {
  const auto& ships = Tables().dataShipsBase->lstBaseShipData;
  auto starsOf = [&](int id) { return ships.at(id).numStar; };
  // The ID of 2 and the Legend chest make up the end of the cursor key looked up further down.
  auto grant = [&](ItemType kind, int amount, int plane = 0) {
    return Chests().RewardHandle({.ID = 2, .typeReward = kind, .valueReturn = amount, .IDPlane = plane},
                                 TypeChest::Legend);
  };

  for (auto [kind, stars] : {std::pair{RandomShipCard3Star, 3}, {RandomShipCard5Star, 5}, {RandomShipCard6Star, 6}}) {
    RewardChestInfo result = grant(kind, 4);
    EXPECT_EQ(result.typeReward, CardShip);
    EXPECT_EQ(static_cast<int>(starsOf(result.IDPlane)), stars);
    EXPECT_EQ(Wallet().GetCardShip(result.IDPlane), 4);
    // Takes the cards back, so that the next kind starts from an empty count.
    Wallet().AddCardShip(result.IDPlane, -4);
  }
  RewardChestInfo premium = grant(RandomPremiumShipCard, 2);
  EXPECT_GE(starsOf(premium.IDPlane), 4);
  RewardChestInfo ticket = grant(RandomTicketShip4Star, 3);
  EXPECT_EQ(ticket.typeReward, CardRentShip);
  EXPECT_EQ(static_cast<int>(starsOf(ticket.IDPlane)), 4);
  EXPECT_EQ(Wallet().GetMumShipRent(ticket.IDPlane), 3);

  int crystals = Wallet().GetValueItem(Diamod);
  // The entry's 50 has no effect on the outcome; the wallet must rise by the amount reported.
  RewardChestInfo random = grant(CrystalRandom, 50);
  EXPECT_EQ(random.typeReward, Diamod);
  EXPECT_TRUE(random.valueReturn >= 1 && random.valueReturn <= 3);
  EXPECT_EQ(Wallet().GetValueItem(Diamod), crystals + random.valueReturn);

  RewardChestInfo fixed = grant(CardMiniShip, 6, 2);
  EXPECT_EQ(fixed.IDPlane, 2);
  EXPECT_EQ(Wallet().GetCardMiniShip(2), 6);
  // A wingman named by the entry needs no draw, so no cursor may appear in the store.
  EXPECT_FALSE(Store::Has("indexRandomMSChestLegend2"));

  RewardChestInfo keys = grant(UniverseKey, 5);
  EXPECT_EQ(keys.valueReturn, 5);
  EXPECT_EQ(Wallet().GetValueItem(UniverseKey), 5);
}

}  // namespace
