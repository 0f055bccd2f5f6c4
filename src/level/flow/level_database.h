#pragma once

#include "platform/engine.h"

struct Level {
  int zoneIndex = 1;
  std::string LevelName;  // "1-1" is resources/Ostrel/Levels_Test/Level_1-1
  int backgroundID = 0;
  std::vector<Ref<Sprite>> enemies;  // the kinds met most in it, most met first, for the box before it

  std::string ResourcePath() const { return "Ostrel/Levels_Test/Level_" + LevelName; }
};

inline std::string BossModeLevelPath(int index) { return fmt::format("Ostrel/Level_Boss/Boss_{}", index + 1); }

/// The campaign, in the order played.
class LevelDatabase : public Asset {
 public:
  std::vector<Level> listLevel;

 private:
  void Validate(Validator& validator) const override;
};

class EndlessDatabase : public Asset {
 public:
  std::vector<int> itemRules;  // what the pickups follow in endless mode
};
