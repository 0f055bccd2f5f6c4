// Two real games, each with a data folder of its own, fight boss-mode level 1 together through a real message server
// and a bad line to it. Each game fails by itself on any error that it logs, and each script checks its own end.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "support/coop_scripts.h"
#include "support/engine_test.h"
#include "support/fault_proxy.h"
#include "support/message_server.h"

namespace {

namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;

// From the map into the fight, through the play-together button.
const std::string kIntoTheFight = std::string(kToTheSearch) + R"(
wait-for scene Level 60
wait-for text "Partner fighting" 30
pilot on
)";

constexpr const char* kToTheWin = R"(
wait-for object Next 300
expect text VICTORY
expect store COUNT_PLAY_BOSSFIGHT 2
wait 1
)";

class TwoPlayers : public testing::Test {
 protected:
  TwoPlayers() {
    folder_ = fs::temp_directory_path() / "drevalon-pair-XXXXXX";
    if (!mkdtemp(folder_.data())) throw std::runtime_error("cannot make a temporary folder");
  }
  ~TwoPlayers() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  /// Plays both scripts, the second a few seconds after the first, with a stall of the line before and after one
  /// cut of it. Both must end well within the time.
  void Play(const std::string& first, const std::string& second) {
    pid_t games[] = {Start("first", first, 1), 0};
    // The second looks for a room once the first has made one, or both might make one at the same moment.
    ASSERT_TRUE(WaitForARoom()) << Logs();
    games[1] = Start("second", second, 2);

    // The line goes bad once both are in the level: the fight begins some seconds later.
    auto started = Steady::now();
    std::optional<Steady::time_point> inLevel;
    bool stalled = false, cut = false, stalledAgain = false;
    int results[] = {-1, -1};
    while (results[0] < 0 || results[1] < 0) {
      std::this_thread::sleep_for(100ms);
      auto elapsed = Steady::now() - started;
      if (!inLevel && Logs().find("into the level") != Logs().rfind("into the level")) inLevel = Steady::now();
      Steady::duration fighting = inLevel ? Steady::now() - *inLevel : Steady::duration::zero();
      if (!stalled && fighting > 10s) proxy.Stall(2s), stalled = true;
      if (!cut && fighting > 18s) proxy.Cut(), cut = true;
      if (!stalledAgain && fighting > 26s) proxy.Stall(2s), stalledAgain = true;
      for (int i = 0; i < 2; ++i) {
        int status = 0;
        if (results[i] < 0 && waitpid(games[i], &status, WNOHANG) == games[i]) {
          results[i] = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        }
      }
      if (elapsed > 420s) {
        for (pid_t game : games) kill(game, SIGKILL);
        for (pid_t game : games) waitpid(game, nullptr, 0);
        FAIL() << "the games did not end in time\n" << Logs();
      }
    }
    EXPECT_EQ(results[0], 0) << Logs();
    EXPECT_EQ(results[1], 0) << Logs();
  }

  MessageServers servers;
  FaultProxy proxy{servers.Port(0)};

 private:
  pid_t Start(const std::string& name, const std::string& script, int seed) {
    fs::path file = fs::path(folder_) / (name + ".txt");
    std::ofstream(file) << script;
    fs::path tool = fs::read_symlink("/proc/self/exe").parent_path() / "drevalon-dev";
    std::vector<std::string> words = {tool.string(),
                                      "--scene",
                                      "Choose",
                                      "--seed",
                                      std::to_string(seed),
                                      "--data-dir",
                                      (fs::path(folder_) / name).string(),
                                      "--verbose",
                                      "--coop-server",
                                      proxy.Url(),
                                      "script",
                                      file.string()};
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    std::string log = (fs::path(folder_) / (name + ".log")).string();
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    if (posix_spawn(&pid, arguments[0], &actions, nullptr, arguments.data(), environ) != 0) {
      throw std::runtime_error("cannot start " + tool.string());
    }
    posix_spawn_file_actions_destroy(&actions);
    return pid;
  }
  bool WaitForARoom() const {
    natsConnection* connection = nullptr;
    jsCtx* jetStream = nullptr;
    if (natsConnection_ConnectTo(&connection, servers.Url(0).c_str()) != NATS_OK) return false;
    natsConnection_JetStream(&jetStream, connection, nullptr);
    bool found = false;
    for (auto limit = Steady::now() + 60s; !found && Steady::now() < limit; std::this_thread::sleep_for(100ms)) {
      kvStore* bucket = nullptr;
      kvKeysList keys{};
      if (js_KeyValue(&bucket, jetStream, "drevalon_rooms") != NATS_OK) continue;
      if (kvStore_Keys(&keys, bucket, nullptr) == NATS_OK) found = keys.Count > 0, kvKeysList_Destroy(&keys);
      kvStore_Destroy(bucket);
    }
    jsCtx_Destroy(jetStream);
    natsConnection_Destroy(connection);
    return found;
  }
  std::string Logs() const {
    std::string text;
    for (const char* name : {"first", "second"}) {
      std::ifstream file(fs::path(folder_) / (std::string(name) + ".log"));
      text += fmt::format("--- {}\n{}\n", name, std::string(std::istreambuf_iterator<char>(file), {}));
    }
    return text;
  }

  std::string folder_;
};

TEST_F(TwoPlayers, WinTogether) {
  std::string script = std::string(kIntoTheFight) + kToTheWin;
  Play(script, script);
}

// The first flies into the boss, respawns for crystals and fights on; the second sees it go down and come back.
TEST_F(TwoPlayers, OneDiesRespawnsAndBothWin) {
  Play(std::string(kIntoTheFight) + R"(
wait 6
pilot off
press 360 1000
move 360 120 1.2
release
wait-for object RespawnCrystals 20
tap RespawnCrystals
pilot on
)" + kToTheWin,
       std::string(kIntoTheFight) + R"(
wait-for text "Partner down" 60
wait-for text "Partner fighting" 20
)" + kToTheWin);
}

// The second leaves from the pause panel; the first is told, and wins alone.
TEST_F(TwoPlayers, OneQuitsAndTheOtherFightsOnAlone) {
  Play(std::string(kIntoTheFight) + R"(
wait-for text "Partner left" 60
)" + kToTheWin,
       std::string(kIntoTheFight) + R"(
wait 8
key Escape
wait 1
tap Quit
wait 1
tap Yes
wait-for scene Choose 20
expect store COUNT_PLAY_BOSSFIGHT 2
)");
}

}  // namespace
