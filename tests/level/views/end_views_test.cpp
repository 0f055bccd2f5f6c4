/*
 * Plays levels to a win or a defeat and compares what the end view shows with what the profile
 * holds afterwards. The fixture starts a level with an empty sky, so a test can set score, waves
 * or coins by hand and then end the level directly. Payouts are measured between two readings of
 * the profile, or as totals where it starts without coins. The waits in between give a view time
 * to open and pay, so shortening them can change a reading.
 */
#include "data/data_contants.h"
#include "data/level_rewards.h"
#include "level/backdrop/festive_props.h"
#include "level/flow/in_level.h"
#include "level/pickups/drop_chest_in_game_controller.h"
#include "level/views/ui_lose_view.h"
#include "level/views/ui_victory_view.h"
#include "menus/map/pre_level/panel_endless_mode.h"
#include "support/reward_cells.h"

using testing::ElementsAre;

class EndViews : public InLevel {
 protected:
  static DataContants& Tables() { return *GameController::instance->dataContants; }
  Ref<UIVictoryView> Victory() const { return level->gameScene->victoryView; }
  int Crystals() const { return profile->GetValueItem(ItemType::Diamod); }

  // Each call starts a new level on the same profile, so a test can win twice in a row and see
  // what a replay pays. Score and bonus coins have to be set between the start and the win. A
  // failed assertion here leaves this helper, not the test that called it.
  void Win(GameMode mode = GameMode::MISSION, int index = 2, int score = 0) {
    PlayEmptySky(mode, index);
    level->gameScene->score = score;
    level->bonusCoin = 50;
    level->WinGameHandle();
    Run(2.5s);
    ASSERT_TRUE(Victory()->IsShow());
  }

  // The ad runs for a while before its close button is tapped, and the payout is read after a
  // further 1.5 seconds.
  void WatchVideo(std::string_view button) {
    Tap(button);
    Run(9s);
    Tap("CloseAd");
    Run(1.5s);
  }
};

TEST_F(EndViews, OnlyAFirstClearPaysTheTableAndOnlyABetterScoreIsKept) {
  Tables().dataLevels->listDataLevel[2].reward[ModePlay::Easy] = {
      .gold = 3000, .crystal = 5, .rewardCard = {{TypePlane::Ship, 3, 10}, {TypePlane::ShipAll, 0, 2}}};
  int crystals = Crystals();
  Win(GameMode::MISSION, 2, 1200);
  // This level's coins are read before the second win starts another level. The sum below holds
  // because the profile starts without coins.
  int collected = level->coin, coins = profile->GetCoin();
  EXPECT_EQ(coins, 3000 + collected);
  // Table and collected coins share one cell, followed by 5 crystals, 10 cards of ship 3 and 2
  // cards for ShipAll.
  EXPECT_THAT(CellsOf(Victory()), ElementsAre(StringHelper::StringPretty(coins), "5", "10", "2"));
  EXPECT_TRUE(Shows("NewBest"));
  EXPECT_FALSE(Shows("Tick"));

  Win(GameMode::MISSION, 2, 900);
  // The replay pays the 50 bonus coins that Win sets and nothing from the table, so crystals and
  // cards stand where the first clear left them.
  EXPECT_EQ(profile->GetCoin(), coins + 50);
  EXPECT_EQ(Crystals(), crystals + 5);
  EXPECT_EQ(profile->GetCardShip(3), 10);
  EXPECT_EQ(profile->GetValueItem(ItemType::CardShip_All), 2);
  EXPECT_TRUE(Shows("Tick"));
  EXPECT_FALSE(Shows("NewBest"));
  EXPECT_EQ(Victory()->bestScoreTxt->text, "Best 1,200");
}

TEST_F(EndViews, TheVictorysFireworksIdleThriceBurstAndRestInRealTime) {
  Win();
  std::vector fireworks = Scene::FindAll<FireWork>();
  ASSERT_EQ(fireworks.size(), 2u);
  Time::SetScale(0);  // like the rest of the view, they go on while the game stands still
  Ref<Skeleton> skeleton = fireworks[0]->skeletonAnimation;
  auto resting = [&] { return !skeleton->IsEnabled(); };
  // Starting from a rest lets the recording below cover one whole round.
  ASSERT_TRUE(RunUntil(resting));

  std::vector<std::string> played;
  Ref probe = Make("{}");
  skeleton->onComplete.Add({probe, [&](Ref<TrackEntry> entry) { played.push_back(entry->name); }});
  // Brackets the rest: it still lasts after 4.8 seconds and ends at most 0.4 later, so it takes
  // about five seconds.
  Run(4.8s);
  EXPECT_TRUE(resting());
  ASSERT_TRUE(RunUntil([&] { return !resting(); }, 0.4s));
  EXPECT_EQ(skeleton->Current(0)->name, "idle");
  ASSERT_TRUE(RunUntil(resting));
  EXPECT_THAT(played, ElementsAre("idle", "idle", "idle", "action"));

  // Put away while it rests, it comes back idling.
  fireworks[0]->SetActive(false);
  // Checked while the firework is still inactive: putting it away is what resets it, not showing
  // it again.
  EXPECT_TRUE(skeleton->IsEnabled());
  EXPECT_EQ(skeleton->Current(0)->name, "idle");
}

