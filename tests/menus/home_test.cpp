/*
 * Drives the home screen through a booted game and checks its pages, popups, timers, quests, gifts
 * and languages. A typical test writes saved values first, then opens the home, which reads them
 * as it starts, and from there works by taps, drags, direct handler calls and jumps of the clock.
 * Results are read back from the wallet, the stored data and the texts on the screen. Game time
 * and the clock are moved separately: Run and Step play frames, while Clock::Advance shifts the
 * date and needs a few frames after it before the screen reacts.
 */
#include "core/audio/music_manager.h"
#include "core/constants/config.h"
#include "core/developer/developer_mode.h"
#include "core/popups/confirm_box.h"
#include "core/root/context.h"
#include "core/text/localization.h"
#include "data/data_contants.h"
#include "data/data_manager.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "menus/home/home_panel.h"
#include "menus/home/home_scene.h"
#include "menus/home/main_home_controller.h"
#include "menus/home/tab_view.h"
#include "menus/home/tut_controller.h"
#include "menus/map/boss_fight_box.h"
#include "menus/quests/progress_panel.h"
#include "menus/quests/quest_panel.h"
#include "platform/audio/audio_device.h"
#include "platform/run/window.h"
#include "rewards/gifts/daily_gift_controller.h"
#include "rewards/gifts/daily_gift_panel.h"
#include "rewards/gifts/online_reward_box.h"
#include "rewards/gifts/online_reward_controller.h"
#include "rewards/popups/reward_daily.h"
#include "rewards/popups/reward_list_boxes.h"
#include "rewards/vip/vip_controller.h"
#include "rewards/wheel/wheel_main_menu.h"
#include "services/rate_box.h"
#include "shop/counters/counters.h"
#include "shop/offers/segment_user_controller.h"
#include "support/http_server.h"
#include "support/root_test.h"

