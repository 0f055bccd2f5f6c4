/*
 * Turns a land's progress into JSON and loads or stores it in a slot derived from the land's path,
 * creating a fresh save when none can be used.
 */
#include "data/older/land_data.h"

FIELDS(MapPosition, position, levelName);
ASSET(LandData, Asset, map, nodeButtonPrefab, decorPrefab);
RECORD(LevelSaveGame, SaveGame, CurrentLevel, StarDictionary, ScoreDictionary, UnlockNextLevel);

namespace {

Json MapToJson(const OrderedMap<std::string, int>& values) {
  Json json = Json::NewMap();
  for (const auto& [level, value] : values) json.Edit(level) = value;
  return json;
}

// "Lands/Map_2" gives "Map_2". Without a slash, rfind returns npos, adding 1 wraps it to 0, and
// the whole name is kept.
std::string SlotOf(const std::string& saveName) { return saveName.substr(saveName.rfind('/') + 1); }

}  // namespace

Json LevelSaveGame::ToJson() const {
  Json json;
  json.Edit("CurrentLevel") = CurrentLevel;
  json.Edit("StarDictionary") = MapToJson(StarDictionary);
  json.Edit("ScoreDictionary") = MapToJson(ScoreDictionary);
  json.Edit("UnlockNextLevel") = UnlockNextLevel;
  return json;
}

Owned<LevelSaveGame> GameUtils::CreateNewSave(const std::string& saveName) {
  auto save = std::make_shared<LevelSaveGame>();
  Save(*save, saveName);
  return save;
}

Owned<LevelSaveGame> GameUtils::Load(const std::string& saveName) {
  Owned<SaveGame> loaded = SaveGameSystem::LoadGame(SlotOf(saveName));
  // The cast gives null for a save of another type too, so that case also ends in a new save
  // written to the same slot.
  auto* save = dynamic_cast<LevelSaveGame*>(loaded.Pointer());
  return save ? std::make_shared<LevelSaveGame>(*save) : CreateNewSave(saveName);
}

bool GameUtils::Save(const LevelSaveGame& save, const std::string& saveName) {
  return SaveGameSystem::SaveGame(save, SlotOf(saveName));
}
