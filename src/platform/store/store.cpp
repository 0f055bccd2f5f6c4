#include "platform/store/store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cfloat>
#include <filesystem>
#include <set>
#include <variant>

#include "platform/base/files.h"
#include "platform/core.h"

namespace fs = std::filesystem;

namespace {

using Value = std::variant<int, float, std::string>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

std::string folder, logFile;
int lockFile = -1;
sqlite3* database = nullptr;
std::map<std::string, Value, std::less<>> values;
std::set<std::string> unsaved;
bool changed = false;  // since the last attempt to commit
bool warned = false;
Store::Trouble trouble;
Store::Repair repair;

// The log of commits is copied into the file this often, and cut back to this size after: so that it stays small, and
// a full disk that has some room again finds it taken by the file, not by a log that only grows.
constexpr int kCheckpointPages = 64;
constexpr uintmax_t kLogBytesKept = 1 << 20;
constexpr uintmax_t kMostLogBytes = 4 << 20;  // beyond it, commits wait until the log can be copied into the file

// The words of `Store::Repair::Kind` in the note of a repair that the player has not read yet.
constexpr std::string_view kRepairNames[] = {"", "from spare", "fresh", "no spare"};

void WarnOnce(std::string_view why) {
  if (!std::exchange(warned, true)) Log::Warning("progress cannot be saved in {}: {}", folder, why);
}

bool Execute(const char* sql) { return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

Statement Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  return {statement, &sqlite3_finalize};
}

void Bind(const Statement& statement, int index, const Value& value) {
  if (auto* number = std::get_if<int>(&value)) sqlite3_bind_int(statement.get(), index, *number);
  if (auto* number = std::get_if<float>(&value)) sqlite3_bind_double(statement.get(), index, *number);
  if (auto* text = std::get_if<std::string>(&value)) {
    sqlite3_bind_text64(statement.get(), index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
}

std::string TextColumn(sqlite3_stmt* row, int column) {
  auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

void Disconnect() { sqlite3_close(std::exchange(database, nullptr)); }

enum class Found { Store, NoTable, Damage, NoAccess };

Found Load(const std::string& file) {
  values.clear();
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI;
  if (sqlite3_open_v2(file.c_str(), &database, flags, nullptr) != SQLITE_OK) return Found::NoAccess;
  // The folder is locked anyway, and this way the log needs no shared-memory file, which a full disk would refuse.
  Execute("PRAGMA locking_mode=EXCLUSIVE");
  auto failure = [] {
    int code = sqlite3_errcode(database);
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR ? Found::Damage : Found::NoAccess;
  };
  Statement check = Prepare("PRAGMA integrity_check");
  if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return failure();
  if (TextColumn(check.get(), 0) != "ok") return Found::Damage;

  Statement rows = Prepare("SELECT key, value FROM store");
  if (!rows) return Prepare("SELECT * FROM store") ? Found::Damage : Found::NoTable;
  int result;
  while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
    std::string key = TextColumn(rows.get(), 0);
    int type = sqlite3_column_type(rows.get(), 1);
    double number = sqlite3_column_double(rows.get(), 1);
    if (type == SQLITE_INTEGER && number >= INT32_MIN && number <= INT32_MAX) values[key] = static_cast<int>(number);
    if (type == SQLITE_FLOAT && std::abs(number) <= FLT_MAX) values[key] = static_cast<float>(number);
    if (type == SQLITE_TEXT) values[key] = TextColumn(rows.get(), 1);
  }
  return result == SQLITE_DONE ? Found::Store : failure();
}

/// The name under which a file opens with no lock and no log, neither of which a read-only disk allows.
std::string Immutable(const std::string& file) {
  return "file:" + ReplaceAll(ReplaceAll(ReplaceAll(file, "%", "%25"), "?", "%3f"), "#", "%23") + "?immutable=1";
}

/// A copy of the file and its log in a folder of its own, so that the commits that the log still holds are read even
/// where the file's own folder cannot be written.
Found LoadCopy(const std::string& file) {
  std::error_code error;
  std::string copy = (fs::temp_directory_path(error) / "drevalon-store-XXXXXX").string();
  if (error || !mkdtemp(copy.data())) return Found::NoAccess;
  Found found = Found::NoAccess;
  if (fs::copy_file(file, copy + "/store.db", error)) {
    if (fs::exists(file + "-wal", error)) fs::copy_file(file + "-wal", copy + "/store.db-wal", error);
    if (!error) found = Load(copy + "/store.db");
  }
  Disconnect();
  fs::remove_all(copy, error);
  return found;
}

/// Reads what it can, changing nothing: the file with its log, else the file alone, else the spare copy.
bool ReadWithoutWriting(const std::string& file, const std::string& spare) {
  for (const std::string& each : {file, spare}) {
    std::error_code error;
    if (!fs::is_regular_file(each, error) || !IsPlainOrMissing(each + "-wal")) continue;
    if (LoadCopy(each) == Found::Store) return true;
    Found found = Load(Immutable(each));
    Disconnect();
    if (found == Found::Store) return true;
  }
  values.clear();
  return false;
}

/// What is wrong, for the player, in the words of `Store::Trouble`.
Store::Trouble Diagnose(const std::string& file, std::string why) {
  using enum Store::Trouble::Kind;
  std::error_code error;
  if (fs::exists(folder, error) && !fs::is_directory(folder, error)) return {NotAFolder, folder, why};
  if (fs::is_directory(file, error)) return {NotAFile, file, why};
  bool exists = fs::exists(file, error);
  if (exists && access(file.c_str(), R_OK) != 0) return {CannotRead, file, why};
  if ((exists && access(file.c_str(), W_OK) != 0) || access(folder.c_str(), W_OK) != 0)
    return {CannotWrite, folder, why};
  return {Other, folder, why};
}

/// A store with no keys, whole, at the path: what a new player starts with.
bool MakeEmptyStore(const std::string& path) {
  sqlite3* made = nullptr;
  bool whole =
      sqlite3_open_v2(path.c_str(), &made, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
      sqlite3_exec(made, "CREATE TABLE store(key TEXT PRIMARY KEY, value)", nullptr, nullptr, nullptr) == SQLITE_OK;
  return sqlite3_close(made) == SQLITE_OK && whole;
}

/// Puts the spare copy, or with none an empty store, in place of the damaged file, and keeps the damaged file and its
/// log as `store.db.damaged-N`. The replacement is made whole beside it first, and the damaged file stays where it is
/// until the replacement takes its place in one step: should the game die on the way, or the disk be full, the next
/// start finds the damaged file as it was, and nothing else is left of the attempt. Gives why it could not.
std::string Replace(const std::string& file, const std::string& spare) {
  std::error_code error;
  std::string whole = file + ".new", aside, why;
  fs::remove(whole, error);
  if (spare.empty() ? !MakeEmptyStore(whole) : !fs::copy_file(spare, whole, error))
    why = error ? error.message() : "a new store cannot be made";
  // A second name for the damaged file takes no room; where the disk cannot give one, a copy is kept.
  for (int n = 1; why.empty() && (aside.empty() || fs::exists(aside, error)); ++n)
    aside = fmt::format("{}.damaged-{}", file, n);
  if (why.empty() && link(file.c_str(), aside.c_str()) != 0 && !fs::copy_file(file, aside, error))
    why = error.message();
  bool logMoved = why.empty() && fs::exists(file + "-wal", error);
  if (logMoved) fs::rename(file + "-wal", aside + "-wal", error);
  if (why.empty() && !error) fs::rename(whole, file, error);
  if (why.empty() && !error) {
    Log::Warning("the saved progress is damaged and has been moved to {}", aside);
    return "";
  }
  if (why.empty()) why = error.message();
  Log::Warning("the saved progress is damaged and cannot be replaced: {}", why);
  if (logMoved) fs::rename(aside + "-wal", file + "-wal", error);
  if (!aside.empty()) fs::remove(aside, error);
  fs::remove(whole, error);
  return "the damaged file cannot be replaced: " + why;
}

void KeepSpareCopy(const std::string& spare) {
  std::error_code error;
  fs::remove(spare + ".new", error);
  Statement copy = Prepare("VACUUM INTO ?");
  Bind(copy, 1, spare + ".new");
  if (sqlite3_step(copy.get()) == SQLITE_DONE) fs::rename(spare + ".new", spare, error);
  fs::remove(spare + ".new", error);  // what a full disk left of it
}

bool WriteUnsaved() {
  Statement write = Prepare("INSERT OR REPLACE INTO store(key, value) VALUES(?, ?)");
  Statement erase = Prepare("DELETE FROM store WHERE key = ?");
  if (!write || !erase || !Execute("BEGIN")) return false;
  for (const std::string& key : unsaved) {
    auto found = values.find(key);
    const Statement& statement = found == values.end() ? erase : write;
    Bind(statement, 1, key);
    if (found != values.end()) Bind(statement, 2, found->second);
    if (sqlite3_step(statement.get()) != SQLITE_DONE) return false;
    sqlite3_reset(statement.get());
  }
  return Execute("COMMIT");
}

template <class T>
T Get(std::string_view key, T fallback) {
  auto found = values.find(key);
  return found != values.end() && std::holds_alternative<T>(found->second) ? std::get<T>(found->second) : fallback;
}

void Touch(std::string_view key) {
  unsaved.emplace(key);
  changed = true;
}

bool Set(std::string_view key, Value value) {
  auto [entry, added] = values.try_emplace(std::string(key), value);
  if (added || std::exchange(entry->second, value) != value) Touch(key);
  return trouble.kind == Store::Trouble::Kind::None;
}

}  // namespace

void Store::Open(const std::string& dataFolder) {
  folder = dataFolder;
  warned = false;
  trouble = {};
  repair = {};
  std::error_code error;
  fs::create_directories(folder, error);
  lockFile = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lockFile >= 0 && flock(lockFile, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(std::exchange(lockFile, -1));
    throw std::runtime_error("another copy of the game is using " + folder);
  }

  std::string file = fs::absolute(folder) / "store.db", spare = file + ".good";
  logFile = file + "-wal";
  bool hadBoth = fs::exists(file, error) && fs::exists(spare, error);
  // A pipe or a device in place of a file would hold the game for good.
  const char* notPlain = !IsPlainOrMissing(file)      ? "store.db is not a plain file"
                         : !IsPlainOrMissing(logFile) ? "store.db-wal is not a plain file"
                                                      : nullptr;
  Found found = notPlain ? Found::NoAccess : Load(file);
  if (found == Found::NoTable && hadBoth) found = Found::Damage;
  // Twice at most: the spare copy may be damaged too. The note of the repair is written before the repair, and stays
  // until the player has read it, so that a game that dies meanwhile tells it at its next start.
  std::string note = file + ".repaired", why;
  std::optional<std::string> earlier = ReadPlainFile(note, 64);
  bool hadSpare = fs::is_regular_file(spare, error);
  for (const std::string& replacement : {hadSpare ? spare : std::string(), std::string()}) {
    if (found != Found::Damage) break;
    Disconnect();
    using enum Repair::Kind;
    Repair::Kind kind = !replacement.empty() ? FromSpare : hadSpare ? Fresh : NoSpare;
    ReplaceFile(note, kRepairNames[static_cast<int>(kind)]);
    why = Replace(file, replacement);
    if (!why.empty()) {
      if (earlier)
        ReplaceFile(note, *earlier);
      else
        fs::remove(note, error);
      break;
    }
    found = Load(file);
    repair = {kind, folder};
    earlier = std::string(kRepairNames[static_cast<int>(kind)]);
  }
  if (repair.kind == Repair::Kind::None && earlier) {
    auto told = std::ranges::find(kRepairNames, *earlier);
    if (told != std::end(kRepairNames)) repair = {Repair::Kind(told - std::begin(kRepairNames)), folder};
  }
  if (found == Found::NoAccess || found == Found::Damage) {
    repair = {};
    if (notPlain || why.empty())
      why = notPlain ? notPlain : database ? sqlite3_errmsg(database) : "it cannot be opened";
    WarnOnce(why);
    Disconnect();
    trouble = Diagnose(file, why);
    trouble.read = ReadWithoutWriting(file, spare);
    return;
  }
  Execute(fmt::format("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint={}; "
                      "PRAGMA journal_size_limit={}",
                      kCheckpointPages, kLogBytesKept)
              .c_str());
  Execute("CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY, value)");
  if (found == Found::Store) KeepSpareCopy(spare);
}

void Store::Close() {
  changed = !unsaved.empty();  // the last chance for what a full disk refused
  Commit();
  Disconnect();
  if (lockFile >= 0) close(std::exchange(lockFile, -1));
  values.clear();
  unsaved.clear();
}

void Store::Commit() {
  if (!std::exchange(changed, false) || !database) return;
  std::error_code error;
  if (fs::file_size(logFile, error) > kMostLogBytes && !error) {
    Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    if (fs::file_size(logFile, error) > kMostLogBytes && !error) return WarnOnce("the disk is full");  // keys wait
  }
  if (WriteUnsaved()) return unsaved.clear();
  // The keys stay unsaved, and go with the next change.
  WarnOnce(sqlite3_errmsg(database));
  Execute("ROLLBACK");
}

const Store::Trouble& Store::OpenTrouble() { return trouble; }
const Store::Repair& Store::OpenRepair() { return repair; }

void Store::RepairTold() {
  if (repair.kind == Repair::Kind::None || trouble.kind != Trouble::Kind::None) return;
  repair = {};
  std::error_code error;
  fs::remove(fs::absolute(folder) / "store.db.repaired", error);
}

const std::string& Store::Folder() { return folder; }

int Store::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float Store::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string Store::GetText(std::string_view key, std::string_view fallback) { return Get(key, std::string(fallback)); }
bool Store::SetInt(std::string_view key, int value) { return Set(key, value); }
bool Store::SetFloat(std::string_view key, float value) { return Set(key, value); }
bool Store::SetText(std::string_view key, std::string_view value) { return Set(key, std::string(value)); }

bool Store::Has(std::string_view key) { return values.contains(key); }

void Store::Delete(std::string_view key) {
  if (values.erase(std::string(key))) Touch(key);
}

void Store::DeleteAll() {
  for (const auto& [key, value] : std::exchange(values, {})) Touch(key);
}

std::vector<std::pair<std::string, std::string>> Store::Entries() {
  std::vector<std::pair<std::string, std::string>> entries;
  for (const auto& [key, value] : values) {
    entries.emplace_back(key, std::visit([](const auto& held) { return fmt::format("{}", held); }, value));
  }
  return entries;
}
