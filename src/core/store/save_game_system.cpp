/*
 * Saves and finds files by a path relative to a short list of data folders, which is worked out at
 * first use and then kept. A record becomes JSON, goes back over the file that already holds it or
 * else into the first folder that accepts it, and is written by ReplaceFile. Loading, the
 * existence test and deletion share one lookup that goes through the folders in list order, so an
 * earlier copy hides a later one. Names are checked before they are joined to a folder, and the
 * saving code removes an older copy that would hide the new one.
 */
#include "core/store/save_game_system.h"

#include <cstring>
#include <filesystem>
#include <random>

#include "platform/base/files.h"

RECORD(SaveGame, Record);

namespace fs = std::filesystem;

namespace {

constexpr uintmax_t kMostSaveBytes = 1 << 20;  // a save is a few hundred bytes; anything near this is not one

// Unset means not looked for yet; an empty list means that no folder was usable, and is not looked
// for again.
std::optional<std::vector<std::string>> _persistentDataPaths;

// An empty piece refuses a leading, doubled or trailing slash, so "a/b" passes while "/a", "a//b"
// and "../a" do not. A zero byte is refused because C calls such as fopen would end the path
// there.
bool StaysInside(const std::string& path) {
  auto leaves = [](const std::string& piece) { return piece.empty() || piece == ".."; };
  return path.find('\0') == path.npos && std::ranges::none_of(Split(path, '/'), leaves);
}

std::string FileOf(const std::string& name) { return name + ".sav"; }
std::string Combine(const std::string& folder, const std::string& relativePath) { return folder + "/" + relativePath; }

/// Makes the folder when its parent is there, and gives it when it can be written.
std::optional<std::string> UsableFolder(const std::string& folder) {
  std::error_code error;
  // Only the last level is ever made here: when the parent is missing too, the folder is given up.
  if (!fs::is_directory(fs::path(folder).parent_path(), error)) return std::nullopt;
  if (!fs::exists(folder, error)) {
    Log::Info("creating directory: {}", folder);
    fs::create_directory(folder, error);
  }
  // Holds a failure of either the existence test or the creation.
  if (error) {
    Log::Warning("{}: {}", folder, error.message());
    return std::nullopt;
  }
  if (SaveGameSystem::IsDirectoryWritable(folder)) return folder;
  Log::Warning("persistent data path not writable: {}", folder);
  return std::nullopt;
}

/// Makes the file's folder when it is missing.
void MakeFolderOf(const std::string& path) {
  // The error is dropped on purpose of the flow: Write goes by the result of ReplaceFile.
  std::error_code error;
  fs::path folder = fs::path(path).parent_path();
  if (fs::exists(folder, error)) return;
  Log::Info("creating directory: {}", folder.string());
  fs::create_directories(folder, error);
}

bool Write(const std::string& path, std::string_view bytes) {
  MakeFolderOf(path);
  if (ReplaceFile(path, bytes)) return true;
  Log::Warning("couldn't save data to: {}: {}", path, std::strerror(errno));
  return false;
}

}  // namespace

const std::vector<std::string>& SaveGameSystem::PersistentDataPaths() {
  if (!_persistentDataPaths) {
    // A phone has an internal and an external folder besides; a desktop has the one.
    _persistentDataPaths.emplace();
    if (std::optional folder = UsableFolder(Store::Folder())) _persistentDataPaths->push_back(*folder);
  }
  return *_persistentDataPaths;
}

// The folders are taken as given, without the probe that UsableFolder makes, and their order is
// the order of lookup.
void SaveGameSystem::UsePersistentDataPaths(std::vector<std::string> folders) {
  _persistentDataPaths = std::move(folders);
}

std::optional<std::string> SaveGameSystem::persistentDataPath() {
  const auto& folders = PersistentDataPaths();
  return folders.empty() ? std::nullopt : std::optional(folders.front());
}

// The path is put together, not looked up: the file need not exist, and LoadGame may find it in
// another folder of the list.
std::string SaveGameSystem::GetSavePath(const std::string& name) {
  if (!StaysInside(name)) return "";
  std::string folder = !Store::Folder().empty() ? Store::Folder() : persistentDataPath().value_or("");
  return Combine(folder, FileOf(name));
}