namespace {

namespace Data = PellwickDataManager;
using Kind = Quest::QuestEnum;

/// It is noon.
class HomeTest : public RootTest {
 protected:
  // Unless a gift is wanted, today's gift is recorded as taken before the boot. Written any later,
  // the record would miss the start of the home, and the gift panel would open by itself over
  // whatever the test wants to tap.
  void OpenHome(bool giftIsDue = false) {
    if (!giftIsDue) {
      LWDataManager::LastDayRewardIndex.Set(0);
      LWDataManager::SetGetRewarded(0, true);
      LWDataManager::WriteTimestamp(Clock::Now());
    }
    Boot("MainHome");
    Run(1s);
  }
  void TapAndWait(std::string_view name) {
    Tap(name);
    Run(1.2s);
  }
  void Back() {
    PressBack();
    Run(1.2s);
  }
  // Accepts fractions and negative values, so it also serves for hours and for a clock set back.
  // The two frames let the running scene notice the new date; no animation has time to finish in
  // them.
  void PassDays(double days) {
    Clock::Advance(TimeSpan::FromDays(days));
    Step(2);
  }
  /// Opens the panel and closes it, and then the reward popup if there is one.
  void TakeGift() {
    TapAndWait("GiftButton");
    Back();
    // A gift already taken brings no popup, and a second Back on the bare home page would then
    // open the question about quitting.
    if (CountActive<RewardDaily>()) Back();
  }
  // Needs an open home. The instance is looked up at each call, so the result is right even after
  // a test has opened the home a second time.
  static HomeScene& Home() { return *MainHomeController::instance->homeScene; }
  static Ref<Quest> QuestAt(int place) { return QuestController::Instance()->questDatabase->questList.at(place); }
  // Matches a row to its quest by the translated name, since the row is found through its text.
  // Inactive rows are searched too, because a quest may be looked up while its page is closed.
  // Returns null when no row bears the name.
  static Ref<QuestItem> RowOf(Ref<Quest> quest) {
    for (Ref row : Home().QuestPanel->GetAllInChildren<QuestItem>(Among::All)) {
      if (row->nameText->text == Localization::Get(quest->nameQuest)) return row;
    }
    return nullptr;
  }
};

// With 140 energy the bar counts just under 7 minutes to the next point and just under 70 to the
// full store, which is ten points at seven minutes each. The last digit of the seconds is left out
// of the comparison because frames have already run.
TEST_F(HomeTest, CountersRollToTheExactBalanceAndCountDownToFullEnergy) {
  Data::RegenCurrent.Set(140);
  Store::SetInt("KEY_CHECK_IS_COUNTER", 1);
  OpenHome();
  Ref bar = Home().TopPanel;
  // The sum is too large for a float to hold exactly: near 123 million floats lie 8 apart, so
  // 123,456,791 would turn into 123,456,792. The second grant also arrives while the first is
  // still rolling, and the counter must end on the total of both.
  Wallet().AddCoin(123'456'789, "");
  Run(0.1s);
  EXPECT_NE(bar->coinButtonGUI->coinText->text, "123,456,789");
  Wallet().AddCoin(2, "");
  Run(1.1s);
  EXPECT_EQ(bar->coinButtonGUI->coinText->text, "123,456,791");
  EXPECT_THAT(bar->regenButtonGUI->timeNextEnergyText->text, testing::StartsWith("Next: 00:06:5"));
  EXPECT_THAT(bar->regenButtonGUI->timeFullEnergyText->text, testing::StartsWith("Full: 01:09:5"));

  Data::SetHasPrenium(true);
  bar->regenButtonGUI->UpdateRegen();
  EXPECT_TRUE(bar->regenButtonGUI->iconInfinity->IsActive());
  EXPECT_FALSE(bar->regenButtonGUI->regenText->IsActive());
}

// A clock set back while the home is open leaves the wheel's last gift in the future: the button counts from now, as
// the wheel does, not from a year ahead.
TEST_F(HomeTest, TheWheelButtonCountsAsTheWheelDoesAfterTheClockIsSetBack) {
  Data::SpinCount.Set(2);
  // One hour of a twelve-hour wait is gone, so after 1.5 s the text begins with 10:59. Once the
  // clock is set back the full twelve hours count again, which gives 11:59, and the stored time is
  // pulled back to no later than now.
  Data::GetLastRewardGift.Set(Clock::Now() - TimeSpan::FromHours(1));
  OpenHome();
  auto button = Scene::Find<HomePanel>()->wheelTime;
  Run(1.5s);
  EXPECT_EQ(button->text.substr(0, 5), "10:59");
  Clock::Advance(TimeSpan::FromDays(-365));
  Run(1.5s);
  EXPECT_EQ(button->text.substr(0, 5), "11:59") << button->text;
  EXPECT_LE(Data::GetLastRewardGift.Get(), Clock::Now());
}

TEST_F(HomeTest, SwipesGoPageByPageAndTheBackKeyLeadsHomeThenAsks) {
  OpenHome();
  // Dragging to the right brings in the page on the left, one page for each drag however long it
  // is: first Events, then Missions.
  Drag({150, 700}, {650, 700});
  Run(1s);
  EXPECT_TRUE(Home().tabViewController->IsOn(HomePage::Events));
  Drag({150, 700}, {650, 700});
  Run(1s);
  EXPECT_TRUE(Home().tabViewController->IsOn(HomePage::Missions));
  // Back goes from Missions straight to Home, without stopping at Events. Only from Home does the
  // next Back ask about quitting.
  Back();
  EXPECT_TRUE(Home().tabViewController->IsOn(HomePage::Home));
  Back();
  Context::Confirm()->OnClickYesButton();  // labelled "No"
  EXPECT_FALSE(Engine::QuitRequested());
  Run(1s);
  Back();
  // The handler names run opposite to the labels: the one called No is the one that quits.
  Context::Confirm()->OnClickNoButton();
  EXPECT_TRUE(Engine::QuitRequested());
}

TEST_F(HomeTest, TheEndlessButtonOffersToContinueAnInterruptedRunAndChargesNothing) {
  Data::endless_lastPlay_wave.Set(4);
  OpenHome();
  // The tickets are granted so that a charge would show: the player could pay, and the counts must
  // still be the same after the run has started.
  Wallet().AddValueItem(ItemType::EndlessTicket, 2, "");
  int crystals = Wallet().GetValueItem(ItemType::Diamod), freePlays = GameUtils::PLAY_ENDLESS.Get();
  TapAndWait("EndlessButton");
  TapAndWait("Yes");
  EXPECT_EQ(Scene::Name(), "Level");
  EXPECT_EQ(GameUtils::gameMode, GameMode::ENDLESS);
  // A false flag means that the run goes on from its stored wave and does not begin again.
  EXPECT_FALSE(Data::Endless_reset);
  // Only the box of the map's endless page takes a ticket, a free play or crystals.
  EXPECT_EQ(Wallet().GetValueItem(ItemType::EndlessTicket), 2);
  EXPECT_EQ(Wallet().GetValueItem(ItemType::Diamod), crystals);
  EXPECT_EQ(GameUtils::PLAY_ENDLESS.Get(), freePlays);
}

TEST_F(HomeTest, TheTutorialPassesABeginnerOnToTheMap) {
  OpenHome();
  // The first opening is needed to have a TutController to write to. The second one starts the
  // home with the tutorial at this step, and the home hands over to the map within the second that
  // OpenHome runs.
  OnRoot<TutController>::Instance()->LevelTut = 3;
  OpenHome();
  EXPECT_EQ(Scene::Name(), "Choose");
}

TEST_F(HomeTest, TheMenuMusicCarriesOnFromHomeToTheMapAndBack) {
  AudioDevice::OpenLoopback();
  OpenHome();
  Ref music = Root().musicController;
  music->SetSoundVolume(MusicManager::MIN_VALUE);  // the music alone
  Ref<AudioClip> track = music->musicSource->clip;
  // A track that stops and starts again leaves half a second of silence, and this is the quietest tenth heard.
  float quietest = 1;
  std::vector<float> tenth;
  // Plays frames and keeps the loudest sample of each block of at least 4410. It listens for no
  // fewer than 120 frames even when the scene is already there, so the time after a change of
  // scene is heard too. The ASSERT leaves only this lambda; the test itself goes on.
  auto listenUntil = [&](std::string_view scene) {
    for (int frame = 0; frame < 120 || Scene::Name() != scene; ++frame) {
      ASSERT_LT(frame, 600) << "never reached " << scene;
      Step();
      for (float sample : AudioDevice::Render(Time::RealDelta())) tenth.push_back(std::abs(sample));
      // A block is one frame longer than 4410 samples at most, so half a second of silence is sure
      // to hold a whole block, whose peak would then be close to zero. An unfinished block carries
      // over to the next call.
      if (tenth.size() < 4410) continue;
      quietest = std::min(quietest, std::ranges::max(tenth));
      tenth.clear();
    }
  };
  listenUntil("MainHome");
  Tap("Play");
  listenUntil("Choose");
  PressBack();
  listenUntil("MainHome");
  Tap("Play");
  listenUntil("Choose");
  EXPECT_GT(quietest, 0.01f);
  EXPECT_EQ(music->musicSource->clip, track);
}

TEST_F(HomeTest, AQuestPaysOnceADayAndOnlyWhenComplete) {
  VipController::PercentCoinEarnQuest.Set(10);
  OpenHome();
  Ref quest = QuestAt(5);
  quest->reward = 105;
  Ref row = RowOf(quest);
  // One short of the requirement, so the claim that follows has to pay nothing.
  GameUtils::RaiseQuestProgress(Kind::Coiner, quest->requirement - 1);
  row->OnClickClaimButton();
  EXPECT_EQ(Wallet().GetCoin(), 0);

  PassDays(1);  // progress outlives midnight
  GameUtils::RaiseQuestProgress(Kind::Coiner, 1);
  TapAndWait("QuestsTab");
  // A reward of 105 with 10 percent on top is 115.5. The row shows the fraction, while the wallet
  // receives 115, with the half dropped.
  EXPECT_EQ(row->rewardText->text, "115.5");
  row->OnClickClaimButton();
  row->OnClickClaimButton();
  // Progress made after the claim must not count on the same day, or the quest could be completed
  // and paid again.
  GameUtils::RaiseQuestProgress(Kind::Coiner, 5000);
  Run(1.2s);
  EXPECT_EQ(Wallet().GetCoin(), 115);
  EXPECT_EQ(quest->QuestProgress(), 0);
  EXPECT_FALSE(row->IsActive());

  PassDays(1);
  EXPECT_TRUE(row->IsActive());
  // The same row is used again the next day, so its card has to be back at its resting place and
  // not where the claim left it.
  EXPECT_THAT(row->card->LocalPosition(), IsNear(Vec2(0)));
}

TEST_F(HomeTest, SpentCoinsAndFoundTreasureKeysCountForTheirQuests) {
  OpenHome();
  // Reads the first quest of the kind, or -1 when the list has none. The two assertions below stop
  // the test in that case, as the later sums would mean nothing.
  auto progressOf = [](Kind kind) {
    for (Ref quest : QuestController::Instance()->questDatabase->questList)
      if (quest->type == kind) return quest->QuestProgress();
    return -1;
  };
  int invested = progressOf(Kind::Investor), found = progressOf(Kind::TreasureHunter);
  ASSERT_GE(invested, 0);
  ASSERT_GE(found, 0);
  Wallet().AddValueItem(ItemType::Coin, 100, "");  // neither a grant of coins nor a key used counts
  Wallet().AddValueItem(ItemType::Coin, -30, "");
  Wallet().AddValueItem(ItemType::TreasureKey, 2, "");
  Wallet().AddValueItem(ItemType::TreasureKey, -1, "");
  EXPECT_EQ(progressOf(Kind::Investor), invested + 30);
  EXPECT_EQ(progressOf(Kind::TreasureHunter), found + 2);
}

TEST_F(HomeTest, TimedAndPremiumQuestsOpenOnlyOnTheirTerms) {
  OpenHome();
  Ref quest = QuestAt(7);
  // The window runs over midnight, from 22 to 2, so its start is greater than its end. From noon
  // the steps lead to 12:00, closed; 23:30, open; 01:00, open; and 02:30, closed.
  quest->timeStart = 22;
  quest->timeEnd = 2;
  for (auto [hoursLater, isOpen] : {std::pair{0., false}, {11.5, true}, {1.5, true}, {1.5, false}}) {
    PassDays(hoursLater / 24);
    EXPECT_EQ(RowOf(quest)->claimButton->IsActive(), isOpen) << Clock::Now().ToString();
  }
  EXPECT_FALSE(QuestAt(9)->IsQuestComplete());
  Data::SetHasPrenium(true);
  EXPECT_TRUE(QuestAt(9)->IsQuestComplete());
}

TEST_F(HomeTest, AMissionCarriesItsExcessIntoTheNextTier) {
  VipController::PercentCoinEarnQuest.Set(25);
  OpenHome();
  Ref mission = ProgressController::Instance()->progressDatabase->questList.at(0);
  // Any name in a formula stands for the tier, which begins at 0. The first requirement is 100 *
  // max(1, 1) = 100, so 130 kills leave 30 over; the second is 100 * max(1, 2) = 200, hence
  // "30/200".
  mission->requirementEqation = "100 * max(1, anyName + 1)";
  // The first reward, 10.5, is rounded to 10 before the 25 percent are added, and 12.5 pays 12
  // coins. On the next tier 11.5 rounds to 12.
  mission->rewardEqation = "10.5 + n";  // halves go to the even neighbour
  GameUtils::RaiseProgress(Progress::QuestEnum::KillEnemy, 130);
  TapAndWait("MissionsTab");
  Ref row = Home().ProgressPanel->GetInChildren<ProgressItem>();
  row->OnClickClaimButton();
  row->OnClickClaimButton();
  EXPECT_EQ(Wallet().GetCoin(), 12);
  EXPECT_EQ(row->progressText->text, "30/200");
  EXPECT_EQ(mission->CalculateRewardEquation(), 12);
}

TEST_F(HomeTest, EveryMissionStillToDoHasAGoButtonAndTheSpinsOneOpensTheWheel) {
  OpenHome();
  TapAndWait("MissionsTab");
  Ref<ProgressItem> wheel;
  for (Ref row : Home().ProgressPanel->GetAllInChildren<ProgressItem>()) {
    EXPECT_TRUE(row->goToButton->IsActiveSelf()) << row->decriptionText->text;
    // The mission is recognised by a word of its English description, so the test depends on the
    // language being English.
    if (row->decriptionText->text.find("wheel") != std::string::npos) wheel = row;
  }
  ASSERT_TRUE(wheel);
  wheel->OnClickGotoButton();
  Run(1s);
  EXPECT_EQ(CountActive<WheelMainMenuController>(), 1);
}

TEST_F(HomeTest, APageOfTheHomeGivesItsTitleWayToAPopupAndGetsItBack) {
  UserProfile::IsFirstTimeOpenShop.Set(true);  // no gift for a first visit
  OpenHome();
  for (std::string_view tab : {"ShopTab", "MissionsTab"}) {
    TapAndWait(tab);
    std::vector<std::string> page = Titles();
    ASSERT_EQ(page.size(), 1u) << tab;
    // The settings are opened by code over the page. Exactly one title may be shown at a time, so
    // the page's own must go while the popup is up and return after it.
    Context::SettingBox();
    Run(0.6s);
    EXPECT_THAT(Titles(), testing::ElementsAre("SETTINGS")) << tab;
    PressBack();
    Run(0.8s);
    EXPECT_EQ(Titles(), page);
  }
}

TEST_F(HomeTest, AFormulaThatDoesNotParseIsAContentError) {
  // The parenthesis in rewardEqation is never closed. CheckAll has to report it without help, as
  // nothing here shows or claims the mission.
  Content::Define("data/quests/broken", R"({"class": "Progress", "icon": "art/icons/coin", "rewardEqation": "2 * (tier",
                                            "requirementEqation": "1"})");
  Content::CheckAll();
  ExpectError("is not a formula");
}

TEST_F(HomeTest, TheWelcomeBackGiftAndTheRateBoxWaitInTurnForTheDailyGift) {
  Store::SetInt("LEVEL_UNLOCKED", 5);
  Config::Get().OPEN_LINK_RATE = "https://example.com/rate";
  OpenHome(/*giftIsDue=*/true);
  SegmentUserController& segments = *OnRoot<SegmentUserController>::Instance();
  // These fields can still be set after the home has opened, because the daily gift panel is up
  // and the welcome back gift waits behind it.
  segments.isOffSegment = false;
  segments.segmentUser.segment = TypeSegment::ChurnUser;
  segments.isNewGift = true;
  ASSERT_EQ(CountActive<DailyGiftPanel>(), 1);
  EXPECT_EQ(CountActive<RewardGiftBox>() + CountActive<RateBox>(), 0);
  while (CountActive<DailyGiftPanel>() || CountActive<RewardDaily>()) Back();
  // Each popup comes a little after the one before it has closed, so the test runs on for a second
  // before it counts.
  Run(1s);
  EXPECT_EQ(CountActive<RewardGiftBox>(), 1);
  EXPECT_EQ(CountActive<RateBox>(), 0);
  Back();
  Run(1s);
  EXPECT_EQ(CountActive<RewardGiftBox>(), 0);
  EXPECT_EQ(CountActive<RateBox>(), 1);
}

TEST_F(HomeTest, TheRateBoxIsOfferedOnlyWhereAStarLeadsSomewhere) {
  // The same level holds for both calls, so the link is the one thing that differs between them. A
  // single link is enough.
  Store::SetInt("LEVEL_UNLOCKED", 30);
  OpenHome();
  Root().ShowRateBox();
  Run(1s);
  EXPECT_EQ(CountActive<RateBox>(), 0) << "with no link at all";
  Config::Get().FanpageLinkWeb = "https://example.com/pilots";
  Root().ShowRateBox();
  Run(1s);
  EXPECT_EQ(CountActive<RateBox>(), 1);
}

TEST_F(HomeTest, TheGiftCycleGoesOnOverMissedDaysAndStartsAgain) {
  OpenHome(/*giftIsDue=*/true);
  ASSERT_EQ(CountActive<DailyGiftPanel>(), 1);
  // The panel came up by itself. The first Back takes the gift, the second closes its popup, and
  // TakeGift on the same day must add nothing to the 500 coins.
  Back();
  Back();
  TakeGift();
  EXPECT_EQ(Wallet().GetCoin(), 500);
  EXPECT_FALSE(QuestAt(0)->IsGetNewDay());

  for (int day = 1; day <= 7; ++day) {
    // Odd rounds skip two days and even ones none, yet the index moves on by one each time: 1 to
    // 6, then 0 again.
    PassDays(day % 2 ? 3 : 1);
    TakeGift();
    EXPECT_EQ(LWDataManager::LastDayRewardIndex.Get(), day % 7);
  }
  // The first gift brought 500, the six that follow it bring 2500 together, and the return to
  // index 0 brings 500 once more.
  EXPECT_EQ(Wallet().GetCoin(), 500 + 2500 + 500);
  // The last gift now lies a week ahead of the clock. Waiting for that date to pass would lock the
  // player out for days; one day from now is enough.
  PassDays(-7);
  EXPECT_FALSE(Home().DailyPanel->IsNewReward());
  PassDays(1);
  EXPECT_TRUE(Home().DailyPanel->IsNewReward()) << "with the clock set back, no longer than the next day";
}

TEST_F(HomeTest, FreeEndlessPlaysComeBackOnlyWithANewDaysGift) {
  // The value counts free plays already used, so a reset means 0. The first TakeGift finds nothing
  // to take and must leave it at 3.
  GameUtils::PLAY_ENDLESS.Set(3);
  OpenHome();
  TakeGift();
  EXPECT_EQ(GameUtils::PLAY_ENDLESS.Get(), 3);
  PassDays(1);
  TakeGift();
  EXPECT_EQ(GameUtils::PLAY_ENDLESS.Get(), 0);
}

TEST_F(HomeTest, VipMultipliesADayFromTheHighestLevelThatNamesIt) {
  OpenHome();
  // With a single prize in the list, each day of the cycle is the same day, and both rounds can be
  // compared.
  Home().DailyPanel->database->prizeList = {{.itemNum = 1000}};
  auto& ladder = OnRoot<VipController>::Instance()->vipData->data;
  ladder[0].benefits.push_back({.MultiplyReward = 3, .DayMutiply = 1});
  ladder[1].benefits.push_back({.MultiplyReward = 1.5f, .DayMutiply = 1});
  // At level 2 the factor of ladder[1] applies alone: 1000 * 1.5 is 1500, neither the 3000 of the
  // lower entry nor the 4500 of both multiplied. At level 1 the prize stays at 1000.
  for (auto [level, coins] : {std::pair{1, 1000}, {2, 1500}}) {
    VipController::LevelVip.Set(level);
    Data::Coin.Set(0);
    PassDays(1);
    Home().DailyPanel->Claim();
    EXPECT_EQ(Wallet().GetCoin(), coins);
  }
}

TEST_F(HomeTest, AnEventDayBringsItsShipOrElseCoins) {
  OpenHome();
  Home().DailyPanel->database->prizeList = {{.dailyLoginType = DailyLogin::DailyLoginType::Event, .eventID = 2}};
  // The first claim unlocks ship 9 and pays no coins. On the second the ship is already owned, and
  // 150,000 coins come in its place.
  for (int coins : {0, 150'000}) {
    PassDays(1);
    Home().DailyPanel->Claim();
    EXPECT_TRUE(Wallet().IsShipUnlock(9));
    EXPECT_EQ(Wallet().GetCoin(), coins);
  }
}

TEST_F(HomeTest, ARandomTicketNamesTheShipThatItIsFor) {
  OpenHome();
  Home().DailyPanel->database->prizeList = {{DailyLogin::DailyLoginType::Item, 1, ItemType::RandomTicket}};
  // One ship in the list leaves the random choice a single outcome, so the test can name it.
  Wallet().dataRentShip->itemDatas = {{.id = 4}};
  PassDays(1);
  int held = Wallet().GetMumShipRent(4);
  Home().DailyPanel->Claim();
  EXPECT_EQ(Wallet().GetMumShipRent(4), held + 1);
  EXPECT_THAT(Scene::Find<RewardDaily>()->nameRewardText->text,
              testing::HasSubstr(Localization::Get(Tables().dataShips->FindShip(4)->itemDesc)));
}

TEST_F(HomeTest, TheOnlineChainPaysEachStepOnceAndRestartsOnAnyOtherDay) {
  OpenHome();
  Ref chain = MainHomeController::instance->onlineRewardMainHome;
  // The last number is the wait in seconds: 5 for the first step, 8 for the second. The coins add
  // up to 10 and then 210.
  chain->onlineRewardData->data = {{ItemType::Coin, 10, 0, 5}, {ItemType::Coin, 200, 0, 8}};
  chain->ClaimReward();
  EXPECT_EQ(Wallet().GetCoin(), 0);
  for (auto [wait, coins] : {std::pair{5s, 10}, {9s, 210}}) {
    EXPECT_EQ(chain->state, StateOnlineReward::CoolDowning);
    Run(wait);
    TapAndWait("Crate");
    Tap("ClaimSupply");
    // A second claim straight after the button finds the next step still cooling down and pays
    // nothing.
    chain->ClaimReward();
    EXPECT_EQ(Wallet().GetCoin(), coins);
    Back();
  }
  EXPECT_TRUE(chain->view1->claimAllObj->IsActive());
  // An earlier date restarts the chain just as a later one does.
  PassDays(-1);
  EXPECT_EQ(chain->CurrentReward(), 0);
  EXPECT_EQ(chain->state, StateOnlineReward::CoolDowning);
}

TEST_F(HomeTest, TheOnlineChainsClaimableStepGlowsOnlyWhileItsBoxIsOpen) {
  OpenHome();
  Ref chain = MainHomeController::instance->onlineRewardMainHome;
  chain->onlineRewardData->data = {{ItemType::Coin, 10, 0, 5}, {ItemType::Coin, 200, 0, 8}};
  Run(6s);
  Tap("Crate");
  Step(2);
  // The rows are kept in a vector so that their glow can still be read after the box has closed.
  std::vector<Ref<ElementOnlineReward>> rows = Scene::Find<OnlineRewardBox>()->GetAllInChildren<ElementOnlineReward>();
  ASSERT_EQ(rows.size(), 2u);
  auto glowing = [&rows] {
    return std::vector<bool>{rows[0]->effectCanCaim->IsActive(), rows[1]->effectCanCaim->IsActive()};
  };
  EXPECT_EQ(glowing(), (std::vector<bool>{false, false})) << "the box is still coming in";
  Run(1s);
  EXPECT_EQ(glowing(), (std::vector<bool>{true, false}));
  PassDays(1);  // the chain starts again with the box open: its first step is no longer ready
  EXPECT_EQ(glowing(), (std::vector<bool>{false, false}));
  Run(6s);
  EXPECT_EQ(glowing(), (std::vector<bool>{true, false})) << "it became ready while the box was open";
  Back();
  EXPECT_EQ(glowing(), (std::vector<bool>{false, false}));
}

TEST_F(HomeTest, APushedPopupWaitsForTheHomePageAndForItsDelay) {
  OpenHome();
  TapAndWait("QuestsTab");
  Root().SetDataNotify(TypeDataByNotificationMessage::Boss5, 10, Clock::Now() + TimeSpan::FromMinutes(15));
  Run(2s);
  EXPECT_EQ(CountActive<BossFightBox>(), 0);
  TapAndWait("BattleTab");
  // From the first showing: at once; after 5 minutes, not yet; after 10, the delay given above,
  // again; after 21 no more, since the message ended at 15.
  for (auto [minutesLater, shown] : {std::pair{0, 1}, {5, 0}, {5, 1}, {11, 0}}) {
    Clock::Advance(TimeSpan::FromMinutes(minutesLater));
    Run(1.2s);
    ASSERT_EQ(CountActive<BossFightBox>(), shown) << Clock::Now().ToString();
    if (shown) Back();
  }
}

TEST_F(HomeTest, OnlyASoundAnswerOfTheContentServerCounts) {
  HttpServer server;
  // The options are copied before the engine closes and then reused, so the host is the one
  // setting that changes.
  EngineOptions options = Engine::Options();
  options.contentHost = server.Url();
  Engine::Close();
  Engine::Open(options);
  for (const char* answer : {R"({"number_ads": 7})", "<html>", "[1]"}) {
    server.Serve("/games/drevalon2.txt", answer);
    OpenHome();
    // Without this wait the second and third rounds would pass by reading the 7 left by the first,
    // before their own answer had come.
    RunUntil(WebIsIdle);
    EXPECT_EQ(Context::showAdsCounter, 7) << answer;
  }
}

TEST_F(HomeTest, NoTextRunsOffTheScreenInAnyLanguage) {
  Data::RegenCurrent.Set(142);
  Store::SetInt("LEVEL_UNLOCKED", 119);
  for (const char* language : {"English", "Japanese", "Korean"}) {
    Localization::SetLanguage(language);
    OpenHome();
    Run(2s);
    EXPECT_THAT(Inspect::TextsCutByTheScreen(), testing::IsEmpty()) << language;
    EXPECT_THAT(Inspect::OverflowingTexts(), testing::IsEmpty()) << language;
  }
  // Korean is the last language of the loop, so its home is still open here. Index 119 is level
  // 120, the twentieth boss at one in six levels.
  EXPECT_THAT(Inspect::VisibleTexts(), testing::Contains("보스 20")) << "a boss level is named in the language";
}

TEST_F(HomeTest, AFourthLanguageOfTheTableHasItsButtonAndIsChosenForAMachineThatSpeaksIt) {
  OpenHome();
  ASSERT_TRUE(Localization::LoadCSV("KEY,French\ns_LanguageName,Fran\u00e7ais\ns_Language_Uper,LANGUE\n", true));
  TapAndWait("Settings");
  TapAndWait("Language");
  EXPECT_THAT(Inspect::VisibleTexts(), testing::IsSupersetOf({"English", "日本語", "한국어", "Fran\u00e7ais"}));
  TapAndWait("French");
  Run(1s);
  EXPECT_EQ(Store::GetText(Localization::kStoredLanguage.key), "French");
  EXPECT_EQ(Localization::Get("s_Language_Uper"), "LANGUE");
  EXPECT_EQ(Localization::Get("s_Yes"), Localization::Get("s_Yes", "English")) << "a text it lacks is the English one";

  for (auto [locale, language] : {std::pair("ko_KR", "Korean"), {"fr_FR", "French"}, {"de_DE", "English"}}) {
    // The stored choice has to go, so that the device's locale decides. German is not in the table
    // and falls back to English.
    Store::Delete(Localization::kStoredLanguage.key);
    Device::SetLocale(locale);
    Scene::Load("MainHome");
    Run(1s);
    EXPECT_EQ(Localization::language(), language) << locale;
  }
}

TEST_F(HomeTest, TheHiddenButtonsAreThereOnlyUnderTheDeveloperTool) {
  OpenHome();
  EXPECT_FALSE(Home().cheatButtons->IsActive());
  isDeveloperTool = true;
  // The flag is set while a home is already open, so the home is opened again to start with it.
  OpenHome();
  for (char button : std::string("3211122222333")) {
    // Once the level has changed the remaining taps are skipped.
    if (Data::GetDirectLevelUnlocked(0) == 0) Tap(std::string("Cheat") + button);
  }
  EXPECT_EQ(Data::GetDirectLevelUnlocked(0), 100);
}

}  // namespace
