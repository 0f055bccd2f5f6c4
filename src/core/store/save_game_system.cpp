#include "core/store/save_game_system.h"

#include "platform/base/files.h"

RECORD(SaveGame, Record);

namespace {

bool StaysInside(const std::string& path) {
  auto leaves = [](const std::string& piece) { return piece.empty() || piece == ".."; };
  return path.find('\0') == path.npos && std::ranges::none_of(Split(path, '/'), leaves);
}

std::string FileOf(const std::string& name) { return name + ".sav"; }

}  // namespace

std::string SaveGameSystem::GetSavePath(const std::string& name) {
  return StaysInside(name) ? DataFiles::PathOf(FileOf(name)) : "";
}

bool SaveGameSystem::SaveGame(const ::SaveGame& record, const std::string& name) {
  Json json = record.ToJson();
  json.Edit("class") = record.ClassName();
  return SaveData(FileOf(name), json.ToString());
}

Owned<SaveGame> SaveGameSystem::LoadGame(const std::string& name) {
  Owned<::SaveGame> record;
  if (StaysInside(name)) ReadJson(record, Json::Parse(DataFiles::Read(FileOf(name)).value_or("")).value_or(Json()));
  return record;
}

bool SaveGameSystem::DoesSaveGameExist(const std::string& name) { return GetPersistentFile(FileOf(name)).has_value(); }

bool SaveGameSystem::DeleteSaveGame(const std::string& name) {
  return StaysInside(name) && DataFiles::Delete(FileOf(name));
}

bool SaveGameSystem::SaveData(const std::string& path, std::string_view bytes) {
  return StaysInside(path) && DataFiles::Write(path, bytes);
}

std::optional<std::string> SaveGameSystem::GetPersistentFile(const std::string& path) {
  return StaysInside(path) && DataFiles::Exists(path) ? std::optional(DataFiles::PathOf(path)) : std::nullopt;
}
