#include "platform/online/rooms/room_server.h"

#include <fcntl.h>
#include <nats/nats.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/base/files.h"
#include "platform/core.h"
#include "platform/run/window.h"

namespace {

namespace fs = std::filesystem;

constexpr int64_t kMostStore = int64_t(128) << 20;  // all that the server keeps on disk
constexpr int64_t kMostMemory = int64_t(16) << 20;
constexpr int kMostLog = 1 << 20;

// The keeper: it runs the server, and stops it once no game has held the lock for a few seconds. It stops it while
// holding the lock itself, so that a game that arrives meanwhile waits, and then finds the port free, and it empties
// the store, whose rooms were all of games that are gone. Its arguments: the lock, the server's configuration, its
// log, which it empties when it grows too long, and its store.
constexpr const char* kKeeper = R"sh(
lock=$1
nats-server -c "$2" 2>>"$3" &
server=$!
trap 'kill $server 2>/dev/null' TERM INT HUP
idle=0
while kill -0 $server 2>/dev/null; do
  sleep 1
  if flock -n -x "$lock" true; then idle=$((idle + 1)); else idle=0; fi
  if [ $idle -ge 3 ] && flock -n -x "$lock" sh -c 'kill "$0"; while kill -0 "$0" 2>/dev/null; do sleep 0.1; done; rm -rf "$1"' $server "$4"; then
    break
  fi
  if [ "$(stat -c %s "$3" 2>/dev/null || echo 0)" -gt 1048576 ]; then : >"$3"; fi
done
wait
)sh";

std::mutex mutex;
int port = 0;
std::string secret;
int holdFile = -1;

/// A base folder that a variable names; one that is not absolute is no folder at all.
std::optional<fs::path> FolderOf(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value || !fs::path(value).is_absolute()) return {};
  return fs::path(value);
}

fs::path DataFolder() { return fs::path(Device::DefaultDataFolder()) / "coop-server"; }

fs::path RuntimeFolder() {
  std::optional<fs::path> runtime = FolderOf("XDG_RUNTIME_DIR");
  return runtime ? *runtime / "drevalon" : DataFolder();
}

fs::path LogFolder() {
  std::optional<fs::path> state = FolderOf("XDG_STATE_HOME");
  if (state) return *state / "drevalon";
  std::optional<fs::path> home = FolderOf("HOME");
  return home ? *home / ".local/state/drevalon" : DataFolder();
}

fs::path LogFile() { return LogFolder() / "coop-server.log"; }

/// Only this user may look into its folders.
void MakeFolders() {
  for (const fs::path& folder : {DataFolder(), RuntimeFolder(), LogFolder()}) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    chmod(folder.c_str(), 0700);
  }
}

/// Written whole or not at all, readable by this user alone.
bool WritePrivate(const fs::path& path, const std::string& text) {
  fs::path part = path;
  part += fmt::format(".{}", getpid());
  int file = OpenPlainFile(part, O_WRONLY | O_CREAT | O_TRUNC);
  if (file < 0) return false;
  bool written = write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  written = close(file) == 0 && written;
  std::error_code error;
  if (written) fs::rename(part, path, error);
  if (!written || error) fs::remove(part, error);
  return written && !error;
}

std::string MakeSecret() {
  unsigned char bytes[32];
  if (getrandom(bytes, sizeof bytes, 0) != sizeof bytes) throw std::runtime_error("no random bytes for the secret");
  std::string text;
  for (unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
  return text;
}

/// Local and remote addresses as /proc lists them: hex address, a colon, the hex port.
std::optional<uid_t> ListenerOf(const char* table, int wanted) {
  std::ifstream file(table);
  std::string line;
  std::getline(file, line);  // the heading
  while (std::getline(file, line)) {
    std::istringstream words(line);
    std::string slot, local, remote, state, queues, timer, retransmits;
    uid_t uid = 0;
    if (!(words >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid)) continue;
    size_t colon = local.rfind(':');
    if (state != "0A" || colon == std::string::npos) continue;  // listening
    if (std::stoi(local.substr(colon + 1), nullptr, 16) == wanted) return uid;
  }
  return {};
}

}  // namespace

void RoomServer::SetPort(int newPort) {
  std::lock_guard lock(mutex);
  port = newPort;
  secret.clear();
}

int RoomServer::Port() { return port; }

std::string RoomServer::Url() { return fmt::format("nats://127.0.0.1:{}", port); }

