/*
 * Opens the reward lists, cells and popups and reads back what the player would see: the texts of
 * the cells, the pictures with their scales, and the buttons within reach. The tests first put
 * amounts into the level tables, a pack or the wallet, then show a view and let time run for its
 * animations. Most of them show the same view more than once, because popups and cells are reused
 * and must drop what the previous showing left. Where a view also pays out, the wallet is compared
 * to make sure that this happens once.
 */
#include "core/events/event_dispatcher.h"
#include "core/root/game_utils.h"
#include "data/data_contants.h"
#include "data/info_pack_inapp.h"
#include "data/level_rewards.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "rewards/cells/reward_level.h"
#include "rewards/cells/reward_level_element.h"
#include "rewards/popups/reward_daily.h"
#include "rewards/popups/reward_list_boxes.h"
#include "support/reward_cells.h"
#include "support/root_test.h"

using enum ItemType;
using testing::ElementsAre;

class RewardPopups : public RootTest {
 protected:
  RewardPopups() { Boot(); }
  static bool Shows(std::string_view name) { return bool(Scene::FindNamed(name)); }
  // Stands in wherever a popup needs some picture and the test does not look at which.
  static Ref<Sprite> Icon() { return Tables().GetSpriteItem(Coin); }
};

TEST_F(RewardPopups, ALevelsListTicksClearedDifficultiesAndReusesItsCellsInOrder) {
  Ref list = Make(R"({"RewardLevel": {"contentPool": "@", "rewardPrefab": "templates/rewards/level_cell"}})")
                 ->Get<RewardLevel>();
  auto& rewards = Tables().dataLevels->listDataLevel[4].reward;
  rewards[ModePlay::Easy] = {.crystal = 5, .numBoxEndGame = 2};
  rewards[ModePlay::Normal] = {.gold = 1200, .crystal = 9};
  // With this value the Easy list counts as cleared and gets its ticks, while the Normal list
  // stays without.
  Wallet().SetModeUnlock(4, 2);

  list->ShowRewardLevelFirstTime(4, ModePlay::Easy);
  list->ShowRewardCusttoms(Coin, 7, 0, true);
  // The custom reward is added second but stands first. The two boxes take a cell each, showing 1,
  // instead of one cell showing 2.
  EXPECT_THAT(CellsOf(list), ElementsAre("7", "5", "1", "1"));
  EXPECT_TRUE(Shows("Tick"));
  list->ShowRewardLevelFirstTime(4, ModePlay::Normal);
  // Two rewards after four: the spare cells have to be hidden, and the ticks of the cells used
  // again cleared.
  EXPECT_THAT(CellsOf(list), ElementsAre("1,200", "9"));
  EXPECT_FALSE(Shows("Tick"));

  // The mode has to be set before the list is shown, since it decides which level table the
  // rewards are read from.
  GameUtils::gameMode = GameMode::BOSS_MODE;
  Tables().dataLevelModeBoss->listLevelBoss[0].lstTreasureKey.back() = {.rewardCard = {{.Value = 3}}};
  list->ShowRewardLevelFirstTime(0, ModePlay::Easy);
  // A card reward in this table appears as a range from 0 up to its value.
  EXPECT_THAT(CellsOf(list), ElementsAre("0-3"));
  // The longest list so far had four cells, and the shorter ones after it reused them without
  // adding more.
  EXPECT_EQ(list->ChildCount(), 4);
}

TEST_F(RewardPopups, AReceivedBoxOpensAsItsChestAndThenShowsWhatItHeld) {
  Ref cell = Make(R"({"extends": "templates/rewards/level_cell"})")->Get<RewardLevelElement>();
  cell->Init(Box, 1, RewardLevelElement::State::Received);
  EXPECT_TRUE(cell->boxChest->IsActiveSelf());
  EXPECT_FALSE(cell->iconReward_Img->IsActiveSelf());
  Run(1.6s);
  EXPECT_EQ(cell->boxChest->skeleton->Current(0)->name, "open");
  Run(0.6s);
  EXPECT_FALSE(cell->boxChest->IsActiveSelf());
  EXPECT_TRUE(cell->iconReward_Img->IsActiveSelf());
  // The cell no longer shows the picture of a box, but that of the content.
  EXPECT_NE(cell->iconReward_Img->sprite, Tables().GetSpriteItem(Box));

  // Another box in the same cell comes closed.
  cell->Init(Box, 1);
  // The first round left the skeleton in "open" and the chest hidden, so Init has to set the
  // animation back itself.
  EXPECT_EQ(cell->boxChest->skeleton->Current(0)->name, "idle");
}

