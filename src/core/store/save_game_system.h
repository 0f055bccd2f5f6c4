#pragma once

#include "platform/engine.h"

/// The base of records that are saved whole, in a file of their own. Loading reads the fields listed with RECORD.
class SaveGame : public Record {
 public:
  /// Those fields, as content would give them.
  virtual Json ToJson() const = 0;
};

/// Files in the data folders. A name or path that would lead out of them is refused. A folder that cannot be written
/// is reported and the next one tried; a failed write keeps the old file.
namespace SaveGameSystem {

/// Empty for a name that is refused.
std::string GetSavePath(const std::string& name);
bool SaveGame(const ::SaveGame& record, const std::string& name);
/// None when there is no such file, or it holds no save.
Owned<::SaveGame> LoadGame(const std::string& name);
bool DoesSaveGameExist(const std::string& name);
bool DeleteSaveGame(const std::string& name);

/// The usable data folders, found once: on a desktop only the player's data folder, which is made when missing and
/// left out when it cannot be written.
const std::vector<std::string>& PersistentDataPaths();
/// The first of them.
std::optional<std::string> persistentDataPath();
/// The whole path of a file that exists, in the first folder that holds it.
std::optional<std::string> GetPersistentFile(const std::string& relativePath);
bool FileExists(const std::string& folder, const std::string& relativePath);
/// It exists, and a file can be made in it and removed again.
bool IsDirectoryWritable(const std::string& folder);
/// Over the file where it is, or else into the first folder that takes it.
bool SaveData(const std::string& relativePath, std::string_view bytes);
/// Into the first folder from `firstIndex` on that takes it.
bool SaveData(const std::string& relativePath, std::string_view bytes, int firstIndex);

/// Another list of folders, for tests.
void UsePersistentDataPaths(std::vector<std::string> folders);

}  // namespace SaveGameSystem