// Two games that start at once must not make two: the first one linked in stands.
const std::string& RoomServer::Secret() {
  std::lock_guard lock(mutex);
  if (!secret.empty()) return secret;
  MakeFolders();
  fs::path path = DataFolder() / "secret";
  auto firstLine = [&] { return Split(ReadPlainFile(path, 4096).value_or(""), '\n').front(); };
  if ((secret = firstLine()).size() < 32) {
    fs::path made = path;
    made += fmt::format(".{}", getpid());
    std::error_code ignored;
    if (WritePrivate(made, MakeSecret())) {
      link(made.c_str(), path.c_str());
      fs::remove(made, ignored);
    }
    secret = firstLine();
  }
  if (secret.size() < 32) throw std::runtime_error("cannot keep the co-op server's secret");
  return secret;
}

RoomServer::Owner RoomServer::WhoListens() {
  for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    if (std::optional<uid_t> uid = ListenerOf(table, port))
      return *uid == getuid() ? Owner::ThisUser : Owner::SomeoneElse;
  }
  return Owner::Nobody;
}

bool RoomServer::TakesStrangers() {
  natsOptions* options = nullptr;
  natsOptions_Create(&options);
  natsOptions_SetURL(options, Url().c_str());
  natsOptions_SetTimeout(options, 1000);
  natsOptions_SetAllowReconnect(options, false);
  natsConnection* connection = nullptr;
  bool taken = natsConnection_Connect(&connection, options) == NATS_OK;
  if (connection) natsConnection_Destroy(connection);
  natsOptions_Destroy(options);
  return taken;
}

namespace {

/// The server and its keeper, with fresh settings.
bool Spawn() {
  fs::path config = RuntimeFolder() / "server.conf", log = LogFile();
  nlohmann::json settings = {
      {"listen", fmt::format("127.0.0.1:{}", port)},
      {"authorization", {{"user", RoomServer::kUser}, {"password", RoomServer::Secret()}}},
      {"jetstream",
       {{"store_dir", (DataFolder() / "data").string()},
        {"max_file_store", kMostStore},
        {"max_memory_store", kMostMemory}}},
      {"pid_file", (RuntimeFolder() / "server.pid").string()},
  };
  if (!WritePrivate(config, settings.dump(2))) {
    Log::Warning("co-op: cannot write the server's settings");
    return false;
  }
  std::error_code ignored;
  if (fs::file_size(log, ignored) > kMostLog) fs::remove(log, ignored);
  // A server that is not running holds only the rooms of games that are gone: the new one starts empty.
  fs::remove_all(DataFolder() / "data", ignored);

  // Started by a shell that ends at once, so that the keeper is nobody's child and leaves nothing to wait for.
  std::vector<std::string> command = {"sh",
                                      "-c",
                                      R"(sh -c "$0" drevalon-coop-keeper "$@" &)",
                                      kKeeper,
                                      (RuntimeFolder() / "users.lock").string(),
                                      config.string(),
                                      log.string(),
                                      (DataFolder() / "data").string()};
  std::vector<char*> words;
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (int stream : {0, 1, 2}) posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_RDWR, 0);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);  // other games may still use it when this one ends
  pid_t child = 0;
  bool started = posix_spawnp(&child, words[0], &actions, &attributes, words.data(), environ) == 0;
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (started) waitpid(child, nullptr, 0);
  if (!started) Log::Warning("co-op: cannot start the server");
  return started;
}

}  // namespace

// One game starts it at a time: another that found the port free meanwhile waits, and then finds it taken.
bool RoomServer::Start() {
  MakeFolders();
  int starting = open((RuntimeFolder() / "start.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (starting < 0 || flock(starting, LOCK_EX) != 0) {
    if (starting >= 0) close(starting);
    return false;
  }
  bool started = WhoListens() != Owner::Nobody || Spawn();
  for (int i = 0; i < 50 && started && WhoListens() == Owner::Nobody; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  close(starting);
  return started;
}

// The lock goes with the game's last file, so it goes however the game ends. It is never passed on to a program that
// the game starts.
void RoomServer::Hold() {
  if (holdFile >= 0) return;
  MakeFolders();
  holdFile = open((RuntimeFolder() / "users.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (holdFile >= 0 && flock(holdFile, LOCK_SH) != 0) Release();
}

void RoomServer::Release() {
  if (holdFile >= 0) close(std::exchange(holdFile, -1));
}
