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

/// Level indices of one endless difficulty.
struct EndlessStep {
  std::vector<int> steps;

  /// Any one of them.
  int getRandomValue() const { return Random::Pick(steps); }
};

class EndlessDatabase : public Asset {
 public:
  Level LevelEasy;
  std::vector<EndlessStep> levelSteps;  // by endless difficulty
  std::vector<int> itemRules;           // what the pickups follow in endless mode

  /// A level index of that difficulty, which is clamped into the steps; -1 for the first.
  int GetLevelByHardLevel(int hardLevel) const;

 private:
  void Validate(Validator& validator) const override;
};