TEST_F(RewardPopups, TheSharedPopupShowsOnlyTheLatestAndItsCloseActionRunsOnce) {
  Ref popup = RewardDaily::Setup();
  popup->ShowComboReward("First", {{"", Coin, 1}, {"", Diamod, 2}, {"", CardShip, 3, 4}});
  // No time passes between the two calls, so the three cells of the first must go at once.
  popup->ShowComboReward("Second", {{"", Energy, 1500}});
  EXPECT_THAT(CellsOf(popup), ElementsAre("1,500"));

  int closed = 0;
  // Set once, while the loop below closes the popup twice; the first closing must use the action
  // up.
  popup->moreActionOff = {popup, [&] { ++closed; }};
  // The unlocked showing comes first, so that the second one proves the mark is taken away again.
  for (bool isUnlocked : {true, false}) {
    RewardDaily::Setup()->ShowItemReward(Icon(), "Coin", 0, true, RewardDaily::kNoCard, false, isUnlocked);
    Run(0.6s);
    // An amount of 0 leaves the text empty, and the cell of the combo shown before is gone too.
    EXPECT_THAT(CellsOf(popup), testing::IsEmpty());
    EXPECT_EQ(popup->multiRewardText->text, "");
    EXPECT_EQ(Shows("Unlocked"), isUnlocked);
    Tap("Claim");
    Run(0.2s);
    EXPECT_FALSE(popup->IsActive());
  }
  EXPECT_EQ(closed, 1);
}

TEST_F(RewardPopups, APacksItemsMergeByKindWithTheAmountsGranted) {
  ComboPackItem crystals{.items = Wallet().RecordOf(Diamod), .amount = 100};
  // The random range of 1 to 9 must not reach the cell, which adds the fixed amount of 100.
  ComboPackItem drawn{.items = crystals.items, .amount = 100, .isRandomAmount = true, .amountMin = 1, .amountMax = 9};
  InfoPackInapp pack{.items = {crystals, {.items = Wallet().RecordOf(Bomb), .amount = 2}, drawn},
                     .oneTimeOfferItems = {crystals},
                     .shipIds = {5},
                     .ticketRentshipItems = {{TypePlane::MiniShip, 0, 8}, {TypePlane::Ship, 1, 9}},
                     .cardPlaneItems = {{TypePlane::Ship, 2, 10}, {TypePlane::ShipAll, 0, 11}},
                     .chests = {{TypeChest::Universe, 12}, {TypeChest::Epic, 13}},
                     .isPackCrystalOnly = true,
                     .percentBonusSale = 25};
  // The crystals are 100 + 100, without the one-time offer. The wingman ticket (8), the ShipAll
  // cards (11) and the universe chest (12) get no cell.
  EXPECT_THAT(CellsOf(RewardIAPBox::Setup()->Show(pack, false)), ElementsAre("UNLOCK", "200", "2", "9", "10", "13"));
  Root().isOnSaleCrystal = true;
  // The one-time offer now joins in and the sale adds 25 percent: (100 + 100 + 100) * 1.25 = 375.
  EXPECT_THAT(CellsOf(RewardIAPBox::Setup()->Show(pack, true)), ElementsAre("UNLOCK", "375", "2", "9", "10", "13"));
}

TEST_F(RewardPopups, ARandomCardCellGrantsOnceAndTurnsIntoThatShip) {
  Ref cell = Spawn("templates/rewards/pack_cell")->Get<ElementReceverIAP>();
  cell->Init(RandomShipCard, 10);
  EXPECT_EQ(cell->iconReward_Img->LocalScale(), Vec3(0.95f));
  Run(2s);
  // Goes through all ships: the one whose picture the cell took holds 10 cards and the rest none,
  // so a second grant or another ship would show.
  for (Ref ship : Tables().dataShips->itemDatas)
    EXPECT_EQ(Wallet().GetCardShip(ship->ID), cell->iconReward_Img->sprite == ship->itemSprite ? 10 : 0);
  EXPECT_TRUE(cell->cardShipObj->IsActive());
  EXPECT_EQ(cell->iconReward_Img->LocalScale(), Vec3(0.5f));
}

