/*
 * Registers the campaign and endless tables as assets and, when the campaign is validated,
 * requires at least one level and an existing resource for each.
 */
#include "level/flow/level_database.h"

FIELDS(Level, zoneIndex, LevelName, backgroundID, enemies);
ASSET(LevelDatabase, Asset, listLevel);
ASSET(EndlessDatabase, Asset, itemRules);

void LevelDatabase::Validate(Validator& validator) const {
  validator.Require(!listLevel.empty(), "there is no level");
  // In play a missing level would count as won.
  for (const Level& level : listLevel) {
    validator.Require(Content::Exists("resources/" + level.ResourcePath()), "there is no " + level.ResourcePath());
  }
}