TEST_F(EndViews, BossModePaysTheEntryThatItShows) {
  Tables().dataLevelModeBoss->listLevelBoss[0].lstTreasureKey = {
      {.treasureKey = 1}, {.treasureKey = 2}, {.treasureKey = 3}};
  std::set<int> drawn;
  for (int win = 0; win < 6; ++win) {
    int before = profile->GetValueItem(ItemType::TreasureKey);
    Win(GameMode::BOSS_MODE, 0);
    // The insert returns the value's place whether it is new or already there, so a repeated draw
    // still yields this win's count.
    int keys = *drawn.insert(profile->GetValueItem(ItemType::TreasureKey) - before).first;
    EXPECT_EQ(CellsOf(Victory()).back(), std::to_string(keys));
  }
  // A view that took the same entry for each win would pass the loop but fail here.
  EXPECT_GT(drawn.size(), 1);
  EXPECT_FALSE(Shows("Bonus"));
}

TEST_F(EndViews, TheBonusVideoPaysOnceAndIsPacedAndCapped) {
  Step(3);  // the tuning that the root's start fetches, which this test then changes
  GameController::instance->configBonusCoinEndGame->config_time = {600, 2};
  auto offeredAfter = [&](double minutes) {
    Clock::Advance(TimeSpan::FromMinutes(minutes));
    Win();
    return Shows("Bonus");
  };
  ASSERT_TRUE(offeredAfter(0));
  // Read after the win has paid, so the difference below is the video's alone. Row 2 matches the
  // level index that Win uses by default.
  int coins = profile->GetCoin();
  WatchVideo("BonusVideo");
  EXPECT_EQ(profile->GetCoin() - coins, Victory()->coinBonusEndGameData->coinBonusEndGames[2].CoinE);
  EXPECT_FALSE(Victory()->bonusCoinWatchVideoBtn->interactable);

  // 600 seconds are ten minutes: five are too few, and the next five complete them. The second
  // video reaches the limit of 2, so 20 more minutes do not help, while a further 24 hours bring
  // the offer back.
  EXPECT_FALSE(offeredAfter(5));
  ASSERT_TRUE(offeredAfter(5));
  WatchVideo("BonusVideo");
  EXPECT_FALSE(offeredAfter(20));
  EXPECT_TRUE(offeredAfter(24 * 60));
}

TEST_F(EndViews, AVideoChestTurnsIntoCrystalsAndCoins) {
  PlayEmptySky();
  // The chest has to be counted between the start and the win, so Win, which does both in one go,
  // does not fit here.
  level->dropChestInGameController->numEated_ChestVideo = 1;
  level->WinGameHandle();
  Run(2s);
  int coins = profile->GetCoin(), crystals = Crystals();
  WatchVideo("OpenChest");
  // From here on both variables hold what the chest paid, not the balance.
  coins = profile->GetCoin() - coins;
  crystals = Crystals() - crystals;

  EXPECT_TRUE(coins >= 1500 && coins <= 5000 && crystals >= 6 && crystals <= 12);
  EXPECT_EQ(CellsOf(Victory())[0], StringHelper::StringPretty(coins));
  EXPECT_EQ(CellsOf(Victory())[1], std::to_string(crystals));
  EXPECT_FALSE(Shows("OpenChest"));
}

TEST_F(EndViews, DefeatShowsHowFarThePlayerGotAndPaysTheCoinsPickedUpInAMission) {
  struct Case {
    GameMode mode;
    int waves;
    std::string percent;
    float fill;
  };
  // 3 of 12 waves make 25%, and a level of 0 waves must give 0% instead of dividing by zero. In
  // boss mode the damage counts: 1 - 0.375 is 62.5%, which the text shows in full while the fill
  // is 0.62.
  for (Case c : {Case{GameMode::MISSION, 12, " 25%", 0.25f}, Case{GameMode::MISSION, 0, " 0%", 0},
                 Case{GameMode::BOSS_MODE, 1, " 62.5%", 0.62f}}) {
    PlayEmptySky(c.mode, 0);
    level->totalWaveInLevel = c.waves;
    level->numWaveDone = 3;
    level->gameScene->percentHealthBoss = 0.375f;
    level->bonusCoin = 20.4f;
    int before = profile->GetCoin();
    level->LoseGame();
    Run(2s);

    Ref defeat = level->gameScene->loseView;
    EXPECT_THAT(defeat->processTxt->text, testing::HasSubstr(c.percent));
    EXPECT_FLOAT_EQ(defeat->progressLevelImg->fill, c.fill);
    EXPECT_EQ(Shows("Payout"), c.mode == GameMode::MISSION);
    EXPECT_TRUE(Shows("Padlock"));
    EXPECT_THAT(CellsOf(defeat), testing::IsEmpty());
    int paid = c.mode == GameMode::MISSION ? 20 : 0;
    EXPECT_EQ(profile->GetCoin(), before + paid);
    if (paid) EXPECT_EQ(defeat->valueRewardTxt->text, "20") << "what the HUD counted, not 0";
  }
}

