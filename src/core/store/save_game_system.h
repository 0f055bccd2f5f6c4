#pragma once

#include "platform/engine.h"

/// The base of records that are saved whole, in a file of their own. Loading reads the fields listed with RECORD.
class SaveGame : public Record {
 public:
  /// Those fields, as content would give them.
  virtual Json ToJson() const = 0;
};

/// Files in the data folder. A name or path that would lead out of it is refused, and a failed write keeps the old
/// file.
namespace SaveGameSystem {

/// Empty for a name that is refused.
std::string GetSavePath(const std::string& name);
bool SaveGame(const ::SaveGame& record, const std::string& name);
/// None when there is no such file, or it holds no save.
Owned<::SaveGame> LoadGame(const std::string& name);
bool DoesSaveGameExist(const std::string& name);
bool DeleteSaveGame(const std::string& name);

bool SaveData(const std::string& relativePath, std::string_view bytes);
/// The whole path of a file that exists.
std::optional<std::string> GetPersistentFile(const std::string& relativePath);

}  // namespace SaveGameSystem
