/*
 * Picks endless levels by difficulty and checks the level tables of both modes.
 */
#include "data/level_database.h"

FIELDS(Level, zoneIndex, LevelName, backgroundID, enemies);
ASSET(LevelDatabase, Asset, listLevel);
FIELDS(EndlessStep, steps);
ASSET(EndlessDatabase, Asset, LevelEasy, levelSteps, itemRules);

void LevelDatabase::Validate(Validator& validator) const {
  validator.Require(!listLevel.empty(), "there is no level");
  // In play a missing level would count as won.
  for (const Level& level : listLevel) {
    validator.Require(Content::Exists("resources/" + level.ResourcePath()), "there is no " + level.ResourcePath());
  }
}

int EndlessDatabase::GetLevelByHardLevel(int hardLevel) const {
  // With four steps, a difficulty of 9 is clamped to 3 and draws from the last one; an empty table
  // gives -1.
  int step = std::min(hardLevel, static_cast<int>(levelSteps.size()) - 1);
  return step <= 0 ? -1 : levelSteps[step].getRandomValue();
}

void EndlessDatabase::Validate(Validator& validator) const {
  // Step 0 may stay empty, since GetLevelByHardLevel answers -1 for it without drawing.
  for (size_t step = 1; step < levelSteps.size(); ++step) {
    validator.Require(!levelSteps[step].steps.empty(), fmt::format("endless step {} has no level", step));
  }
}