bool SaveGameSystem::SaveGame(const ::SaveGame& record, const std::string& name) {
  Json json = record.ToJson();
  // LoadGame knows only the base type, so the class name travels with the fields.
  json.Edit("class") = record.ClassName();
  return SaveData(FileOf(name), json.ToString());
}

Owned<SaveGame> SaveGameSystem::LoadGame(const std::string& name) {
  Owned<::SaveGame> record;
  std::optional<std::string> path = StaysInside(name) ? GetPersistentFile(FileOf(name)) : std::nullopt;
  if (!path) return record;
  std::optional<std::string> content = ReadPlainFile(*path, kMostSaveBytes);
  if (!content) return record;
  ReadJson(record, Json::Parse(*content).value_or(Json()));
  return record;
}

bool SaveGameSystem::DoesSaveGameExist(const std::string& name) {
  return StaysInside(name) && GetPersistentFile(FileOf(name)).has_value();
}

bool SaveGameSystem::DeleteSaveGame(const std::string& name) {
  if (!StaysInside(name)) return false;
  std::error_code error;
  // The same name may lie in several folders, and removing the first copy would uncover the next.
  // A failed removal returns at once, or the loop would find that file forever. No file at all
  // counts as success.
  for (std::optional path = GetPersistentFile(FileOf(name)); path; path = GetPersistentFile(FileOf(name))) {
    if (!fs::remove(*path, error)) return false;
  }
  return true;
}

std::optional<std::string> SaveGameSystem::GetPersistentFile(const std::string& relativePath) {
  // An empty path would join to the folder itself, which exists, and so would pass for a file.
  if (relativePath.empty() || !StaysInside(relativePath)) return std::nullopt;
  for (const std::string& folder : PersistentDataPaths()) {
    if (FileExists(folder, relativePath)) return Combine(folder, relativePath);
  }
  return std::nullopt;
}

bool SaveGameSystem::FileExists(const std::string& folder, const std::string& relativePath) {
  std::error_code error;
  return fs::is_directory(folder, error) && fs::exists(Combine(folder, relativePath), error);
}

bool SaveGameSystem::IsDirectoryWritable(const std::string& folder) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) return false;
  // The factor repeats the 32 random bits in both halves: 0x12345678 gives 1234567812345678. Mode
  // "wx" fails on a name that is taken, so the probe cannot empty an existing file.
  std::string probe = Combine(folder, fmt::format(".probe-{:016x}", std::random_device()() * 0x100000001ull));
  FILE* file = std::fopen(probe.c_str(), "wx");
  if (!file) return false;
  std::fclose(file);
  return fs::remove(probe, error);
}

bool SaveGameSystem::SaveData(const std::string& relativePath, std::string_view bytes) {
  if (!StaysInside(relativePath)) return false;
  if (std::optional existing = GetPersistentFile(relativePath); existing && Write(*existing, bytes)) return true;
  return SaveData(relativePath, bytes, 0);
}

bool SaveGameSystem::SaveData(const std::string& relativePath, std::string_view bytes, int firstIndex) {
  if (!StaysInside(relativePath)) return false;
  const auto& folders = PersistentDataPaths();
  // Looked up before writing, since afterwards the lookup could return the new file. With folders
  // A and B, an old copy in A and `firstIndex` 1, the new file goes to B, and A's copy would still
  // be found first.
  std::optional<std::string> older = GetPersistentFile(relativePath);
  for (size_t index = std::max(0, firstIndex); index < folders.size(); ++index) {
    std::string path = Combine(folders[index], relativePath);
    if (!Write(path, bytes)) continue;
    // The old copy goes only once the new one is safe, so that it does not hide it.
    std::error_code error;
    // When both paths are the same, removing the old one would delete what was just written.
    if (older && *older != path) fs::remove(*older, error);
    return true;
  }
  Log::Warning("couldn't save data to any persistent data path");
  return false;
}