// The ship that rides the bar flies ahead of its fill, so that a small share of damage still shows.
TEST_F(EndViews, TheDefeatBarsShipLeavesEvenASmallFillInSight) {
  PlayEmptySky(GameMode::BOSS_MODE, 0);
  level->gameScene->percentHealthBoss = 1 - 0.0816f;
  level->LoseGame();
  Run(2s);
  Ref defeat = level->gameScene->loseView;
  ASSERT_FLOAT_EQ(defeat->progressLevelImg->fill, 0.08f);
  Ref fill = defeat->progressLevelImg;
  // The bar's left edge plus the filled part of its width. A bar 100 wide around 0 with a fill of
  // 0.08 would end at -50 + 8 = -42, and the ship's tail would have to lie from -44 to just under
  // -34.
  float fillEnd = fill->Parent()->LocalPosition().x - fill->Size().x / 2 + fill->fill * fill->Size().x;
  float shipTail = defeat->planeImg->LocalPosition().x - defeat->planeImg->Size().x / 2;
  EXPECT_GE(shipTail, fillEnd - 2);
  EXPECT_LT(shipTail, fillEnd + 8) << "and it rides right at its end";
}

TEST_F(EndViews, AnEndlessRunPaysItsKillsAndTheMilestonesReachedAtItsOwnDifficulty) {
  GameUtils::DifficultyEndless = 1;
  PlayEmptySky(GameMode::ENDLESS);
  Ref results = level->gameScene->loseEnlessView;
  auto& rewards = results->dataRewardEndless->rewards;
  // The middle number of each three belongs to difficulty 1. It lies one above the amount before
  // it, which pins the payout to 100 coins and 4 cards; the 9000 and 90 beside it would show up if
  // another difficulty were read.
  rewards[0] = {ItemType::Coin, 100, {9000, 101, 9000}};
  rewards[1] = {ItemType::RandomShipCard, 4, {90, 5, 90}};
  rewards[2] = {ItemType::RandomShipCard, 7, {90, 8, 90}};
  int crystals = Crystals();
  level->gameScene->ActiveLoseGameEndless(3725, 642, 60);
  Run(2s);

  int cards = 0;
  // The cards go to a ship drawn at random, so they are summed over the whole roster.
  for (Ref ship : Tables().dataShips->itemDatas) cards += profile->GetCardShip(ship->ID);
  EXPECT_EQ(cards, 4);
  // The milestone not reached is the start page's card, not a ship that nobody drew.
  Ref<RewardLevelElement> missed = results->rewardItems[2];
  EXPECT_EQ(missed->iconReward_Img->sprite, Tables().GetSpriteItem(ItemType::RandomShipCard));
  EXPECT_TRUE(missed->unReceived->IsActive());
  // 642 coins from the run and 100 from the first milestone.
  EXPECT_EQ(profile->GetCoin(), 742);
  EXPECT_EQ(Crystals(), crystals);
  EXPECT_THAT(CellsOf(results), ElementsAre("100", "4"));
  // 3725 seconds are 3600 + 2 * 60 + 5.
  EXPECT_EQ(results->txtTime->text, "01:02:05");
  EXPECT_EQ(results->txtCoinReward->text, "642");

  PressBack();
  EXPECT_TRUE(RunUntil([] { return Scene::Name() != "Level"; }));
}

TEST_F(EndViews, TheEndlessEntryShowsTheChosenDifficultysRangesAndTheFreeRunsLeft) {
  GameUtils::PLAY_ENDLESS.Set(1);
  GameUtils::gameMode = GameMode::ENDLESS;
  Scene::Load("Choose");
  Step(4);
  Ref panel = Scene::Find<PanelEndlessMode>();
  Run(0.5s);
  // One run used leaves two free, so the third use below turns the free button into the paid one.
  EXPECT_EQ(panel->txtPlay->text, "PLAY (2)");
  EXPECT_EQ(CellsOf(panel)[0], "500-1,000");
  Tap("Hard");
  Run(0.5s);
  EXPECT_EQ(GameUtils::DifficultyEndless, 2);
  EXPECT_EQ(CellsOf(panel)[0], "500-2,000");

  GameUtils::PLAY_ENDLESS.Set(3);
  // The count changed while the panel was open, so its buttons have to be set up again.
  panel->InitBtnStartPlay();
  EXPECT_TRUE(Shows("StartPaid") && !Shows("StartFree"));
}
