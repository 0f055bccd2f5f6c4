/*
 * Checks how strength factors, upgrade odds and endless levels are looked up, in shipped data, in
 * empty or hand-built objects, and through the static lookup before and after a level opens. The
 * first two tests need content alone and run on the plain engine fixture, while the last one opens
 * the Level scene to reach its database controllers.
 */
#include "level/flow/level_data.h"
#include "level/flow/db_controller.h"
#include "level/flow/in_level.h"

namespace {

using LevelTables = EngineTest;
using LevelFactors = InLevel;

TEST_F(LevelTables, StrengthByIndexTakesTheNearestEndAndNeutralValuesWithoutEntries) {
  Ref infor = Content::Load<LevelInfor>("data/level_infor");
  ASSERT_EQ(infor->enemyHealthFactors.size(), 120);
  EXPECT_EQ(infor->GetHealthFactor(-3), infor->enemyHealthFactors.front());
  EXPECT_EQ(infor->GetHealthFactor(999), infor->enemyHealthFactors.back());
  EXPECT_EQ(infor->GetShootPercent(999), infor->shootPercent.back());
  LevelInfor empty;
  EXPECT_THAT((std::vector{empty.GetHealthFactor(4), empty.GetbulletSpeed(4), empty.GetShootPercent(4)}),
              testing::ElementsAre(1, 0, 0));

  // A level's own lists do not clamp to the nearest end. With two health entries, index 1 gives 3,
  // but 2 and -1 both fall back to the neutral 1; bullet speed and shoot percent fall back to 0.
  LevelData data{.healthFactor = {2, 3}, .bulletSpeedFactor = {0.5f}};
  EXPECT_THAT((std::vector{data.GetHealthFactor(1), data.GetHealthFactor(2), data.GetHealthFactor(-1),
                           data.GetBulletSpeedFactor(0), data.GetBulletSpeedFactor(1), data.GetShootPercentFactor(0)}),
              testing::ElementsAre(3, 1, 1, 0.5f, 0, 0));
  EXPECT_EQ(data.GetUpgradeItem().ymax, 0);
}

TEST_F(LevelTables, EachEndlessDifficultyDrawsFromItsOwnStepAndTheFirstFromNone) {
  Ref endless = Content::Load<EndlessDatabase>("data/endless_database");
  const auto& last = endless->levelSteps.back().steps;
  EXPECT_EQ(endless->LevelEasy.LevelName, "1-1");
  // The level is drawn from a list, so one call proves little; twenty repeats make a draw from a
  // wrong list likely to show.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(endless->GetLevelByHardLevel(-2), -1);
    EXPECT_EQ(endless->GetLevelByHardLevel(0), -1);
    EXPECT_THAT(endless->levelSteps[1].steps, testing::Contains(endless->GetLevelByHardLevel(1)));
    EXPECT_THAT(last, testing::Contains(endless->GetLevelByHardLevel(99)));
  }
  EXPECT_EQ(EndlessDatabase().GetLevelByHardLevel(3), -1);
}

TEST_F(LevelFactors, UntilALevelOpensTheFactorsAreNeutralAndThenTheLevelsOwn) {
  const LevelData& before = PlayerPredict::GetLevelData(7);
  EXPECT_THAT((std::vector{before.GetHealthFactor(0), before.GetBulletSpeedFactor(0), before.GetShootPercentFactor(0)}),
              testing::ElementsAre(1, 0, 0));
  EXPECT_EQ(before.GetUpgradeItem().zpercent, 0);

  PlayEmptySky();
  const LevelFactor& shipped = DBController::Instance->levelFactor;
  // With a single entry the first and the last would be the same, and the clamp of index 99 below
  // would prove nothing.
  ASSERT_GE(shipped.levelFactor.size(), 2);
  EXPECT_EQ(PlayerPredict::GetLevelData(0).GetUpgradeItem().xmin, shipped.levelFactor[0].upgradeItem.xmin);
  EXPECT_EQ(PlayerPredict::GetLevelData(99).GetUpgradeItem().xmin, shipped.levelFactor.back().upgradeItem.xmin);
  EXPECT_EQ(LevelDatabaseManager::Instance->levels.size(), 3);
}

}  // namespace
