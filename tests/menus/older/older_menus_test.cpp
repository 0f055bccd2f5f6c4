/*
 * Plays through the older menus as a player would. Each test opens a screen by name, taps or
 * presses back, and lets simulated time run before it looks at the texts on show, the scene's name
 * and the shared state in Context, GameUtils and DataManager. Values a test depends on are written
 * before Open, and TapAndWait or Run must come before the checks on what a tap led to.
 */
#include "core/root/context.h"
#include "data/data_manager.h"
#include "data/older/land_data.h"
#include "data/user_profile.h"
#include "level/views/older/end_game_menu.h"
#include "menus/older/land_map_scene.h"
#include "support/older_screens_test.h"

using OlderMenus = OlderScreensTest;

TEST_F(OlderMenus, TitleMenuAsksBeforeQuitting) {
  Open("ShowMainMenu");
  PressBack();
  Run(0.5s);
  EXPECT_TRUE(Shows("Do you want to leave?"));
  EXPECT_FALSE(Engine::QuitRequested());
  Tap("Yes");
  EXPECT_TRUE(RunUntil([] { return Engine::QuitRequested(); }));
}

TEST_F(OlderMenus, ZonesAddUpTheirSavesAndOnlyAnOpenOneLeadsOn) {
  for (const char* land : {"Land1", "Land3"}) {
    // Each of the two lands holds 3 + 1 = 4 stars and 1200 points, so the totals must read 8 and
    // 2400.
    LevelSaveGame save;
    save.StarDictionary = {{"a", 3}, {"b", 1}};
    save.ScoreDictionary = {{"a", 1200}};
    GameUtils::Save(save, land);
  }
  Open("ShowZones");
  EXPECT_THAT(Inspect::VisibleTexts(), testing::IsSupersetOf({"8", "2400"}));

  // Emptied so that only the tap on Zone0 can account for the land found at the end.
  Context::CurrentLand.clear();
  TapAndWait("Zone1");
  EXPECT_EQ(Scene::Name(), "OlderScreens");
  TapAndWait("Zone0");
  EXPECT_EQ(Scene::Name(), "Choose");
  EXPECT_EQ(Context::CurrentLand, "Lands/Land1");
}

TEST_F(OlderMenus, LandMapCountsLevelsFromItsZoneAndBackClosesTheShipPanelFirst) {
  Boot("OlderScreens");
  Wallet().SetLevelUnlocked(6, 0);
  Context::CurrentLand = "Lands/Land2";
  GameUtils::currentZone = 2;
  Open("ShowLandMap");
  Ref map = The<LandMapScene>();
  EXPECT_TRUE(Shows("0 / 15"));
  EXPECT_FALSE(map->Find("Node 2")->Get<Button>()->interactable);
  EXPECT_NEAR(map->current->LocalPosition().y, map->Find("Node 4")->LocalPosition().y, 15.1f);

  TapAndWait("Node 1");
  // Node 1 of zone 2 is level 6, so the zone's nodes count on from 5 and not from 0.
  EXPECT_EQ(GameUtils::currentLevel, 6);
  EXPECT_EQ(DataManager::Cache_ChooseTab, 1);
  PressBack();
  Run(0.1s);
  // Must be an assertion that stops the test, as map belongs to this scene and is read next.
  ASSERT_EQ(Scene::Name(), "OlderScreens");
  EXPECT_FALSE(map->SelectShipPanel->IsActive());
}

TEST_F(OlderMenus, DifficultyStepsBetweenItsEndsAndAStrayOneReadsAsEasy) {
  // Out of range on purpose: the first tap on Harder gives 1, so 7 was taken as 0.
  GameUtils::Difficult.Set(7);
  Open("ShowLandMap");
  EXPECT_FALSE(Inspect::PointToTap("Easier"));
  for (int expected : {1, 2}) {
    TapAndWait("Harder");
    EXPECT_EQ(GameUtils::Difficult.Get(), expected);
  }
  EXPECT_FALSE(Inspect::PointToTap("Harder"));
  TapAndWait("Easier");
  EXPECT_EQ(GameUtils::Difficult.Get(), 1);
}

TEST_F(OlderMenus, StarNodeGoesStraightIntoPlay) {
  Context::CurrentLand = "Lands/Land3";
  Open("ShowLandMap");
  Tap("Node 0");
  Run(3s);
  EXPECT_EQ(Scene::Name(), "MainGame");
}

TEST_F(OlderMenus, NumberedListStartsItsLevel) {
  Open("ShowLevelList");
  EXPECT_TRUE(Shows("Level 6"));
  TapAndWait("Level3");
  EXPECT_EQ(Scene::Name(), "Level");
  // Names count from one and currentLevel from zero, hence 2 for Level3.
  EXPECT_EQ(GameUtils::currentLevel, 2);
}

TEST_F(OlderMenus, TheWinMenuKeepsItsSampleWinInTheLandsSaveAndLeadsOnToTheOlderScreens) {
  Open("ShowWinMenu");
  Run(2.5s);
  Ref menu = The<WinMenu>();
  EXPECT_TRUE(menu->stars[1]->IsActive());
  EXPECT_FALSE(menu->stars[2]->IsActive());
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(Shows("12,500"));
  Owned<LevelSaveGame> save = GameUtils::Load("Lands/Land1");
  EXPECT_EQ(save->StarDictionary.At("1-1"), 2);
  EXPECT_EQ(save->ScoreDictionary.At("1-1"), 12500);
  EXPECT_TRUE(save->UnlockNextLevel);

  TapAndWait("Back");
  EXPECT_EQ(Scene::Name(), "ChooseLevel");
  // The menu holds time at scale 0, so leaving it has to set time going again.
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Scene::FindAll<LandMapScene>().size(), 1u);

  Open("ShowWinMenu");
  Run(2.5s);
  TapAndWait("Next");
  EXPECT_EQ(Scene::Name(), "MainGame");
  EXPECT_EQ(Context::CurrentLevel, "1-2");
  EXPECT_EQ(GameUtils::Load("Lands/Land1")->CurrentLevel, 1);
}
