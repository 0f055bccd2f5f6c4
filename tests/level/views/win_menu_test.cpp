/*
 * Wins the same level several times on one save and checks that best stars and best score survive
 * worse results, then leaves by the menu's buttons through a land of two levels.
 */
#include "core/root/context.h"
#include "level/views/older/end_game_menu.h"
#include "support/root_test.h"

using WinMenuTest = RootTest;

TEST_F(WinMenuTest, KeepsTheBestStarsAndScoreAndMovesOnThroughTheLand) {
  Content::Define("resources/Lands/Dunes", R"({"class": "LandData", "map": [{"levelName": "a"}, {"levelName": "b"}]})");
  for (const char* scene : {"scenes/MainGame", "scenes/ChooseZone"}) Content::Define(scene, "{}");
  Boot();
  Context::CurrentLand = "Lands/Dunes";
  Context::CurrentLevel = "a";
  auto win = [&](int stars, int score) {
    Ref menu = Spawn("templates/views/older/win_menu")->Get<WinMenu>();
    menu->Star = stars;
    menu->Score = score;
    Run(3s);
    EXPECT_EQ(menu->stars[2]->IsActive(), stars == 3);
  };
  // Game time must run at normal speed again once the menu is left.
  auto leaveBy = [&](std::string_view button) {
    Tap(button);
    Step(3);
    EXPECT_EQ(Time::Scale(), 1);
    return Scene::Name();
  };

  struct Case {
    int stars, score, bestStars, bestScore;
  };
  // The cases build on one another, so their order matters. Stars and score are kept apart: 3
  // stars with 700 leave the 800, and 950 with 1 star leaves the 3 stars.
  for (Case c : {Case{2, 800, 2, 800}, Case{3, 700, 3, 800}, Case{1, 950, 3, 950}}) {
    win(c.stars, c.score);
    Owned<LevelSaveGame> save = GameUtils::Load("Dunes");
    EXPECT_EQ(save->StarDictionary.At("a"), c.bestStars);
    EXPECT_EQ(save->ScoreDictionary.At("a"), c.bestScore);
    EXPECT_EQ(Context::CurrentMaxScore, c.bestScore);
    EXPECT_EQ(leaveBy("Restart"), "MainGame");
  }

  win(1, 10);
  EXPECT_EQ(leaveBy("Next"), "MainGame");
  EXPECT_EQ(Context::CurrentLevel, "b");
  // Level b is the land's last, so Next leads to the zone choice.
  win(1, 10);
  EXPECT_EQ(leaveBy("Next"), "ChooseZone");
  EXPECT_EQ(GameUtils::Load("Dunes")->CurrentLevel, 2);
}
