// The older land maps, and their saves.
#pragma once

#include "core/store/save_game_system.h"

struct MapPosition {
  Vec2 position{0};
  std::string levelName;
};

class LandData : public Asset {
 public:
  std::vector<MapPosition> map;               // in the order played
  std::string nodeButtonPrefab, decorPrefab;  // resource paths
};

class LevelSaveGame : public SaveGame {
 public:
  int CurrentLevel = 0;                                          // the highest index reached
  OrderedMap<std::string, int> StarDictionary, ScoreDictionary;  // the best, by level name
  bool UnlockNextLevel = false;

  Json ToJson() const override;
};

/// A land's save goes by the last piece of the land's path.
namespace GameUtils {

Owned<LevelSaveGame> CreateNewSave(const std::string& saveName);
/// A new one when there is none.
Owned<LevelSaveGame> Load(const std::string& saveName);
bool Save(const LevelSaveGame& save, const std::string& saveName);

}  // namespace GameUtils
