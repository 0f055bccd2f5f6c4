// The game's own co-op server on loopback: whom it lets in, what the game joins, and how long it lives.
#include "platform/online/rooms/room_server.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "platform/online/rooms/rooms.h"
#include "support/coop_scripts.h"
#include "support/message_server.h"

namespace {

namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;

bool Connects(const std::string& url) {
  natsConnection* connection = nullptr;
  natsStatus status = natsConnection_ConnectTo(&connection, url.c_str());
  if (connection) natsConnection_Destroy(connection);
  return status == NATS_OK;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

/// The game's server on a port of the test's own, with the user's data, runtime and state folders in a folder of the
/// test's own.
class RoomServerTest : public EngineTest {
 protected:
  RoomServerTest() {
    folder_ = fs::temp_directory_path() / "drevalon-own-server-XXXXXX";
    if (!mkdtemp(folder_.data())) throw std::runtime_error("cannot make a temporary folder");
    for (const char* variable : kFolders) {
      if (const char* value = std::getenv(variable)) saved_[variable] = value;
    }
    setenv("XDG_DATA_HOME", folder_.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (folder_ + "/run").c_str(), 1);
    setenv("XDG_STATE_HOME", (folder_ + "/state").c_str(), 1);
    RoomServer::SetPort(port);
    Rooms::SetServers("");
    Rooms::Listen({.onDisconnected = {WholeRun(), [this](Rooms::Cause cause) {
                                        dropped = true;
                                        lastCause = cause;
                                      }}});
  }
  ~RoomServerTest() override {
    Rooms::Close();
    // The keeper stops the server once the game lets go of it.
    EXPECT_TRUE(Until([&] { return !ServerRuns(); }, 15s)) << "the server outlived its last game";
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
    for (const char* variable : kFolders) {
      if (saved_.contains(variable))
        setenv(variable, saved_[variable].c_str(), 1);
      else
        unsetenv(variable);
    }
  }

  bool Until(const std::function<bool()>& condition, Duration limit = 10s) {
    for (auto end = Steady::now() + std::chrono::duration_cast<Steady::duration>(limit); !condition();) {
      if (Steady::now() > end) return false;
      std::this_thread::sleep_for(10ms);
      Step();
    }
    return true;
  }
  /// Where a game keeps the secret and the store, whatever its own data folder.
  fs::path Place() const { return fs::path(folder_) / "drevalon" / "coop-server"; }
  /// Where the pid and the locks are: beside the secret when there is no runtime folder.
  fs::path Runtime() const { return std::getenv("XDG_RUNTIME_DIR") ? fs::path(folder_) / "run" / "drevalon" : Place(); }
  fs::path LogFile() const { return fs::path(folder_) / "state" / "drevalon" / "coop-server.log"; }
  pid_t ServerPid() const {
    std::optional<int> pid = ParseInt(Trim(ReadAll(Runtime() / "server.pid")));
    return pid.value_or(0);
  }
  bool ServerRuns() const { return ServerPid() > 0 && kill(ServerPid(), 0) == 0; }

  static constexpr const char* kFolders[] = {"XDG_DATA_HOME", "XDG_RUNTIME_DIR", "XDG_STATE_HOME"};
  std::map<std::string, std::string> saved_;
  int port = FreePort();
  std::string folder_;
  bool dropped = false;
  Rooms::Cause lastCause = Rooms::Cause::Requested;
};

TEST_F(RoomServerTest, TheGamesOwnServerLetsInOnlyThoseWhoHaveItsSecret) {
  Rooms::Connect();
  ASSERT_TRUE(Until([] { return Rooms::IsConnected(); }));
  const std::string secret(Trim(ReadAll(Place() / "secret")));
  ASSERT_GE(secret.size(), 32u);
  // The secret stays with the user's data, what lasts only while the server runs is in the runtime folder, and the
  // log with the user's state.
  for (const fs::path& path :
       {Place() / "secret", Runtime() / "server.conf", Place(), Runtime(), LogFile().parent_path()}) {
    EXPECT_EQ(fs::status(path).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none) << path;
  }
  for (const char* file : {"server.pid", "users.lock", "start.lock"}) EXPECT_TRUE(fs::exists(Runtime() / file)) << file;
  EXPECT_TRUE(Until([&] { return fs::exists(LogFile()); }));
  EXPECT_FALSE(fs::exists(Place() / "server.pid"));

  const std::string address = fmt::format("127.0.0.1:{}", port);
  EXPECT_FALSE(Connects("nats://" + address)) << "no credentials";
  EXPECT_FALSE(Connects("nats://drevalon:guess@" + address));
  EXPECT_TRUE(Connects(fmt::format("nats://drevalon:{}@{}", secret, address)));
  // Another user would see it in the list of processes.
  std::string commandLine = ReadAll(fmt::format("/proc/{}/cmdline", ServerPid()));
  EXPECT_FALSE(commandLine.empty());
  EXPECT_EQ(commandLine.find(secret), std::string::npos);
  EXPECT_EQ(ReadAll(LogFile()).find(secret), std::string::npos);
  EXPECT_EQ(Rooms::ConnectedUrl().find(secret), std::string::npos);

  // A second data folder, and a second game, meet on the same one.
  Rooms::Disconnect();
  ASSERT_TRUE(Until([] { return !Rooms::IsConnected(); }));
  Rooms::Connect();
  ASSERT_TRUE(Until([] { return Rooms::IsConnected(); }));
  EXPECT_EQ(Trim(ReadAll(Place() / "secret")), secret);
}

// Without a runtime folder its files are beside the secret, as they were before there was one; a secret made then
// is still the one it asks for.
TEST_F(RoomServerTest, WithNoRuntimeFolderItKeepsItsFilesBesideTheSecretItAlreadyHas) {
  unsetenv("XDG_RUNTIME_DIR");
  const std::string secret(40, '7');
  fs::create_directories(Place());
  std::ofstream(Place() / "secret") << secret << "\n";
  Rooms::Connect();
  ASSERT_TRUE(Until([] { return Rooms::IsConnected(); }));
  EXPECT_TRUE(ServerRuns());
  EXPECT_TRUE(fs::exists(Place() / "users.lock"));
  EXPECT_TRUE(Connects(fmt::format("nats://drevalon:{}@127.0.0.1:{}", secret, port)));
  EXPECT_EQ(Trim(ReadAll(Place() / "secret")), secret);
}

// Whatever listens on the port and is not the game's own server gets nothing from the game: not its secret, and
// not its rooms.
TEST_F(RoomServerTest, AServerOnThePortThatIsNotTheGamesIsNotJoined) {
  {
    pid_t pid = 0;  // a server that lets anyone in, where the game's own would be
    std::string portText = std::to_string(port);
    std::vector<std::string> words = {"nats-server", "-a",  "127.0.0.1", "-p",
                                      portText,      "-js", "-sd",       folder_ + "/open"};
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    ASSERT_EQ(posix_spawnp(&pid, "nats-server", nullptr, nullptr, arguments.data(), environ), 0);
    ASSERT_TRUE(Until([&] { return Connects(fmt::format("nats://127.0.0.1:{}", port)); }));
    Rooms::Connect();
    EXPECT_TRUE(Until([&] { return dropped; }));
    EXPECT_FALSE(Rooms::IsConnected());
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }

  // Another user's program, which might ask for credentials only to learn them. Only root can be another user here.
  if (getuid() != 0) return;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t other = fork();
  if (other == 0) {
    if (setuid(65534) != 0) _exit(1);
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    int yes = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener, 4) != 0) {
      _exit(1);
    }
    char done = 1;
    if (write(ready[1], &done, 1) != 1) _exit(1);
    for (;;) {  // and tells of each game that calls
      if (accept(listener, nullptr, nullptr) >= 0 && write(ready[1], &done, 1) != 1) _exit(1);
    }
  }
  char done = 0;
  ASSERT_EQ(read(ready[0], &done, 1), 1);
  dropped = false;
  Rooms::Connect();
  EXPECT_TRUE(Until([&] { return dropped; }));
  EXPECT_FALSE(Rooms::IsConnected());
  fcntl(ready[0], F_SETFL, O_NONBLOCK);
  EXPECT_EQ(read(ready[0], &done, 1), -1) << "the game called it";
  EXPECT_FALSE(ServerRuns()) << "the port is taken: there is no server of the game's to start";
  kill(other, SIGKILL);
  waitpid(other, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
}

// A server of the operator's asks for credentials of its own: in the address, or in a file. One that refuses them says
// so, apart from a server that does not answer.
TEST_F(RoomServerTest, AServerOfItsOwnTakesTheCredentialsItWasGiven) {
  MessageServers guarded(1, "pilot", "wing-7");
  const std::string address = fmt::format("127.0.0.1:{}", guarded.Port(0)), file = folder_ + "/credentials";
  struct Case {
    std::string url, credentials;
    bool connects;
  } cases[] = {
      {"nats://pilot:wing-7@" + address, "", true},
      {"nats://" + address, "pilot:wing-7", true},
      {"nats://" + address, "", false},
      {"nats://" + address, "pilot:wing-8", false},
  };
  for (const Case& each : cases) {
    std::ofstream(file) << each.credentials << "\n";
    Rooms::SetServers(each.url, each.credentials.empty() ? "" : file);
    dropped = false;
    Rooms::Connect();
    EXPECT_TRUE(Until([&] { return Rooms::IsConnected() || dropped; })) << each.url;
    EXPECT_EQ(Rooms::IsConnected(), each.connects) << each.url << " " << each.credentials;
    if (!each.connects) EXPECT_EQ(lastCause, Rooms::Cause::Refused) << each.url << " " << each.credentials;
    EXPECT_EQ(Rooms::ConnectedUrl().find("wing"), std::string::npos);
    Rooms::Disconnect();
    ASSERT_TRUE(Until([] { return Rooms::IsIdle(); }));
  }
}

// What cannot be used is told at once, and a pipe or a device is never read: it would hold the worker for good.
TEST_F(RoomServerTest, ServersAndCredentialsThatCannotBeUsedAreToldApart) {
  const std::string pipe = folder_ + "/pipe", large = folder_ + "/large", good = folder_ + "/good";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  std::ofstream(large) << std::string(1 << 20, 'a');
  std::ofstream(good) << "pilot:wing-7\n";
  const std::pair<std::string, std::string> kFiles[] = {
      {pipe, "is not a plain file"},           {"/dev/zero", "is not a plain file"}, {large, "is larger than"},
      {folder_ + "/none", "there is no file"}, {folder_, "is not a plain file"},
  };
  for (const auto& [file, problem] : kFiles) EXPECT_THAT(Rooms::CredentialsProblem(file), testing::HasSubstr(problem));
  EXPECT_EQ(Rooms::CredentialsProblem(good), "");
  for (const char* usable : {"", "nats://host", "nats://u:p@127.0.0.1:4222,tls://[::1]:4223", "tls://[::1]"})
    EXPECT_EQ(Rooms::ServersProblem(usable), "") << usable;
  for (const char* unusable : {"host:4222", "http://host:80", "nats://:4222", "nats://host:0", "nats://host:65536",
                               "nats://host:port", "nats://host:4222,", "nats://u:secret@host:99999"}) {
    EXPECT_THAT(Rooms::ServersProblem(unusable), testing::HasSubstr("is not a server's address")) << unusable;
  }
  EXPECT_THAT(Rooms::ServersProblem("nats://u:secret@host:99999"), testing::Not(testing::HasSubstr("secret")));

  // Given all the same, the worker goes on to the next request.
  MessageServers guarded(1, "pilot", "wing-7");
  Rooms::SetServers(fmt::format("nats://127.0.0.1:{}", guarded.Port(0)), pipe);
  dropped = false;
  Rooms::Connect();
  EXPECT_TRUE(Until([&] { return dropped; }));
  Rooms::SetServers(fmt::format("nats://127.0.0.1:{}", guarded.Port(0)), good);
  Rooms::Connect();
  EXPECT_TRUE(Until([] { return Rooms::IsConnected(); }));
  Rooms::Disconnect();
  ASSERT_TRUE(Until([] { return Rooms::IsIdle(); }));
}

// A game killed outright leaves no server running for good.
TEST_F(RoomServerTest, TheServerEndsSoonAfterItsLastGameIsKilled) {
  fs::path script = fs::path(folder_) / "connect.txt";
  std::ofstream(script) << kToTheSearch << "wait 120\n";
  fs::path tool = fs::read_symlink("/proc/self/exe").parent_path() / "drevalon-dev";
  std::vector<std::string> words = {tool.string(),        "--scene", "Choose",       "--coop-port",
                                    std::to_string(port), "script",  script.string()};
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  // Its own data folder is a fresh one; its user's folders are the test's.
  std::vector<std::string> environment = {"SDL_VIDEODRIVER=dummy"};
  for (char** each = environ; *each; ++each) environment.push_back(*each);
  std::vector<char*> variables;
  for (std::string& each : environment) variables.push_back(each.data());
  variables.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t game = 0;
  ASSERT_EQ(posix_spawn(&game, arguments[0], &actions, nullptr, arguments.data(), variables.data()), 0);
  posix_spawn_file_actions_destroy(&actions);

  const std::string secret = [&] {
    Until([&] { return ServerRuns() && fs::exists(Place() / "secret"); }, 60s);
    return std::string(Trim(ReadAll(Place() / "secret")));
  }();
  ASSERT_TRUE(ServerRuns());
  const std::string url = fmt::format("nats://drevalon:{}@127.0.0.1:{}", secret, port);
  ASSERT_TRUE(Until([&] { return Connects(url); }));
  // While the game lives, the server stays, however long.
  Until([] { return false; }, 6s);
  EXPECT_TRUE(Connects(url));

  kill(game, SIGKILL);
  waitpid(game, nullptr, 0);
  auto killed = Steady::now();
  EXPECT_TRUE(Until([&] { return !ServerRuns(); }, 15s));
  EXPECT_LT(Steady::now() - killed, 8s);
  EXPECT_FALSE(Connects(url));
  EXPECT_TRUE(Until([&] { return !fs::exists(Place() / "data"); }, 2s)) << "it had only rooms of games that are gone";
}

}  // namespace
