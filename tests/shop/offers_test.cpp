/*
 * Boots the game under a simulated clock and checks how sales are picked, timed, priced and
 * withdrawn. The tests prepare saved values, configuration or ownership, call a controller held on
 * the root object, and read the outcome back from the slot, the store, the wallet or the popup.
 * Advancing the clock does not end an offer by itself: a controller notices the new time at its
 * next pass, so the expiry checks go in the order advance, rebuild, read. The store and the Data
 * statics are shared between controllers, which lets a choice made by one of them be checked
 * through another.
 */
#include "core/events/event_dispatcher.h"
#include "core/root/remote_records.h"
#include "data/data_contants.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "platform/run/window.h"
#include "shop/boxes/sale_ship_box.h"
#include "shop/inapp_controller.h"
#include "shop/offers/sale_manager_controller.h"
#include "shop/offers/segment_user_controller.h"
#include "shop/offers/slot_sale.h"
#include "shop/offers/slot_sale_scene_controller.h"
#include "shop/pack_controller.h"
#include "shop/pack_views.h"
#include "shop/plane.h"
#include "support/root_test.h"

namespace {

namespace Data = PellwickDataManager;

// Fixture for the offer tests. Its accessors dereference the instances on the root object, so they
// can be used once the constructor has run Boot.
class OffersTest : public RootTest {
 protected:
  OffersTest() {
    // Set before Boot, so that times read during the boot already fall on this date. Ten in the
    // morning leaves fourteen hours until midnight; the evolution test relies on that when it
    // advances ten hours and still expects the same day.
    Clock::Simulate(DateTime(2024, 3, 5, 10));  // a Tuesday
    Boot();
  }
  static SlotSaleSceneController& Slots() { return *OnRoot<SlotSaleSceneController>::Instance(); }
  static SaleManagerController& Manager() { return *OnRoot<SaleManagerController>::Instance(); }
  static SegmentUserController& Segments() { return *OnRoot<SegmentUserController>::Instance(); }
  // Takes the offer's number counted from 1, while the table is indexed from 0: Armed(2) reads
  // kLimitedOffers[1].
  static bool Armed(int n) { return Data::kLimitedOffers[n - 1].canShow.Get(); }
  // Gives the names of the slot's current packs in the slot's own order, so ElementsAre checks
  // order and duplicates as well as membership.
  static std::vector<std::string> Shown(SlotSale& slot) {
    std::vector<std::string> shown;
    for (DataSaleInSlotModel* sale : slot.GetCurrentSale()) shown.push_back(NameOf(sale->typePack));
    return shown;
  }
};

// Follows two offers along one timeline. The first is armed at 10:00 and the second at 10:30, and
// the later clock steps are chosen so that their ages fall on either side of 86400 seconds.
TEST_F(OffersTest, EachLimitedOfferIsArmedByItsLevelsAndOnePassEndsAtMostOne) {
  EXPECT_EQ(Slots().timeLifeLimitedOffer_1, 86400);
  // Level 36 lies outside the levels of all three offers, which shows that a check can arm
  // nothing. Further on, levels 6, 42 and 90 arm the first, second and third offer.
  Slots().CheckCanHasLimitedOffer(36);
  EXPECT_FALSE(Armed(1) || Armed(2) || Armed(3));

  Slots().CheckCanHasLimitedOffer(6);
  EXPECT_TRUE(Armed(1));
  EXPECT_TRUE(Data::kLimitedOffers[0].showed.Get());
  EXPECT_EQ(Store::GetInt("IsShowPackCongradtulation"), 1);
  EXPECT_EQ(Store::GetInt("typePackCongradtulation"), static_cast<int>(TypePack::LimitedOffer1));

  // The second offer's congratulation waits for the first to be sold out.
  SaleManagerController::IsShowPackCongradtulation.Set(false);
  // Half an hour between the two armings keeps their ages apart, so the passes below can tell
  // which offer's time has run out.
  Clock::Advance(TimeSpan::FromMinutes(30));
  Slots().CheckCanHasLimitedOffer(42);
  EXPECT_TRUE(Armed(2));
  EXPECT_EQ(Store::GetInt("IsShowPackCongradtulation"), 0);

  // It is now 09:30 the next day: the first offer is 23.5 hours old and the second 23, both still
  // within their day.
  Clock::Advance(TimeSpan::FromHours(23));
  Slots().InitLimitedOffer();
  EXPECT_TRUE(Armed(1) && Armed(2));

  // The first ends; the second's clock starts over from then, not from its arming.
  Clock::Advance(TimeSpan::FromHours(1));
  // At 10:30 the first offer is 24.5 hours old and the second exactly 24. A single pass ends the
  // first and gives the second a new start, so two offers that are due together do not vanish
  // together.
  Slots().InitLimitedOffer();
  EXPECT_FALSE(Armed(1));
  EXPECT_TRUE(Armed(2));
  EXPECT_EQ(Data::kLimitedOffers[1].timeStart.Get().ToString(), Clock::Now().ToString());
  // 23.9 hours after the new start the offer must still run; the next step of 0.2 brings it to
  // 24.1 hours and past the limit.
  Clock::Advance(TimeSpan::FromHours(23.9));
  Slots().InitLimitedOffer();
  EXPECT_TRUE(Armed(2));
  Clock::Advance(TimeSpan::FromHours(0.2));
  Slots().InitLimitedOffer();
  EXPECT_FALSE(Armed(2));
  // Ending an offer clears canShow but leaves showed set, so the two flags have to be read
  // separately: one says the offer is running, the other that it has been out before.
  EXPECT_TRUE(Data::kLimitedOffers[1].showed.Get());

  // A start that cannot be read ends the offer at the next pass.
  Data::kLimitedOffers[2].canShow.Set(true);
  // The offer was switched on by hand above, without CheckCanHasLimitedOffer, so this text is what
  // the pass finds as its start time.
  Store::SetText("TimeStartShowLimitedOffer_3", "not a date");
  Slots().InitLimitedOffer();
  EXPECT_FALSE(Armed(3));
}

// A slot of this kind holds one pack and saves it as a number. The test follows that saved choice
// through a rebuild, a purchase and an unreadable value.
TEST_F(OffersTest, AOnePackSlotKeepsItsPackAcrossStartsAndReplacesItWhenTaken) {
  Ref slot = Slots().GetSlotBySlotID("ChooseLevel.0");
  ASSERT_TRUE(slot);
  Slots().InitChooseLevel();
  EXPECT_THAT(Shown(*slot), testing::ElementsAre("StarterPack"));
  // The saved text is the number of the pack, 0 for the starter pack here and 4 for the second
  // supply pack below. Changing those numbers would change what existing saves mean.
  EXPECT_EQ(Store::GetText("currentSale_slotChooseLevel.0_onePack"), "0");
  EXPECT_EQ(Store::GetText("time_start_starter_pack"), Clock::Now().ToString());

  // Taken: the starter pack's condition fails, and the supply pack follows, once however often the screen is built.
  Slots().InitChooseLevel();
  // The product must be marked as bought before the event is posted: the slot picks again in
  // answer to the event, and the starter pack has to fail its condition by then.
  Grants().inAppdatabase->GetInfoProduct("starterpack1")->SetBoughtPack();
  EventDispatcher::PostEvent(EventID::PACK_IAP_BUY_SUCCESS, TypePack::StarterPack);
  EXPECT_THAT(Shown(*slot), testing::ElementsAre("SupplyPack2"));
  EXPECT_EQ(Store::GetText("currentSale_slotChooseLevel.0_onePack"), "4");
  // A slot ID that does not exist is answered with false.
  EXPECT_FALSE(Slots().ReSelectPackInSlot("ChooseLevel.9", TypePack::SupplyPack2, false));

  // A saved pack whose day is over is picked afresh, with a new start.
  Clock::Advance(TimeSpan::FromDays(1));
  // Two reasons to pick again are combined: the day has passed and the saved text is not a number.
  // The same pack may win again, but its start must move to the present time.
  Store::SetText("currentSale_slotChooseLevel.0_onePack", "garbage");
  Slots().InitChooseLevel();
  EXPECT_THAT(Shown(*slot), testing::ElementsAre("SupplyPack2"));
  EXPECT_EQ(slot->GetInfoPackInSflot(TypePack::SupplyPack2)->GetTimeStartLife().ToString(), Clock::Now().ToString());
}

// Separates two things that are easy to confuse: picking a pack raises its count, while showing
// the pack already saved leaves the count alone.
TEST_F(OffersTest, ASlotCountsPicksButNotTheShowingsOfWhatItSaved) {
  Ref slot = Slots().GetSlotBySlotID("MainHome.0");
  Slots().InitMainHome();
  DataSaleInSlotModel* starter = slot->GetInfoPackInSflot(TypePack::StarterPack);
  // Life and limit are set on the slot's own model, after the first pick. One day of life means
  // that each daily step below makes a new pick due.
  starter->timeLife = 86400;
  starter->numMaxShow = 3;
  ASSERT_THAT(Shown(*slot), testing::ElementsAre("StarterPack"));
  EXPECT_EQ(starter->CurrentNumShow(), 1);
  // The same moment and the same saved pack: rebuilding the screen must not use up one of the
  // three picks.
  Slots().InitMainHome();
  EXPECT_EQ(starter->CurrentNumShow(), 1);

  // Its day of life over, it is picked again while picks are left: three in all.
  for (int pick = 2; pick <= 4; ++pick) {
    // The first two days raise the count to 2 and then 3. On the third day no pick is left, so the
    // count stays at 3 and the beginner pack takes the slot.
    Clock::Advance(TimeSpan::FromDays(1));
    Slots().InitMainHome();
  }
  EXPECT_EQ(starter->CurrentNumShow(), 3);
  EXPECT_THAT(Shown(*slot), testing::ElementsAre("BeginnerPack"));
}

// Unlike a slot for one pack, this kind lists several offers at once and has to drop the ended
// ones without disturbing the rest.
TEST_F(OffersTest, AHasChildSlotShowsEveryRunningOfferAndDropsOneThatEnded) {
  Ref slot = Slots().GetSlotBySlotID("ChooseLevel.1");
  for (const char* id : {"MainHome.1", "ChooseLevel.1"})
    EXPECT_EQ(Slots().GetSlotBySlotID(id)->typeSlot, TypeSlot::HasChild);
  Slots().InitChooseLevel();
  EXPECT_TRUE(Shown(*slot).empty());
  // An empty slot still saves a text of its own, so the key is not simply left unset.
  EXPECT_EQ(Store::GetText("currentSale_slotChooseLevel.1_hasChild"), "no.-1");

  Slots().CheckCanHasLimitedOffer(6);
  // Two hours between the armings matter later: at 11:00 the next day the first offer is 25 hours
  // old and the third 23, so just one of them is over.
  Clock::Advance(TimeSpan::FromHours(2));
  Slots().CheckCanHasLimitedOffer(90);
  Slots().InitChooseLevel();
  EXPECT_THAT(Shown(*slot), testing::ElementsAre("LimitedOffer1", "LimitedOffer3"));
  // The numbers of the packs are joined by dots in the order shown, 11 for the first offer and 13
  // for the third.
  EXPECT_EQ(Store::GetText("currentSale_slotChooseLevel.1_hasChild"), "11.13");
  // Building the screen again from the saved list must not add the same offers a second time.
  Slots().InitChooseLevel();
  EXPECT_THAT(Shown(*slot), testing::ElementsAre("LimitedOffer1", "LimitedOffer3"));

  Clock::Advance(TimeSpan::FromHours(23));
  // No separate call to InitLimitedOffer is made here: building the screen is enough to retire the
  // offer.
  Slots().InitChooseLevel();
  EXPECT_THAT(Shown(*slot), testing::ElementsAre("LimitedOffer3"));
  EXPECT_FALSE(slot->GetInfoPackInSflot(TypePack::LimitedOffer1)->IsShowing());
}

// Checks the switch that turns segments off. The conditions for easing and for the gift are
// otherwise met, so the switch is what holds them back.
TEST_F(OffersTest, WithSegmentsOffNoSegmentPassesAndNothingIsEased) {
  // The switch is on straight after the boot; tests that need segments have to clear it first.
  ASSERT_TRUE(Segments().isOffSegment);
  for (TypeSegment segment : {TypeSegment::NewUser, TypeSegment::ChurnUser, TypeSegment::DefaultUser,
                              TypeSegment::FreeUser, TypeSegment::SpendUser})
    EXPECT_FALSE(Segments().CheckSegment(segment));
  EXPECT_TRUE(Root().isOnButtomPlayVideo);
  // Five losses are enough for two steps of easing in the next test, so a reduction of 0 here is
  // not for want of losses.
  for (int loss = 0; loss < 5; ++loss) Segments().SetAmountLoseUser(4, GameMode::MISSION, ModePlay::Easy, false);
  EXPECT_EQ(Segments().GetReduceLevelUser(4, GameMode::MISSION, ModePlay::Easy), 0);
  int crystals = Wallet().GetValueItem(ItemType::Diamod);
  // A new gift and the churn segment together are what pays out 100 crystals when segments are on.
  Segments().isNewGift = true;
  Segments().segmentUser.segment = TypeSegment::ChurnUser;
  Segments().GiftChurnUser();
  EXPECT_EQ(Wallet().GetValueItem(ItemType::Diamod), crystals);
}

// Losses on the same level add up until a call with true as its last argument clears them. The
// segment decides how much each step takes off.
TEST_F(OffersTest, ALevelLostAgainAndAgainGetsEasierByTheSegmentsSteps) {
  Segments().isOffSegment = false;
  Segments().segmentUser.segment = TypeSegment::NewUser;
  // The one entry that is not zero stands at index 4, the number of the level lost below.
  Root().configDifficultyCalibration->level_difficulty = {0, 0, 0, 0, 2};
  // The steps are added together: the third loss gives 10, the fifth gives 10 + 5 = 15.
  Root().configDifficultyCalibrationSegmentUser->newUser = {10, 5};
  auto lose = [] { Segments().SetAmountLoseUser(4, GameMode::MISSION, ModePlay::Easy, false); };
  auto reduce = [] { return Segments().GetReduceLevelUser(4, GameMode::MISSION, ModePlay::Easy); };
  lose(), lose();
  EXPECT_EQ(reduce(), 0);
  lose();
  EXPECT_EQ(reduce(), 10);
  lose(), lose();
  EXPECT_EQ(reduce(), 15);
  // The store keeps the number of losses, not the reduction. Its key joins level, game mode and
  // play mode, so other modes of the same level count separately.
  EXPECT_EQ(Store::GetInt("DifficultyCalibrationSegment_4MISSIONEasy"), 5);
  Segments().SetAmountLoseUser(4, GameMode::MISSION, ModePlay::Easy, true);
  EXPECT_EQ(reduce(), 0);

  // A player who came back after a while gets a step on every loss, and their welcome-back gift once.
  Segments().segmentUser.segment = TypeSegment::ChurnUser;
  Root().configDifficultyCalibrationSegmentUser->churnUser = {20};
  lose();
  EXPECT_EQ(reduce(), 20);
  Segments().isNewGift = true;
  int crystals = Wallet().GetValueItem(ItemType::Diamod);
  Segments().GiftChurnUser();
  Segments().GiftChurnUser();
  // GiftChurnUser is called twice, yet the wallet grows by 100 in total: the second call finds the
  // gift already given.
  EXPECT_EQ(Wallet().GetValueItem(ItemType::Diamod), crystals + 100);
}

TEST_F(OffersTest, TheRulesSkipTheFirstTestButForNewPlayers) {
  auto days = [](bool isLess) {
    ConditionSegmentUser test{.typeCondition = TypeConditionSegmentUser::DayPlayGame};
    test.conditionNewUser.isLess = isLess;
    // No count of days from zero up is below -1. So the test with isLess false holds and the one
    // with isLess true fails, whatever progress is saved.
    test.conditionNewUser.dayPlayGameRequire = -1;
    return test;
  };
  ConditionSegmentUser holds = days(false), fails = days(true);
  struct Case {
    TypeSegment segment;
    std::vector<ConditionSegmentUser> tests;
    bool expected;
  };
  // Outside the new-player segment the first test is ignored. That is why a churn player passes
  // with a failing first test and a holding second, and why a single holding test is not enough:
  // nothing is left to hold.
  for (const Case& c : std::vector<Case>{{TypeSegment::NewUser, {holds}, true},
                                         {TypeSegment::ChurnUser, {holds}, false},
                                         {TypeSegment::ChurnUser, {fails, holds}, true},
                                         {TypeSegment::DefaultUser, {holds, fails}, false},
                                         {TypeSegment::FreeUser, {holds}, false},
                                         {TypeSegment::SpendUser, {fails, holds, holds}, true},
                                         {TypeSegment::SpendUser, {holds, holds, fails}, false}}) {
    // The extra parentheses are needed because the macro would otherwise split its arguments at
    // the comma inside the braces.
    EXPECT_EQ((SegmentCondition{c.segment, c.tests}.IsInvailConditionHandle()), c.expected) << NameOf(c.segment);
  }
}

TEST_F(OffersTest, ANewDayStartsTheRulesFromYesterdaysSegmentAndRollsTheDayUp) {
  Segments().segmentUserData->segmentUserList.clear();  // no rule holds: yesterday's segment stays
  SegmentUser::typeUserToday.Set(static_cast<int>(TypeSegment::SpendUser));
  SegmentUser::sessionUserToday.Set(2);
  // With the two sessions set above, 600 seconds give the average of 300 that is expected per
  // session after the day rolls over.
  SegmentUser::totaltimePlayUserToday.Set(600);
  int days = SegmentUser::amountDayPlayGame.Get();
  Clock::Advance(TimeSpan::FromDays(1));
  Segments().Init();
  EXPECT_EQ(Segments().segmentUser.segment, TypeSegment::SpendUser);
  EXPECT_TRUE(Segments().isNewGift);
  EXPECT_EQ(SegmentUser::amountDayPlayGame.Get(), days + 1);
  EXPECT_EQ(SegmentUser::totaltimePlayUserOneSessionToday.Get(), 300);
  // The session that opens the new day already counts, so the counter restarts at 1 rather than 0.
  EXPECT_EQ(SegmentUser::sessionUserToday.Get(), 1);

  // A purchase starts the count of days since one again.
  SegmentUserController::ResetIapDay();
  EXPECT_EQ(SegmentUser::amountDayLaterInapp.Get(), 0);
  EXPECT_TRUE(SegmentUser::isFirstPurChase.Get());

  // Garbage in the stored segment reads as a new player.
  SegmentUser::typeUserToday.Set(77);
  // The rule list is still empty, so the result comes from the stored number alone.
  Segments().Init();
  EXPECT_EQ(Segments().segmentUser.segment, TypeSegment::NewUser);
}

TEST_F(OffersTest, ACardShortfallOpensThePackOfItsSizeAtMostOnceInFiveMinutes) {
  struct Case {
    int missing;
    TypePack pack;
  };
  // The sizes sit on the edges: 10 missing cards still fit the first pack, 11 need the second, and
  // 500 is the most the fifth covers.
  for (const Case& c : std::vector<Case>{
           {10, TypePack::SSEvolutionPack1}, {11, TypePack::SSEvolutionPack2}, {500, TypePack::SSEvolutionPack5}}) {
    EXPECT_TRUE(Manager().ShowPlayerEvoleShip_NotEnoughCard(nullptr, c.missing));
    Ref view = OnRoot<PackController>::Instance()->GetPack(c.pack)->view;
    ASSERT_TRUE(view) << NameOf(c.pack);
    EXPECT_TRUE(view->IsActive());
    // Asked again at the same moment, the call is refused because the pause has begun.
    EXPECT_FALSE(Manager().ShowPlayerEvoleShip_NotEnoughCard(nullptr, c.missing));
    // The popup is closed and the full 300 seconds pass before the next case, so neither an open
    // popup nor the pause affects it.
    PressBack();
    Run(0.7s);
    Clock::Advance(TimeSpan::FromSeconds(300));
  }
  // Too many cards for any pack: nothing opens, but the pause starts all the same.
  EXPECT_TRUE(Manager().ShowPlayerEvoleMS_NotEnoughCard(nullptr, 501));
  EXPECT_FALSE(OnRoot<PackController>::Instance()->GetPack(TypePack::WSEvolutionPack5)->view);
  EXPECT_FALSE(Manager().ShowPlayerEvoleMS_NotEnoughCard(nullptr, 5));
}

TEST_F(OffersTest, AnEndOfLevelEntryArmsItsCrystalBonusEvenWhenItIsOff) {
  DataPackEndGame& table = *Segments().dataPackEndGame;
  ASSERT_GE(table.datas.size(), 18u);
  // Entries are numbered from 1. Zero and one past the last are both refused, so entry 2 below is
  // datas[1].
  EXPECT_FALSE(Manager().ShowPackEndGame(0));
  EXPECT_FALSE(Manager().ShowPackEndGame(static_cast<int>(table.datas.size()) + 1));

  table.datas[1].isOff = true;
  EXPECT_FALSE(Manager().ShowPackEndGame(2));
  EXPECT_TRUE(Root().isCrystalBonusEndGame);
  EXPECT_EQ(Root().crystalBonus, table.datas[1].items.at(0).amount);

  // The starter entry, while ship 5 is not owned, is the starter pack.
  EXPECT_TRUE(Manager().ShowPackEndGame(1));
  // The starter entry also clears the bonus that entry 2 left armed, so a bonus does not carry
  // over to the next pack.
  EXPECT_FALSE(Root().isCrystalBonusEndGame);
  EXPECT_TRUE(OnRoot<PackController>::Instance()->GetPack(TypePack::StarterPack)->view->IsActive());
}

TEST_F(OffersTest, TheEndOfLevelAndCalibrationTablesCoverEveryLevelAndABadRemoteValueLeavesThem) {
  const std::vector<int>& show = Root().configEndGameShowLevel->show_endgame;
  ASSERT_EQ(show.size(), 120u);
  int entries = static_cast<int>(Segments().dataPackEndGame->datas.size());
  // An id of 0 means that the level shows nothing; the others count from 1, so the largest allowed
  // equals the number of entries.
  EXPECT_TRUE(std::ranges::all_of(show, [entries](int id) { return id >= 0 && id <= entries; }));
  // A table of zeros would pass the range check above, so at least one level must really show an
  // entry.
  EXPECT_TRUE(std::ranges::any_of(show, [](int id) { return id > 0; }));
  ASSERT_EQ(Root().configDifficultyCalibration->level_difficulty.size(), 120u);
  for (const SegmentArrays* arrays :
       {static_cast<SegmentArrays*>(Root().configEndGameShowRate.Pointer()),
        static_cast<SegmentArrays*>(Root().configDifficultyCalibrationSegmentUser.Pointer())}) {
    for (const std::vector<int>* list : {&arrays->newUser, &arrays->churnUser, &arrays->freeUser, &arrays->spendUser})
      EXPECT_FALSE(list->empty()) << arrays->ClassName();
  }

  // These are copies on purpose. The name show is a reference into the configuration and would
  // change along with it, so comparing against it would prove nothing.
  std::vector<int> shown = show;
  std::vector<int> rates = Root().configEndGameShowRate->newUser;
  for (const char* bad : {"{", "[3]", R"({"show_endgame": "x"})", R"({"show_endgame": [1, "x"]})",
                          R"({"show_endgame": []})", R"({"show_endgame": {"0": 1}, "newUser": 5})"}) {
    Root().configEndGameShowLevel->Apply(bad);
    Root().configEndGameShowRate->Apply(bad);
    EXPECT_EQ(Root().configEndGameShowLevel->show_endgame, shown) << bad;
    EXPECT_EQ(Root().configEndGameShowRate->newUser, rates) << bad;
  }
  // A sound value replaces its own array only.
  Root().configEndGameShowRate->Apply(R"({"freeUser": [1], "spendUser": []})");
  EXPECT_EQ(Root().configEndGameShowRate->freeUser, std::vector{1});
  EXPECT_EQ(Root().configEndGameShowRate->newUser, rates);
  // The empty list came in the same text as the accepted freeUser, so each array is judged by
  // itself and one refused list does not discard the others.
  EXPECT_FALSE(Root().configEndGameShowRate->spendUser.empty());
}

TEST_F(OffersTest, TheStarterPackIsPickedOnceForItsThreeDaysSoThatItsPriceFallsEachDay) {
  Device::SetLocale("vi_VN");  // outside the countries of the full price
  for (const char* price : {"$4.99", "$2.99", "$1.99"}) {
    // Both screens are built every day. If either slot picked the starter pack afresh, its start
    // would move and the price would not fall.
    Slots().InitMainHome();
    Slots().InitChooseLevel();
    EXPECT_EQ(Grants().GetPriceSpecial(TypePack::StarterPack), price);
    Clock::Advance(TimeSpan::FromDays(1));
  }
  Slots().InitMainHome();
  Slots().InitChooseLevel();
  EXPECT_THAT(Shown(*Slots().GetSlotBySlotID("MainHome.0")), testing::ElementsAre("BeginnerPack"));
  EXPECT_THAT(Shown(*Slots().GetSlotBySlotID("ChooseLevel.0")), testing::ElementsAre("SupplyPack2"));
}

TEST_F(OffersTest, TheEvolutionSaleProposesOnePlaneOfTheDayBelowTheTopRank) {
  Data::SetLevelUnlocked(12, 0);
  constexpr Plane kSerpent{TypePlane::Ship, 0}, kCactus{TypePlane::Ship, 2}, kEmber{TypePlane::MiniShip, 0};
  // This gives the draw two owned ships, 0 and 2, so the test has to accept either as the first
  // choice.
  kCactus.UnLock();
  Ref slot = Slots().GetSlotBySlotID("MainHome.1");
  ASSERT_TRUE(slot);
  Slots().InitMainHome();
  ASSERT_THAT(Shown(*slot), testing::ElementsAre("RapidEvolutionAll"));
  DataSaleInSlotModel& sale = *slot->GetCurrentSale().front();
  Ref view = Spawn("templates/shop/slot_views/RapidEvolutionAll")->Get<SlotSaleEvolution>();
  view->Init(slot, TypeSlot::HasChild);
  // Shows the sale again and reads back the plane the view settled on, which repeats the daily
  // choice without building another view.
  auto show = [&] {
    view->Show(sale);
    return Plane{view->typePlane, view->IDPlaneChoise};
  };

  // Drawn among the owned ships and kept all day, even when a rank is gained.
  Plane first = show();
  ASSERT_TRUE(first.IsShip() && (first.id == 0 || first.id == 2)) << first.id;
  // The saved text holds the plane's id, its kind and the time of the draw, joined by dots.
  EXPECT_EQ(Store::GetText("saveTheDaySaleEvol"), fmt::format("{}.0.{}", first.id, Clock::Now().ToString()));
  EXPECT_EQ(Slots().FindEvolutionSale(TypePlane::Ship, first.id), &sale);
  EXPECT_TRUE(first.HasOffer());
  Plane other = first.id == 0 ? kCactus : kSerpent;
  EXPECT_FALSE(other.HasOffer());
  Data::SetRankShip(first.id, Rank::A);
  // It is now 20:00 on the same day, and rank A is still below the top, so the saved choice
  // stands.
  Clock::Advance(TimeSpan::FromHours(10));
  EXPECT_EQ(show().id, first.id);

  // At the top rank it gives way at once, and with every ship there a wingman is drawn.
  Data::SetRankShip(first.id, Rank::S);
  EXPECT_EQ(show().id, other.id);
  EXPECT_FALSE(first.HasOffer());
  Data::SetRankShip(other.id, Rank::S);
  // The wingman is unlocked after both ships have reached the top rank, so no ship remains that
  // could be drawn in its place.
  kEmber.UnLock();
  Plane wingman = show();
  EXPECT_FALSE(wingman.IsShip());
  // The choice is written to the sale model as well, where FindEvolutionSale and HasOffer can be
  // checked against it.
  EXPECT_TRUE(sale.typePlane == TypePlane::MiniShip && sale.IDPlaneInPack == wingman.id);

  // Its button names the plane for the rank-up pack and opens it.
  view->showBtn->onClick();
  Step(2);
  EXPECT_EQ(Data::IDPlaneChoiseSale, wingman.id);
  EXPECT_EQ(Data::TypePlaneChoiseSale, TypePlane::MiniShip);
  EXPECT_TRUE(OnRoot<PackController>::Instance()->GetPack(TypePack::RapidEvolutionAll)->view->IsActive());

  // A stored choice that cannot be read is drawn anew; with nothing below the top rank the last choice stays.
  Store::SetText("saveTheDaySaleEvol", "9.banana.");
  EXPECT_EQ(show().id, wingman.id);
  EXPECT_NE(Store::GetText("saveTheDaySaleEvol"), "9.banana.");
  Data::SetRankMiniShip(wingman.id, Rank::S);
  std::string kept = Store::GetText("saveTheDaySaleEvol");
  // A new day would normally call for a new draw, but no candidate is left, so the saved text must
  // stay as it was, date included.
  Clock::Advance(TimeSpan::FromDays(1));
  show();
  EXPECT_EQ(Store::GetText("saveTheDaySaleEvol"), kept);
}

TEST_F(OffersTest, TheShipSaleCountIsReadAtStartAndStoredAsItChanges) {
  // Written before Init, because Init is what loads the count into the controller.
  Store::SetInt("turn_play_sell", 4);
  Manager().Init();
  EXPECT_EQ(Manager().m_numTurnPlaySellShip, 4);
  Manager().SetNumTurnPlaySellShip(5);
  EXPECT_EQ(Store::GetInt("turn_play_sell"), 5);
  // Choosing a ship for the sale box starts the count over.
  EXPECT_TRUE(Manager().ShowSellShip());
  EXPECT_EQ(Manager().NumTurnPlaySellShip(), 0);
  EXPECT_EQ(Store::GetInt("turn_play_sell"), 0);
}

TEST_F(OffersTest, TheEndOfLevelShipSaleSellsTheShipForItsMoneyPriceAndClosesOnceTaken) {
  // Index 15 is entry 16 in the numbering of ShowPackEndGame. The assertion on its type stops the
  // test early if the table is rearranged.
  const PackEndGameElement& entry = Segments().dataPackEndGame->datas.at(15);
  ASSERT_EQ(entry.typePackBuy, TypePackBuy::Ship);
  InfinityItemData& ship = *Tables().dataShips->FindShip(entry.idShip);
  const InfoPackInapp* product = Grants().inAppdatabase->GetInfoIAP(ship.IDIAP);
  ASSERT_TRUE(product);
  EXPECT_TRUE(Manager().ShowPackEndGame(16));
  // Gives the popup time to open before its contents are read; the wait after the purchase does
  // the same for its closing.
  Run(0.6s);
  Ref box = SaleShipBox::instance;
  ASSERT_TRUE(box && box->IsActive());
  EXPECT_EQ(box->priceText->text, product->costBase);
  EXPECT_THAT(box->vipPointTxt->text, testing::HasSubstr(std::to_string(product->VipPoint)));
  EXPECT_TRUE(box->crystalBonusObj->IsActive());
  box->btnBuyShip->onClick();
  Run(0.7s);
  EXPECT_TRUE(ship.IsUnLocked());
  EXPECT_FALSE(box->IsActive());
  // Once it is owned, the same entry offers its rank-up instead.
  EXPECT_TRUE(Manager().ShowPackEndGame(16));
  EXPECT_EQ(Data::IDPlaneChoiseSale, entry.idShip);
}

}  // namespace