// Each kind's picture is shown at its native size, scaled by kind, with the card frame only on cards.
TEST_F(RewardPopups, APackCellScalesEachKindOfPicture) {
  // One cell serves all the cases in turn, so a frame or scale left by the kind before would be
  // caught, as with MiniShip right after CardMiniShip.
  Ref cell = Spawn("templates/rewards/pack_cell")->Get<ElementReceverIAP>();
  struct Case {
    ItemType kind;
    float scale;
    bool frame;
  };
  for (auto [kind, scale, frame] : {Case{Diamod, 0.3f, false},
                                    {Coin, 0.6f, false},
                                    {Box, 0.7f, false},
                                    {TreasureKey, 1, false},
                                    {UniverseKey, 0.6f, false},
                                    {CardShip_All, 0.8f, true},
                                    {CardShip, 0.5f, true},
                                    {CardMiniShip, 0.4f, true},
                                    {MiniShip, 0.4f, false},
                                    {CardRentShip, 0.5f, false},
                                    {ChestVideo, 0.3f, false}}) {
    SCOPED_TRACE(NameOf(kind));
    cell->Init(kind, 5, 1);
    EXPECT_EQ(cell->iconReward_Img->LocalScale(), Vec3(scale));
    EXPECT_EQ(cell->iconReward_Img->size, cell->iconReward_Img->sprite->size);
    EXPECT_EQ(cell->cardShipObj->IsActiveSelf(), frame);
  }
  // The pictures of counted items come out alike, whatever their kind's scale: no crystal dwarfed by its coins.
  for (ItemType kind : {Diamod, Coin, Box, TreasureKey, UniverseKey, CardShip_All, ChestVideo, Bomb}) {
    SCOPED_TRACE(NameOf(kind));
    cell->Init(kind, 5, 1);
    // The native width times the scale must come to about 60: a picture 200 wide at 0.3, or one
    // 100 wide at 0.6.
    EXPECT_NEAR(cell->iconReward_Img->size.x * cell->iconReward_Img->LocalScale().x, 60, 1);
  }
}

TEST_F(RewardPopups, TheFirstShopGiftIsPaidAsItOpensAndCelebratedEvenUnclaimed) {
  int crystals = Wallet().GetValueItem(Diamod);
  RewardFirstTimeOpenShopBox::Setup()->Show();
  // Read before any time has passed, so the payment cannot depend on the claim button.
  EXPECT_EQ(Wallet().GetCoin(), 10000);
  Run(0.6s);
  PressBack();
  Run(1s);
  EXPECT_THAT(CellsOf(Scene::FindAll<RewardDaily>().at(0)), ElementsAre("10,000", "100"));
  // The popup only celebrates; showing it must not pay a second time.
  EXPECT_EQ(Wallet().GetCoin(), 10000);
  EXPECT_EQ(Wallet().GetValueItem(Diamod), crystals + 100);
}

TEST_F(RewardPopups, TheFirstShopGiftLeavesNoDeadClaimButtonBehindItsRewardPopup) {
  Ref box = RewardFirstTimeOpenShopBox::Setup();
  box->Show();
  Run(0.6s);
  Tap("Confirm");
  Run(1s);
  EXPECT_EQ(CountActive<RewardDaily>(), 1);
  // Closes the reward popup, which lies over the box.
  PressBack();
  Run(1s);
  EXPECT_TRUE(box->IsActive()) << "claiming does not close the box";
  EXPECT_THAT(Inspect::ReachableButtons(), testing::Not(testing::Contains("Confirm")));
  EXPECT_THAT(Inspect::ReachableButtons(), testing::Contains("Close"));
}

TEST_F(RewardPopups, ANoticeShownThriceTellsOfItsClosingOnce) {
  Ref notice = Make(R"({"Canvas": {"order": 30}, "extends": "templates/rewards/notice"})")->Get<RewardNotify>();
  int closed = 0;
  EventDispatcher::RegisterListener(EventID::NOTIFY_REWARD_CLOSE, {notice, [&] { ++closed; }});
  // If InitState subscribed to the close button anew each time, one tap would report three
  // closings.
  for (int card : {RewardDaily::kNoCard, 0, 7}) notice->InitState(Icon(), "Coin", 5, true, card);
  Run(1s);
  Tap("CloseNotice");
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(notice->IsActive());
}
