/*
 * Plays levels to their end and checks what is paid, unlocked and shown, for wins, defeats,
 * respawns and endless runs. Tests start a level through the shared fixture, usually with an empty
 * sky so that nothing interferes, then end it or kill the ship themselves. Results are read from
 * the profile and from the panels once enough simulated time has passed. Crystals, coins and
 * stored progress carry over between levels within a test, so balances are compared with the value
 * just before.
 */
#include <set>

#include "data/data_contants.h"
#include "data/ships/mini_ship_data.h"
#include "data/ships/shop_data.h"
#include "level/flow/db_controller.h"
#include "level/flow/in_level.h"
#include "level/hud/respawn_panel.h"
#include "level/views/ui_victory_view.h"
#include "menus/map/pre_level/panel_endless_mode.h"
#include "menus/map/try_ship.h"
#include "rewards/vip/vip_controller.h"
#include "shop/boxes/crystal_boxes.h"

namespace {

using Endings = InLevel;
using Respawns = InLevel;
using Endless = InLevel;

TEST_F(Endings, AWinPaysTheCoinsOnceAndOpensTheNextLevelAndDifficulty) {
  VipController::PercentCoinEarnLevel.Set(10);
  // The second round replays a level already won. It pays the same again, but opens nothing
  // further.
  for (bool isReplay : {false, true}) {
    PlayEmptySky();
    int before = profile->GetCoin();
    level->bonusCoin = 30.6f;
    // The end is called twice and must pay once. The bonus of 30.6 with ten percent on top is
    // 33.66, and the balance rises by 34.
    level->CallEndLevel();
    level->CallEndLevel();
    ASSERT_TRUE(RunUntil([&] { return level->GameplayPhase == Phase::END; }));
    Run(0.5s);
    EXPECT_EQ(profile->GetCoin(), before + 34);
    EXPECT_EQ(level->isAgianTime, isReplay);
    EXPECT_EQ(profile->GetLevelUnlocked(0), 3);
    EXPECT_EQ(profile->GetModeUnlock(2), ModePlay::Normal);
  }
}

TEST_F(Endings, WavesThatEndAfterADefeatWinNothing) {
  PlayEmptySky();
  level->LoseGame();
  // The waves report their end after the defeat, which must not turn it into a win. The play count
  // for the level is 1 after this loss, while the wins tested below leave it at 0.
  level->CallEndLevel();
  Run(8s);
  EXPECT_FALSE(level->HasWon());
  EXPECT_EQ(profile->GetLevelUnlocked(0), 2);
  EXPECT_EQ(PellwickDataManager::GetLevelPlayTime(2, 0), 1);
}

// A ship that dies once the level is won is not the level's to count: it loses no life and is not marked down.
TEST_F(Endings, ADeathJustBeforeOrAfterTheLastKillStillWins) {
  for (bool diesFirst : {false, true}) {
    SCOPED_TRACE(diesFirst);
    PlayEmptySky();
    if (diesFirst) KillShip();
    // With three deaths carried in, the ship is on its last life: one is left if it still flies,
    // none if it has just died. Another counted death would lose the level.
    level->Lives().CarryDeaths(3);
    level->CallEndLevel();
    if (!diesFirst) KillShip();
    EXPECT_EQ(level->isPlayerDead, diesFirst);
    EXPECT_EQ(level->life(), diesFirst ? 0 : 1);
    // The panel must stay away for the whole 5.5 seconds, which also gives the level time to reach
    // its end.
    EXPECT_FALSE(RunUntil([] { return Shows("RespawnPanel"); }, 5.5s));
    EXPECT_EQ(level->GameplayPhase, Phase::END);
    EXPECT_TRUE(level->HasWon());
    EXPECT_EQ(level->isPlayerDead, diesFirst);
    EXPECT_EQ(PellwickDataManager::GetLevelPlayTime(2, 0), 0);
  }
}

TEST_F(Endings, AShipIsUnlockedByTheDifficultyThatItAsksFor) {
  Ref ship = profile->dataShip->FindShip(10);
  ship->buyType = InfinityItemData::BuyType::LEVEL;
  ship->levelUnlock = 3;
  ship->modePlayUnLock = ModePlay::Normal;
  // The lower difficulty comes first, because a ship once marked as new would spoil the check that
  // it is not. Winning level 2 opens level 3, where this ship waits, but on difficulty 2 alone.
  for (int difficulty : {1, 2}) {
    profile->SetModeChoose(difficulty);
    PlayEmptySky();
    level->WinGameHandle();
    Run(1.5s);
    EXPECT_EQ(PellwickDataManager::GetShipIsNew(10), difficulty == 2);
  }
}

TEST_F(Endings, TheNewsOfANewShipAndWingmanComeOneAtATimeBeforeTheVictory) {
  Ref ship = profile->dataShip->FindShip(10);
  ship->buyType = InfinityItemData::BuyType::LEVEL;
  ship->levelUnlock = 3;
  ship->modePlayUnLock = ModePlay::Easy;
  Ref wingman = Tables().dataMiniShips->miniShipData.at(1);
  wingman->buyType = InfinityItemData::BuyType::CRAFT_AND_UNLOCK_LEVEL;
  wingman->levelUnlock = 3;
  wingman->modePlayUnLock = ModePlay::Easy;
  // A wingman owned from the start would be no news, so that default is switched off. Ship and
  // wingman both wait at level 3, so a single win brings both.
  wingman->defaultUnlock = false;
  profile->SetModeChoose(1);
  PlayEmptySky();
  level->WinGameHandle();
  // Looks at the panel's content, which stays hidden while the news is being shown.
  auto victory = [&] { return level->gameScene->victoryView->panelContent->IsActive(); };
  for (std::string_view news : {"NEW SHIP", "NEW WINGMAN"}) {
    // Exactly one text with these words must be visible, so a doubled popup fails here as well as
    // a missing one.
    bool shown = RunUntil([&] { return std::ranges::count(Inspect::VisibleTexts(), std::string(news)) == 1; }, 5s);
    ASSERT_TRUE(shown) << testing::PrintToString(Inspect::VisibleTexts());
    EXPECT_FALSE(victory()) << news;
    Run(0.5s);
    Tap("Yes");
    Run(1s);
  }
  EXPECT_TRUE(victory());
}

// A level flown in a lent ship with a money price: the win offers it, and what buying it brings follows, one popup at
// a time over the victory, each with the only title on the screen.
TEST_F(Endings, ATestFlightWinSellsTheShipOnlyWhenAskedAndShowsOneTitleAtATime) {
  using BuyType = InfinityItemData::BuyType;
  std::vector<Ref<InfinityItemData>>& ships = profile->dataShip->itemDatas;
  auto forMoney = std::ranges::find_if(
      ships, [](Ref<InfinityItemData> ship) { return ship->buyType == BuyType::LEVEL_AND_MONEY && !ship->checkBuy(); });
  // The test needs an unowned ship with a money price and stops here if the catalogue has none.
  ASSERT_NE(forMoney, ships.end());
  Ref tried = *forMoney;
  // Has to be set before the level starts, so that the level is flown in the lent ship.
  TryShipPanel::ID_ShipInTry = tried->ID;
  // One point short of the first VIP level, which the purchase then reaches.
  VipController::VipPoint.Set(OnRoot<VipController>::Instance()->vipData->data.at(0).VipPointRequire - 1);
  PlayEmptySky();
  int points = VipController::VipPoint.Get();
  level->WinGameHandle();

  ASSERT_TRUE(RunUntil([&] { return std::ranges::count(Titles(), "KEEP IT?") == 1; }, 10s));
  // Waits a little longer and looks again, in case another popup joins the offer after it appears.
  Run(0.6s);
  EXPECT_THAT(Titles(), testing::ElementsAre("KEEP IT?"));
  EXPECT_FALSE(tried->checkBuy()) << "nothing is bought before the player asks";
  EXPECT_EQ(VipController::VipPoint.Get(), points);

  Tap("BuyShip");
  // Closes the popups one after another and collects their titles, so the list below checks both
  // which ones came and in what order.
  std::vector<std::string> seen = CloseInTurn(BaseScenes::IsShowingPopup);
  EXPECT_TRUE(tried->checkBuy());
  EXPECT_GT(VipController::VipPoint.Get(), points);
  EXPECT_THAT(seen, testing::ElementsAre("REWARDS", "VIP POINTS", "VIP LEVEL UP!"));
  EXPECT_THAT(Titles(), testing::ElementsAre("VICTORY"));
}

TEST_F(Respawns, EveryModeShowsWhatItChargesAndTheFourthDeathLoses) {
  profile->AddDiamod(1000, "");
  for (GameMode mode : {GameMode::MISSION, GameMode::ENDLESS, GameMode::BOSS_MODE}) {
    PlayEmptySky(mode);
    // The price rises by 20 with each respawn and starts over with a new level, so three modes
    // cost 3 x 120 = 360 of the 1000 crystals. The video is offered at the first death only.
    for (int price : {20, 40, 60}) {
      DieAndWaitForChoice();
      EXPECT_EQ(level->gameScene->Panel_Choise_Respawn->UI_text_hearth2Replay->text, std::to_string(price));
      EXPECT_EQ(Shows("RespawnVideo"), price == 20);
      int before = profile->GetValueItem(ItemType::Diamod);
      Tap("RespawnCrystals");
      EXPECT_EQ(profile->GetValueItem(ItemType::Diamod), before - price);
    }
    // After three respawns this is the fourth death. It ends the level at once, with no choice
    // offered.
    KillShip();
    EXPECT_EQ(level->GameplayPhase, Phase::END);
    EXPECT_FALSE(RunUntil([] { return Shows("RespawnPanel"); }, 3s));
  }
}

TEST_F(Respawns, TheHeartsAndTheOfferCountTheRespawnsLeftHoweverTheyArePaid) {
  profile->AddDiamod(1000, "");
  profile->AddCoin(10000, "");
  // A lost heart stays on the screen but fades, so hearts are counted by full opacity.
  auto heartsLit = [&] {
    Step();  // the HUD reads the counters late in the frame
    return std::ranges::count_if(view->hearts, [](Ref<Image> heart) { return heart->color.a == 1; });
  };
  auto offered = [&] { return level->gameScene->Panel_Choise_Respawn->textTurnRetryWithHeight->text; };
  for (std::string_view button : {"RespawnCrystals", "RespawnCoins"}) {
    SCOPED_TRACE(button);
    PlayEmptySky();
    EXPECT_EQ(heartsLit(), 3);
    // Three respawns are available, and the count is already lowered when the choice appears, so
    // the first death offers 2/3.
    for (int left : {2, 1, 0}) {
      DieAndWaitForChoice();
      EXPECT_EQ(offered(), fmt::format("{}/3", left));
      EXPECT_EQ(heartsLit(), left) << "the hearts behind the offer say the same";
      Tap(button);
    }
    Leave();
  }
  PlayEmptySky();
  DieAndWaitForChoice();
  Tap("RespawnVideo");
  // Gives the video time to run until its close button can be tapped.
  Run(20s);
  Tap("CloseAd");
  Run(1s);
  EXPECT_EQ(heartsLit(), 3) << "the video took the death back";
  DieAndWaitForChoice();
  // The death paid for with a video does not count, so this second death offers 2/3 again and not
  // 1/3.
  EXPECT_EQ(offered(), "2/3");
}

TEST_F(Respawns, TheFirstLevelAsksNothingAndTheSecondIsFree) {
  Store::SetInt("LEVEL_UNLOCKED", 0);
  PlayEmptySky(GameMode::MISSION, 0);
  // Five deaths are more than the four that lose a level elsewhere. No choice appears, so the ship
  // is killed again without waiting for one.
  for (int death = 0; death < 5; ++death) KillShip();
  EXPECT_EQ(level->GameplayPhase, Phase::PLAY);
  EXPECT_TRUE(view->bomb_UI_Button->interactable);
  Step();
  EXPECT_TRUE(std::ranges::none_of(view->hearts, [](Ref<Image> heart) { return heart->IsActive(); }))
      << "no hearts where deaths do not count";

  Store::SetInt("LEVEL_UNLOCKED", 1);
  PlayEmptySky(GameMode::MISSION, 1);
  int crystals = profile->GetValueItem(ItemType::Diamod);
  // Here the choice does appear, but paying with crystals takes none, and the fifth respawn is
  // still granted.
  for (int death = 0; death < 5; ++death) {
    DieAndWaitForChoice();
    Tap("RespawnCrystals");
  }
  EXPECT_EQ(level->GameplayPhase, Phase::PLAY);
  EXPECT_EQ(profile->GetValueItem(ItemType::Diamod), crystals);
}

TEST_F(Respawns, NobodyFliesOnWithoutPaying) {
  profile->AddDiamod(-1000, "");
  PlayEmptySky();
  DieAndWaitForChoice();
  Ref panel = level->gameScene->Panel_Choise_Respawn;
  // Called directly, so the refusal must come from the payment itself. The ship stays dead while
  // the box for buying crystals is open.
  panel->RetryWithHearth();
  Run(0.6s);
  ASSERT_TRUE(SuggestBuyDiamodBox::instance && SuggestBuyDiamodBox::instance->IsActive());
  EXPECT_TRUE(level->isPlayerDead);
  PressBack();  // the crystals that are missing, not bought
  Run(1s);
  // Prices that cannot be paid look it, and the refusal is the one popup on the screen.
  EXPECT_NE(panel->textCoinPrice->color, kWhite);
  EXPECT_NE(panel->UI_text_hearth2Replay->color, kWhite);
  Tap("RespawnCoins");
  Run(0.6s);
  EXPECT_THAT(Titles(), testing::ElementsAre("INFORMATION"));
  // Pausing the app while the refusal is open must neither revive the ship nor put the game's own
  // pause on top.
  Engine::SetPaused(true);
  EXPECT_TRUE(level->isPlayerDead);
  EXPECT_FALSE(level->gameScene->IsPlause());

  // Adds exactly the price while the refusal still covers the panel. On return the price must turn
  // white, and paying it leaves no coins.
  profile->AddCoin(panel->coin2Relay, "");
  PressBack();
  Run(1s);
  EXPECT_THAT(Titles(), testing::ElementsAre("CONTINUE?"));
  EXPECT_EQ(panel->textCoinPrice->color, kWhite);
  Tap("RespawnCoins");
  EXPECT_FALSE(level->isPlayerDead);
  EXPECT_EQ(profile->GetCoin(), 0);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Respawns, AVideoTakesTheDeathBackOnceItIsClosed) {
  PlayEmptySky();
  DieAndWaitForChoice();
  Tap("RespawnVideo");
  Run(20s);
  // The game stands still for as long as the video is on the screen, even after it has played out,
  // and moves on only once it is closed.
  EXPECT_EQ(Time::Scale(), 0);
  Tap("CloseAd");
  Step(2);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(level->isPlayerDead);
  EXPECT_EQ(level->DeadTime(), 0);
}

TEST_F(Endless, TheClockSkipsTheRespawnChoiceAndGoesOn) {
  PlayEmptySky(GameMode::ENDLESS);
  DieAndWaitForChoice();
  Run(5s);
  EXPECT_EQ(view->txtTimePlay->text, "00:00:06");
  Tap("RespawnCrystals");
  Run(3s);
  // Three seconds of flight take the clock from 6 to 9, so nothing from the wait at the choice is
  // added afterwards.
  EXPECT_EQ(view->txtTimePlay->text, "00:00:09");
}

TEST_F(Endless, ARunLeftAliveContinuesAndALostOneDoesNot) {
  namespace Data = PellwickDataManager;
  // The stored run is taken up only if no reset is asked for, so these values must be in place
  // before the level starts.
  Data::Endless_reset = false;
  Data::endless_lastPlay_wave.Set(17);
  Data::endless_lastPlay_level.Set(2);
  Data::endless_lastPower.Set(4);
  Play(GameMode::ENDLESS, 0);
  EXPECT_EQ(view->UI_text_WaveInfor->text, "17");
  EXPECT_EQ(view->txtTimePlay->text, "00:00:04");
  EXPECT_EQ(Ship()->currentLevel, 4);
  level->bonusCoin = 12.7f;
  Leave();
  // Leaving alive stores the run for next time: the level moves from 2 to 3, and the coins are cut
  // to whole ones, 12.7 to 12.
  EXPECT_EQ(Data::endless_lastPlay_level.Get(), 3);
  EXPECT_EQ(Data::endless_lastCoin.Get(), 12);

  Play(GameMode::ENDLESS, 0);
  DieAndWaitForChoice();
  Tap("GiveUp");
  // Giving up records the wave reached, and leaving then clears the stored run, so the next one
  // starts from nothing.
  EXPECT_EQ(Data::GetDataEnless().totalWave, 17);
  Leave();
  EXPECT_EQ(Data::endless_lastPlay_wave.Get(), 0);
  EXPECT_EQ(Data::endless_lastPower.Get(), 0);
}

TEST_F(Endless, TheCoinCounterShowsWhatTheRunWillPay) {
  PellwickDataManager::endless_lastCoin.Set(30);
  PellwickDataManager::Endless_reset = false;
  Play(GameMode::ENDLESS, 0, false);
  // The kills are announced by message alone, with no enemies in the level. Five of them bring 5
  // coins, which with 30 carried over and 2 whole coins of the 2.7 make 37.
  for (int kill = 0; kill < 5; ++kill) GameUtils::RaiseMessage(GameEvent::OnAEnemyDead{.ID = 1, .score = 10});
  level->bonusCoin = 2.7f;
  Step();
  EXPECT_EQ(view->UI_text_Coin->text, "37");  // carried over, picked up (whole coins), and a coin for each kill

  // Read before giving up, so the difference is the payout of the run. It includes the 30 carried
  // over, while the results list just the 5 for kills.
  int before = profile->GetCoin();
  DieAndWaitForChoice();
  Tap("GiveUp");
  ASSERT_TRUE(RunUntil([&] { return level->gameScene->loseEnlessView->IsActive(); }));
  Run(1s);
  EXPECT_EQ(profile->GetCoin() - before, 37) << "the run pays what its counter showed";
  EXPECT_EQ(level->gameScene->loseEnlessView->txtCoinReward->text, "5") << "the results count the kills' coins";
}

TEST(EndlessLevelsTest, GoesThroughTheZonesWithNoRepeatAndThenStaysLate) {
  EndlessLevels levels;
  // The 19 zones take at most 4 + 18 x 5 = 94 levels, so 400 leave more than 300 to judge the late
  // stretch by.
  std::vector<int> dealt(400);
  std::ranges::generate(dealt, [&] { return levels.Next(); });
  auto at = dealt.begin();
  for (int zone = 0; zone < 19; ++zone) {
    // A zone is six levels in a row, so level / 6 names it: levels 6 to 11 are zone 1. The search
    // stops at the first level outside the current zone.
    auto end = std::find_if(at, dealt.end(), [zone](int level) { return level / 6 != zone; });
    EXPECT_THAT(end - at, zone == 0 ? testing::AnyOf(3, 4) : testing::AnyOf(4, 5)) << zone;
    // A set drops duplicates, so equal sizes mean that no level came twice within the zone.
    EXPECT_EQ(std::ssize(std::set(at, end)), end - at);
    at = end;
  }
  EXPECT_THAT(std::vector(at, dealt.end()), testing::Each(testing::AllOf(testing::Ge(70), testing::Le(119))));
}

}  // namespace
