// Two real games, each with a data folder of its own, fight boss-mode level 1 together through a real message server
// and a bad line to it. Each game fails by itself on any error that it logs, and each script checks its own end.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <thread>

#include "support/coop_scripts.h"
#include "support/engine_test.h"
#include "support/fault_proxy.h"
#include "support/message_server.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Steady = std::chrono::steady_clock;

// From the map into the level, and into the fight, through the play-together button.
const std::string kIntoTheLevel = std::string(kToTheSearch) + R"(
wait-for scene Level 60
)";
const std::string kIntoTheFight = kIntoTheLevel + R"(wait-for text "Partner fighting" 30
pilot on
)";

constexpr const char* kToTheWin = R"(
wait-for object Next 300
expect text VICTORY
expect store COUNT_PLAY_BOSSFIGHT 2
wait 1
)";

/// The fight for so many seconds, with each game printing the boss's hit points at every half second of the co-op
/// clock: both games at the same moments.
std::string Sampled(int seconds) {
  std::string lines;
  for (int i = 0; i < 2 * seconds; ++i) lines += "wait-for network-time 0.5 5\nprint boss\n";
  return lines;
}

/// The whole fight, sampled as above until the boss is down, and the win.
const std::string kSampledToTheWin = std::string("print boss every 0.5 300\n") + kToTheWin;

/// What a game's screen showed of the boss: per cent of its hit points, by the half second of the co-op clock.
std::map<int64_t, double> BossOnScreen(const std::string& log) {
  static const std::regex kLine(R"(boss \S+ at ([0-9.]+) % \(.*\) at network time ([0-9.]+))");
  std::map<int64_t, double> shown;
  for (std::sregex_iterator line(log.begin(), log.end(), kLine), end; line != end; ++line) {
    shown[std::llround(std::stod((*line)[2]) * 2)] = std::stod((*line)[1]);
  }
  return shown;
}

/// The largest gap between the two screens at the moments that both printed, between two moments of the co-op clock,
/// and at how many moments.
std::pair<double, int> LargestGap(const std::map<int64_t, double>& first, const std::map<int64_t, double>& second,
                                  double from, double to) {
  double largest = 0;
  int moments = 0;
  for (auto [half, shown] : first) {
    auto other = second.find(half);
    if (half < from * 2 || half >= to * 2 || other == second.end()) continue;
    largest = std::max(largest, std::abs(shown - other->second));
    ++moments;
  }
  return {largest, moments};
}

/// The largest gap that the two screens keep at two moments in a row, and at how many moments both printed: a lost hit
/// stays on the screens from then on, while two samples of one moment taken a frame apart differ at that moment alone.
std::pair<double, int> SteadyGap(const std::map<int64_t, double>& first, const std::map<int64_t, double>& second,
                                 double from, double to) {
  double steady = 0;
  std::optional<double> last;
  int moments = 0;
  for (auto [half, shown] : first) {
    auto other = second.find(half);
    if (half < from * 2 || half >= to * 2 || other == second.end()) continue;
    double gap = std::abs(shown - other->second);
    if (last) steady = std::max(steady, std::min(gap, *last));
    last = gap;
    ++moments;
  }
  return {steady, moments};
}

/// Both screens at each moment that both printed, for a failure's message.
std::string BothScreens(const std::map<int64_t, double>& first, const std::map<int64_t, double>& second) {
  std::string lines;
  for (auto [half, shown] : first) {
    if (auto other = second.find(half); other != second.end())
      lines += fmt::format("{:.1f}: {:.2f} % and {:.2f} %\n", half / 2.0, shown, other->second);
  }
  return lines;
}

/// One game killed outright, the first or the second, so long after both went into the level; with no time given, the
/// moment that it sets out for the level itself.
struct Crash {
  int game = -1;
  Steady::duration fighting{};
};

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
  /// cut of it, or else with one game killed. Those that live must end well within the time.
  void Play(const std::string& first, const std::string& second, const Crash& crash = {}) {
    pid_t games[] = {Start("first", first, 1, Address(0)), 0};
    // The second looks for a room once the first has made one, or both might make one at the same moment.
    ASSERT_TRUE(WaitForARoom()) << Logs();
    if (beforeSecond) beforeSecond();
    games[1] = Start("second", second, 2, Address(1));

    // The line goes bad once both are in the level: the fight begins some seconds later.
    auto started = Steady::now();
    std::optional<Steady::time_point> inLevel;
    bool stalled = crash.game >= 0 || !badLine, cut = stalled, stalledAgain = stalled;
    size_t done = 0;  // of `later`
    std::optional<Steady::time_point> killed;
    int results[] = {-1, -1};
    while (results[0] < 0 || results[1] < 0) {
      std::this_thread::sleep_for(100ms);
      auto elapsed = Steady::now() - started;
      if (!inLevel && Logs().find("into the level") != Logs().rfind("into the level")) inLevel = Steady::now();
      Steady::duration fighting = inLevel ? Steady::now() - *inLevel : Steady::duration::zero();
      for (FaultProxy& line : lines) {
        if (!stalled && fighting > 10s) line.Stall(2s);
        if (!cut && fighting > 18s) line.Cut();
        if (!stalledAgain && fighting > 26s) line.Stall(2s);
      }
      stalled = stalled || fighting > 10s, cut = cut || fighting > 18s, stalledAgain = stalledAgain || fighting > 26s;
      if (done < later.size() && inLevel && fighting > later[done].first) later[done++].second();
      if (watch) watch();
      bool due = crash.fighting == 0s ? Log(crash.game).find("into the level") != std::string::npos
                                      : inLevel && fighting > crash.fighting;
      if (meddle && !meddled && inLevel && fighting > meddleAt) meddle(), meddled = Steady::now();
      if (meddled && logsAfterMeddling.empty() && Steady::now() - *meddled > 15s) logsAfterMeddling = Logs();
      if (crash.game >= 0 && !killed && due) {
        ::kill(games[crash.game], SIGKILL);
        killed = Steady::now();
      }
      if (killed && !partnerLeft && Log(1 - crash.game).find("co-op: the partner left") != std::string::npos) {
        partnerLeft = Steady::now() - *killed;
        fmt::print("\"Partner left\" {:.1f} s after the kill\n", std::chrono::duration<double>(*partnerLeft).count());
      }
      for (int i = 0; i < 2; ++i) {
        int status = 0;
        if (results[i] < 0 && waitpid(games[i], &status, WNOHANG) == games[i]) {
          results[i] = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
          if (meddled) ended[i] = Steady::now() - *meddled;
        }
      }
      if (elapsed > 420s) {
        for (pid_t game : games) ::kill(game, SIGKILL);
        for (pid_t game : games) waitpid(game, nullptr, 0);
        FAIL() << "the games did not end in time\n" << Logs();
      }
    }
    for (int i = 0; i < 2; ++i) {
      if (i != crash.game) EXPECT_EQ(results[i], 0) << Logs();
    }
    // No honest game's hits go beyond what its ship could deal.
    EXPECT_EQ(Logs().find("damage beyond"), std::string::npos) << Logs();
  }

  /// Pairs of games that press the play-together button of the first boss, a few pairs at a time, each pair on a
  /// server of its own and each game over a line of its own that holds what it carries `least` to `most` each way. The
  /// second of a pair presses `shift()` after the first. Every pair must meet; gives the seconds that each took, from
  /// the later press to the later of the two going into the level. A game stays a while in the level: one that left at
  /// once would say goodbye to a partner still waiting for its word in the lobby.
  /// With `ownServer`, each pair plays on the game's own server, on a port of the pair's own and with its user's
  /// folders in a folder of its own, which the first press of the pair starts.
  std::vector<double> Meet(int pairs, std::chrono::milliseconds least, std::chrono::milliseconds most,
                           const std::function<std::chrono::milliseconds()>& shift, bool ownServer = false) {
    std::vector<double> took;
    while (static_cast<int>(apart.size()) < kPairsAtOnce) apart.push_back(std::make_unique<MessageServers>());
    for (int first = 0; first < pairs; first += kPairsAtOnce) {
      int together = std::min(kPairsAtOnce, pairs - first);
      std::vector<std::unique_ptr<FaultProxy>> lines;
      std::vector<pid_t> games;
      std::vector<std::string> names;
      std::vector<double> pressed;
      // The games take some seconds to start, more under the sanitizers.
      double at = std::ceil(WallSeconds()) + 9;
      for (int pair = 0; pair < together; ++pair) {
        double second = std::chrono::duration<double>(shift()).count();
        pressed.push_back(at + second);
        const int ownPort = ownServer ? FreePort() : 0;
        for (int game = 0; game < 2; ++game) {
          if (!ownServer) lines.push_back(std::make_unique<FaultProxy>(apart[pair]->Port(0), least, most));
          names.push_back(fmt::format("meet{}-{}", first + pair, game));
          std::string script = std::string(kToTheBossBox) + fmt::format(R"(wait-for network-time-at {:.3f}
tap Team
wait-for scene Level 60
wait 5
)",
                                                                        game ? at + second : at);
          games.push_back(ownServer ? Start(names.back(), script, game + 1, "", ownPort,
                                            fs::path(folder_) / fmt::format("users{}", first + pair))
                                    : Start(names.back(), script, game + 1, lines.back()->Url()));
        }
      }
      std::vector<std::optional<double>> inLevel(games.size());
      std::vector<int> results(games.size(), -1);
      for (auto limit = Steady::now() + 120s; std::ranges::count(results, -1) > 0;) {
        std::this_thread::sleep_for(20ms);
        for (size_t i = 0; i < games.size(); ++i) {
          if (!inLevel[i] && Read(names[i]).find("into the level") != std::string::npos) inLevel[i] = WallSeconds();
          int status = 0;
          if (results[i] < 0 && waitpid(games[i], &status, WNOHANG) == games[i]) {
            results[i] = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
          }
        }
        if (Steady::now() > limit) {
          for (pid_t game : games) ::kill(game, SIGKILL);
        }
      }
      for (int pair = 0; pair < together; ++pair) {
        for (int game : {2 * pair, 2 * pair + 1}) {
          EXPECT_EQ(results[game], 0) << Read(names[game]) << "\n--- its partner\n" << Read(names[game ^ 1]);
        }
        for (int game : {2 * pair, 2 * pair + 1})
          merged += Read(names[game]).find("moving into it") != std::string::npos;
        if (inLevel[2 * pair] && inLevel[2 * pair + 1]) {
          took.push_back(std::max(*inLevel[2 * pair], *inLevel[2 * pair + 1]) - pressed[pair]);
        }
      }
    }
    EXPECT_EQ(took.size(), static_cast<size_t>(pairs)) << "every pair met";
    return took;
  }
  /// A stranger with a player's rights, as the docs give them, runs `attack` on a thread of its own from the moment
  /// that the first game waits in its room until both games have won, again and again, each time with the rooms that
  /// the store holds then. The two games must meet, their screens stay together all through the fight, and both win.
  void MeetUnder(const std::function<void(const std::vector<std::string>& rooms)>& attack) {
    badLine = false;
    HomeLines();
    std::atomic<bool> stop = false;
    std::thread attacker;
    beforeSecond = [&] {
      attacker = std::thread([&] {
        while (!stop) attack(StoredRooms());
      });
    };
    std::string script = std::string(kIntoTheFight) + kSampledToTheWin;
    Play(script, script);
    stop = true;
    if (attacker.joinable()) attacker.join();
    const auto onMaster = BossOnScreen(Log(0)), onMember = BossOnScreen(Log(1));
    auto [largest, moments] = LargestGap(onMaster, onMember, 0, 1e12);
    auto gap = SteadyGap(onMaster, onMember, 0, 1e12).first;
    double least = 100;
    for (auto [half, shown] : onMaster) least = std::min(least, shown);
    fmt::print(
        "gap of the boss's hit points between the screens: {:.2f} % at most, {:.2f} % kept at two moments in a row, "
        "at {} moments, down to {:.1f} % before the win\n",
        largest, gap, moments, least);
    EXPECT_GE(moments, 20) << "the fight was sampled to its end";
    EXPECT_LT(least, 10) << "the samples reach the boss's last hit points";
    EXPECT_LE(gap, kApart) << BothScreens(onMaster, onMember);
  }
  /// A player's line at home, for the tests that hold the two screens together: a hit takes 40 to 80 ms from one game
  /// to the other. Over the slow line that the games have by default it takes about 0.28 s, in which one ship's hits
  /// alone are 0.6 % of this boss, so that where one ship stops hitting for a moment and the other does not, the
  /// screens part by that much until the other's hits come: a passing gap that no game can close.
  void HomeLines() {
    for (FaultProxy& line : lines) line.SetDelay(20ms, 40ms);
  }
  /// The names of the rooms in the store, read as its operator.
  std::vector<std::string> StoredRooms() {
    std::vector<std::string> rooms;
    natsConnection* connection = nullptr;
    jsCtx* jetStream = nullptr;
    kvStore* bucket = nullptr;
    kvKeysList keys{};
    if (natsConnection_ConnectTo(&connection, servers.Url(0).c_str()) != NATS_OK) return rooms;
    natsConnection_JetStream(&jetStream, connection, nullptr);
    if (js_KeyValue(&bucket, jetStream, "drevalon_rooms") == NATS_OK &&
        kvStore_Keys(&keys, bucket, nullptr) == NATS_OK) {
      for (int i = 0; i < keys.Count; ++i)
        rooms.push_back(std::string(keys.Keys[i]).substr(std::string("room_").size()));
      kvKeysList_Destroy(&keys);
    }
    kvStore_Destroy(bucket);
    jsCtx_Destroy(jetStream);
    natsConnection_Destroy(connection);
    return rooms;
  }
  /// A client of the server with a player's rights.
  struct Player {
    explicit Player(const std::string& url) {
      natsConnection_ConnectTo(&connection, url.c_str());
      natsConnection_JetStream(&jetStream, connection, nullptr);
    }
    ~Player() {
      jsCtx_Destroy(jetStream);
      natsConnection_Destroy(connection);
    }
    natsConnection* connection = nullptr;
    jsCtx* jetStream = nullptr;
  };
  static void PrintTimes(const char* line, std::vector<double> took) {
    if (took.empty()) return;
    std::ranges::sort(took);
    fmt::print("{}: {} pairs met in {:.2f} s at the median, {:.2f} s at most\n", line, took.size(),
               took[took.size() / 2], took.back());
  }

  static constexpr int kPairsAtOnce = 6;
  /// Seconds after a fault within which the two screens must meet again: as long as a game waits for a lost link.
  /// After a server of a cluster dies, what it fed comes again once the cluster has chosen another to keep the room
  /// stream, which takes from one to a dozen seconds.
  static constexpr double kSettling = 15;
  /// How far apart, in per cent of the boss's hit points, the two screens may be at one moment of an honest fight: a
  /// hit of a ship takes a few hundredths, and the ships deal a few tenths in the moments that a hit takes to reach the
  /// other screen and that the two games' frames of one moment lie apart.
  static constexpr double kApart = 0.5;
  std::vector<std::unique_ptr<MessageServers>> apart;  // for pairs that meet at the same time
  int merged = 0;                                      // pairs that made two rooms, and met in one of them

  std::optional<Steady::duration> partnerLeft;
  std::string room;
  std::function<void()> beforeSecond;  // once the first game has made its room
  /// Run once, so long into the fight, with the time since then of each game's end in `ended`.
  std::function<void()> meddle;
  Steady::duration meddleAt = 12s;
  std::optional<Steady::time_point> meddled;
  Steady::duration ended[2]{};
  std::string logsAfterMeddling;  // 15 s after it, long before the win, when one game is gone and the other hears it

  // As the docs set up a public one: the games come in as players, with a player's rights.
  MessageServers servers = MessageServers::Public("a long random text");
  FaultProxy lines[2] = {FaultProxy(servers.Port(0)), FaultProxy(servers.Port(0))};  // of the first game, the second
  bool badLine = true;  // both lines stall for 2 s, are cut, and stall again
  /// A cluster of servers that the games use in place of the one above, given to each game as its addresses.
  std::optional<MessageServers> cluster;
  std::string addresses[2];
  /// So long into the fight, in order.
  std::vector<std::pair<Steady::duration, std::function<void()>>> later;
  /// Every tenth of a second while the games play.
  std::function<void()> watch;

  std::string Log(int game) const { return Read(game ? "second" : "first"); }
  MessageServers& Servers() { return cluster ? *cluster : servers; }
  std::string Address(int game) const { return addresses[game].empty() ? lines[game].Url() : addresses[game]; }
  std::string Read(const std::string& name) const {
    std::ifstream file(fs::path(folder_) / (name + ".log"));
    return std::string(std::istreambuf_iterator<char>(file), {});
  }
  static double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  }

  /// Whether the game's own server that a pair of `Meet` started still runs.
  bool OwnServerRuns(int pair) const {
    std::ifstream file(fs::path(folder_) / fmt::format("users{}", pair) / "run" / "drevalon" / "server.pid");
    pid_t pid = 0;
    return file >> pid && pid > 0 && ::kill(pid, 0) == 0;
  }

  /// A game on `server`; with none, on the game's own server on `ownPort`, with its user's folders in `users`.
  pid_t Start(const std::string& name, const std::string& script, int seed, const std::string& server, int ownPort = 0,
              const fs::path& users = {}) {
    fs::path file = fs::path(folder_) / (name + ".txt");
    std::ofstream(file) << script;
    fs::path tool = fs::read_symlink("/proc/self/exe").parent_path() / "drevalon-dev";
    fs::path credentials = fs::path(folder_) / "credentials";
    if (!fs::exists(credentials)) {
      std::ofstream(credentials) << "player:a long random text\n";
      fs::permissions(credentials, fs::perms::owner_read | fs::perms::owner_write);
    }
    std::vector<std::string> words = {tool.string(),
                                      "--scene",
                                      "Choose",
                                      "--seed",
                                      std::to_string(seed),
                                      "--data-dir",
                                      (fs::path(folder_) / name).string(),
                                      "--verbose"};
    if (server.empty()) {
      words.insert(words.end(), {"--coop-port", std::to_string(ownPort)});
    } else {
      words.insert(words.end(), {"--coop-server", server, "--coop-credentials", credentials.string()});
    }
    words.insert(words.end(), {"script", file.string()});
    // The first of each variable is the one that counts.
    std::vector<std::string> environment;
    if (!users.empty()) {
      environment = {"XDG_DATA_HOME=" + users.string(), "XDG_RUNTIME_DIR=" + (users / "run").string(),
                     "XDG_STATE_HOME=" + (users / "state").string()};
    }
    for (char** each = environ; *each; ++each) environment.push_back(*each);
    std::vector<char*> variables;
    for (std::string& each : environment) variables.push_back(each.data());
    variables.push_back(nullptr);
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    std::string log = (fs::path(folder_) / (name + ".log")).string();
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    if (posix_spawn(&pid, arguments[0], &actions, nullptr, arguments.data(), variables.data()) != 0) {
      throw std::runtime_error("cannot start " + tool.string());
    }
    posix_spawn_file_actions_destroy(&actions);
    return pid;
  }
  /// Keeps the room's name in `room`.
  bool WaitForARoom() {
    natsConnection* connection = nullptr;
    jsCtx* jetStream = nullptr;
    if (natsConnection_ConnectTo(&connection, Servers().Url(0).c_str()) != NATS_OK) return false;
    natsConnection_JetStream(&jetStream, connection, nullptr);
    bool found = false;
    for (auto limit = Steady::now() + 60s; !found && Steady::now() < limit; std::this_thread::sleep_for(100ms)) {
      kvStore* bucket = nullptr;
      kvKeysList keys{};
      if (js_KeyValue(&bucket, jetStream, "drevalon_rooms") != NATS_OK) continue;
      if (kvStore_Keys(&keys, bucket, nullptr) == NATS_OK) {
        found = keys.Count > 0;
        if (found) room = std::string(keys.Keys[0]).substr(std::string("room_").size());
        kvKeysList_Destroy(&keys);
      }
      kvStore_Destroy(bucket);
    }
    jsCtx_Destroy(jetStream);
    natsConnection_Destroy(connection);
    return found;
  }
  std::string Logs() const { return fmt::format("--- first\n{}\n--- second\n{}\n", Log(0), Log(1)); }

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

// The pause panel's way back to the map.
constexpr const char* kBackFromThePause = R"(
key Escape
wait 1
tap Quit
wait 1
tap Yes
wait-for scene Choose 20
)";

// The second leaves from the pause panel; the first is told, and wins alone.
TEST_F(TwoPlayers, OneQuitsAndTheOtherFightsOnAlone) {
  Play(std::string(kIntoTheFight) + R"(
wait-for text "Partner left" 60
)" + kToTheWin,
       std::string(kIntoTheFight) + "wait 8\n" + kBackFromThePause + "expect store COUNT_PLAY_BOSSFIGHT 2\n");
}

// A game killed outright, before the fight or in it, whichever it was: the other is told within a few seconds, and a
// way back to the map stays open to the finger.
constexpr const char* kKilledLater = "wait 300\n";

TEST_F(TwoPlayers, TheMasterFightsOnAloneWhenTheMemberIsKilledAndCanLeave) {
  Play(std::string(kIntoTheFight) + "wait-for text \"Partner left\" 60\n" + kBackFromThePause,
       std::string(kIntoTheFight) + kKilledLater, {.game = 1, .fighting = 20s});
  ASSERT_TRUE(partnerLeft);
  EXPECT_LT(*partnerLeft, 5s);
}

TEST_F(TwoPlayers, TheMemberTakesTheBossWhenTheMasterIsKilledAndCanLeave) {
  Play(std::string(kIntoTheFight) + kKilledLater,
       std::string(kIntoTheFight) + "wait-for text \"Partner left\" 60\n" + kBackFromThePause,
       {.game = 0, .fighting = 20s});
  ASSERT_TRUE(partnerLeft);
  EXPECT_LT(*partnerLeft, 5s);
}

TEST_F(TwoPlayers, APartnerKilledBeforeTheStartLeavesAMessageAndTheMap) {
  Play(kIntoTheLevel + R"(wait-for text "The match with your partner could not start." 30
tap Yes
wait-for scene Choose 20
)",
       std::string(kIntoTheFight) + kKilledLater, {.game = 1});
  ASSERT_TRUE(partnerLeft);
}

// A third client of the server, with a key of its own, speaks for both players, lists itself and others in the room,
// repeats what it heard and floods the room: neither game follows it, and both win as they would have.
TEST_F(TwoPlayers, AThirdClientChangesNothingInEitherGame) {
  std::optional<RawPeer> stranger;
  meddle = [&] {
    stranger.emplace(servers.UserUrl(0));
    stranger->Follow(room);
    std::this_thread::sleep_for(1s);  // it reads the room's kept messages
    for (const std::string& player : stranger->Listed()) {
      stranger->SendAs(player, "call", {{"name", "RPC_UpdateDameBoss"}, {"args", {{"f", 999999}}}}, true);
      stranger->SendAs(player, "call", {{"name", "RPC_OnPlayerDead"}, {"args", json::array()}}, true);
      stranger->SendAs(player, "props", {{"props", {{"Status", {"i", 5}}}}}, true);
      stranger->SendAs(player, "bye", json::object());
    }
    stranger->List({stranger->UserId(), std::string(64, 'b')});
    stranger->Send("hello", json::object());
    stranger->Send("call", {{"name", "RPC_UpdateDameBoss"}, {"args", {{"f", 999999}}}}, true);
    stranger->Replay();
    for (int i = 0; i < 3000; ++i) stranger->Send("call", {{"name", "RPC_ConnectLoop"}, {"args", json::array()}});
  };
  std::string script = std::string(kIntoTheFight) + kToTheWin;
  Play(script, script);
  ASSERT_TRUE(meddled);
  EXPECT_EQ(logsAfterMeddling.find("the partner left"), std::string::npos) << logsAfterMeddling;
  for (int i = 0; i < 2; ++i) {
    std::string log = Log(i);
    EXPECT_NE(log.find("ignored a message that its sender's key does not sign"), std::string::npos) << log;
    fmt::print("game {} won {:.0f} s after the meddling\n", i, std::chrono::duration<double>(ended[i]).count());
    EXPECT_GT(ended[i], 10s) << "no forged death blow";
  }
}

// A stranger with a player's rights on a public server writes five thousand rooms of its own, some dated years ahead,
// lists ids that never speak in the room that the first game waits in, and tries to delete the room store mid-fight:
// the two games still meet and win together.
TEST_F(TwoPlayers, AStrangerWithAPlayersRightsCannotKeepTwoGamesApart) {
  RawPeer stranger(servers.UserUrl(0));
  std::thread ghosts;
  std::atomic<bool> stop = false;
  beforeSecond = [&] {
    natsConnection* connection = nullptr;
    jsCtx* jetStream = nullptr;
    kvStore* bucket = nullptr;
    natsConnection_ConnectTo(&connection, servers.UserUrl(0).c_str());
    natsConnection_JetStream(&jetStream, connection, nullptr);
    js_KeyValue(&bucket, jetStream, "drevalon_rooms");
    auto started = Steady::now();
    for (int i = 0; i < 5000; ++i) {
      std::string key = fmt::format("room_{:032x}", i);
      json record = {{"props", {{"Room", {"s", "0"}}, {"Type", {"s", "COOP"}}}},
                     {"players", {std::string(64, 'a' + i % 6)}},
                     {"seated", {std::string(64, 'a' + i % 6)}},
                     {"max", 2},
                     {"ttl", 3000},
                     {"open", true},
                     {"seen", WallSeconds() + (i % 2 ? 1e6 : 0)},
                     {"proof", std::string(128, '0')}};
      std::string text = record.dump();
      EXPECT_EQ(kvStore_Put(nullptr, bucket, key.c_str(), text.data(), static_cast<int>(text.size())), NATS_OK);
    }
    fmt::print("5000 rooms written in {:.1f} s\n", std::chrono::duration<double>(Steady::now() - started).count());
    kvStore_Destroy(bucket);
    jsCtx_Destroy(jetStream);
    natsConnection_Destroy(connection);
    stranger.Follow(room);
    ghosts = std::thread([&] {
      for (int i = 0; i < 15 && !stop; ++i, std::this_thread::sleep_for(1s)) {
        stranger.List({std::string(64, '1' + i % 9), std::string(64, 'c')});
      }
    });
  };
  std::vector<natsStatus> deletions;
  std::vector<bool> stillThere;
  meddle = [&] {
    jsCtx* jetStream = nullptr;
    natsConnection* connection = nullptr;
    natsConnection_ConnectTo(&connection, servers.UserUrl(0).c_str());
    natsConnection_JetStream(&jetStream, connection, nullptr);
    jsOptions purge;
    jsOptions_Init(&purge);
    deletions = {js_DeleteStream(jetStream, "DREVALON_ROOMS", nullptr, nullptr),
                 js_DeleteKeyValue(jetStream, "drevalon_rooms"),
                 js_PurgeStream(jetStream, "DREVALON_ROOMS", &purge, nullptr)};
    jsCtx_Destroy(jetStream);
    natsConnection_Destroy(connection);
    // The operator finds the store as it was: the stranger's requests were turned down, not lost on the way.
    natsConnection_ConnectTo(&connection, servers.Url(0).c_str());
    natsConnection_JetStream(&jetStream, connection, nullptr);
    for (const char* stream : {"DREVALON_ROOMS", "KV_drevalon_rooms"}) {
      jsStreamInfo* info = nullptr;
      stillThere.push_back(js_GetStreamInfo(&info, jetStream, stream, nullptr, nullptr) == NATS_OK &&
                           info->State.Msgs > 0);
      if (info) jsStreamInfo_Destroy(info);
    }
    jsCtx_Destroy(jetStream);
    natsConnection_Destroy(connection);
  };
  std::string script = std::string(kIntoTheFight) + kToTheWin;
  Play(script, script);
  stop = true;
  if (ghosts.joinable()) ghosts.join();
  ASSERT_EQ(deletions.size(), 3u);
  for (natsStatus status : deletions) EXPECT_NE(status, NATS_OK) << "a player deletes nothing of the store";
  EXPECT_EQ(stillThere, (std::vector<bool>{true, true})) << "the room stream and the records, with what they held";
  for (int game = 0; game < 2; ++game) {
    std::string log = Log(game);
    EXPECT_EQ(log.find("rooms looked at"), log.rfind("rooms looked at")) << "one search each\n" << log;
  }
}

// The ids under which the stream would have taken the games' next kept messages, were they made of the room, the
// sender and the number: junk is stored under the next 20,000 of them for each player in a room.
TEST_F(TwoPlayers, AStrangerTakingTheNextKeptMessageIdsKeepsNothingFromThePartner) {
  Player stranger(servers.UserUrl(0));
  std::set<std::string> taken;
  MeetUnder([&](const std::vector<std::string>& rooms) {
    for (const std::string& room : rooms) {
      RawPeer reader(servers.UserUrl(0));
      reader.Follow(room);
      for (const std::string& player : reader.Listed()) {
        if (!taken.insert(player).second) continue;
        for (int number = 1; number <= 20000; ++number) {
          jsPubOptions options;
          jsPubOptions_Init(&options);
          std::string id = fmt::format("{}.{}.{}", room, player.substr(0, 16), number);
          options.MsgId = id.c_str();
          js_PublishAsync(stranger.jetStream, ("drevalon.room." + room + ".kept").c_str(), "junk", 4, &options);
        }
        jsPubOptions done;
        jsPubOptions_Init(&done);
        done.MaxWait = 20000;
        js_PublishAsyncComplete(stranger.jetStream, &done);
      }
    }
    std::this_thread::sleep_for(200ms);
  });
  EXPECT_GE(taken.size(), 2u) << "both games' ids were taken";
}

// Every second a new key writes itself into each room and speaks there, hello and beats, but never says where it
// stands.
TEST_F(TwoPlayers, GhostsThatOnlySpeakEverySecondTakeNoSeat) {
  std::vector<std::unique_ptr<RawPeer>> ghosts;
  auto nextGhost = Steady::now();
  MeetUnder([&](const std::vector<std::string>& rooms) {
    if (Steady::now() >= nextGhost && ghosts.size() < 200) {
      nextGhost += 1s;
      for (const std::string& room : rooms) {
        auto& ghost = ghosts.emplace_back(std::make_unique<RawPeer>(servers.UserUrl(0)));
        ghost->Follow(room);
        ghost->List({ghost->UserId()});
        ghost->Send("hello", json::object());
      }
    }
    for (auto& ghost : ghosts) ghost->Beat();
    std::this_thread::sleep_for(400ms);
  });
  EXPECT_GE(ghosts.size(), 10u);
}

// A key lists itself in the room that the first game waits in, speaks there, and sends a table of properties as a
// game does as it comes in, so that it takes the free seat; but it never says that it is on its way to the level. It
// is sent away after the wait, and the two games still meet.
TEST_F(TwoPlayers, AGhostWithATableOfPropertiesIsSentAwayFromTheSeat) {
  std::unique_ptr<RawPeer> ghost;
  MeetUnder([&](const std::vector<std::string>&) {
    if (!ghost) {
      ghost = std::make_unique<RawPeer>(servers.UserUrl(0));
      ghost->Follow(room);
      ghost->List({ghost->UserId()});
      ghost->Send("hello", json::object());
      ghost->Send("props", {{"props", {{"Status", {"i", 0}}}}}, true);
    }
    ghost->Beat();
    std::this_thread::sleep_for(400ms);
  });
  EXPECT_NE(Log(0).find("sent away"), std::string::npos) << "the ghost took the first game's seat\n" << Log(0);
}

// One beat signed by each of 64 keys made for the purpose, sent again and again into every room as fast as `Flood`
// sends; the keys are made anew every 5 s, so that their beats stay fresh.
TEST_F(TwoPlayers, BeatsReplayedFromThrowawayKeysKeepNoJoinerOut) {
  Player stranger(servers.UserUrl(0));
  std::vector<std::pair<std::string, std::string>> beats;  // on each room's live subject
  std::set<std::string> flooded;
  auto signedAt = Steady::now();
  Steady::duration flooding{};
  int64_t sent = 0;
  MeetUnder([&](const std::vector<std::string>& rooms) {
    if (Steady::now() - signedAt > 5s) beats.clear(), flooded.clear(), signedAt = Steady::now();
    for (const std::string& room : rooms) {
      if (!flooded.insert(room).second) continue;
      for (int i = 0; i < 64; ++i) beats.emplace_back("drevalon.room." + room + ".live", BeatOfAThrowawayKey(room));
    }
    auto from = Steady::now();
    sent += Flood(stranger.connection, beats, 500ms);
    flooding += Steady::now() - from;
    if (beats.empty()) std::this_thread::sleep_for(10ms);
  });
  fmt::print("{} beats replayed, {:.0f} a second\n", sent, sent / std::chrono::duration<double>(flooding).count());
  EXPECT_GT(sent, 1000000);
}

// A rollup of the whole bucket, and of the room stream, on a room's own key, every 0.1 s.
TEST_F(TwoPlayers, RollupsEveryTenthOfASecondWipeNoRoom) {
  Player stranger(servers.UserUrl(0));
  int refused = 0, tried = 0;
  MeetUnder([&](const std::vector<std::string>& rooms) {
    for (const std::string& room : rooms) {
      for (const std::string& subject : {"$KV.drevalon_rooms.room_" + room, "drevalon.room." + room + ".kept"}) {
        natsMsg* message = nullptr;
        natsMsg_Create(&message, subject.c_str(), nullptr, "{}", 2);
        natsMsgHeader_Set(message, "Nats-Rollup", "all");
        jsPubAck* answer = nullptr;
        refused += js_PublishMsg(&answer, stranger.jetStream, message, nullptr, nullptr) != NATS_OK;
        ++tried;
        jsPubAck_Destroy(answer);
        natsMsg_Destroy(message);
      }
    }
    std::this_thread::sleep_for(100ms);
  });
  fmt::print("{} of {} rollups refused\n", refused, tried);
  EXPECT_GT(tried, 50);
  EXPECT_EQ(refused, tried);
}

// The master's server in a cluster of three is killed mid-fight. Its game goes over to another, and the hits that the
// two players dealt meanwhile all count when they come: the boss's hit points on both screens meet again, stay
// together, and one death of the boss ends the fight on both.
TEST_F(TwoPlayers, LosingTheMastersServerInAClusterKeepsOneBoss) {
  cluster.emplace(MessageServers::Public("a long random text", 3));
  addresses[0] = cluster->Url(0) + "," + cluster->Url(1);
  addresses[1] = cluster->Url(2);
  badLine = false;
  std::optional<double> killedAt;  // on the wall clock, which is the master's network clock
  later = {{15s, [&] {
              std::string master = Log(0);
              size_t connected = master.rfind("co-op: connected to ");
              if (connected == std::string::npos) return;
              std::string url = master.substr(connected, master.find('\n', connected) - connected);
              for (int node = 0; node < 2; ++node) {
                if (!url.ends_with(fmt::format(":{}", cluster->Port(node)))) continue;
                cluster->Stop(node);
                killedAt = WallSeconds();
              }
            }}};
  std::string script = std::string(kIntoTheFight) + Sampled(80) + kToTheWin;
  Play(script, script);
  ASSERT_TRUE(killedAt) << "the master's server was found and killed\n" << Log(0);

  auto master = BossOnScreen(Log(0)), member = BossOnScreen(Log(1));
  auto [before, momentsBefore] = LargestGap(master, member, 0, *killedAt);
  auto [during, momentsDuring] = LargestGap(master, member, *killedAt, *killedAt + kSettling);
  auto [after, momentsAfter] = LargestGap(master, member, *killedAt + kSettling, 1e12);
  fmt::print(
      "largest gap of the boss's hit points between the screens: {:.2f} % at {} moments before the kill, "
      "{:.2f} % at {} in the {} s after it, {:.2f} % at {} later\n",
      before, momentsBefore, during, momentsDuring, kSettling, after, momentsAfter);
  EXPECT_GE(momentsBefore, 6);
  EXPECT_GE(momentsAfter, 8) << "several seconds of the fight after the kill";
  EXPECT_LE(before, kApart);
  EXPECT_LE(after, kApart) << "the hits held up by the lost server all counted";
  EXPECT_EQ(Log(1).find("co-op: the partner left"), std::string::npos) << "the member never fought a boss of its own";
}

// The operator deletes the room store mid-fight. Both games make it again within seconds and fight on as one: the
// boss's hit points on both screens meet again, and one death of the boss ends the fight on both.
TEST_F(TwoPlayers, ARoomStoreDeletedMidFightIsMadeAgain) {
  badLine = false;
  addresses[0] = addresses[1] = servers.Url(0);  // a good line, so that the screens differ only by what the store lost
  meddleAt = 15s;
  std::vector<natsStatus> deletions;
  std::optional<double> deletedAt;
  meddle = [&] {
    natsConnection* connection = nullptr;
    jsCtx* jetStream = nullptr;
    natsConnection_ConnectTo(&connection, servers.Url(0).c_str());  // as the operator
    natsConnection_JetStream(&jetStream, connection, nullptr);
    deletions = {js_DeleteStream(jetStream, "DREVALON_ROOMS", nullptr, nullptr),
                 js_DeleteKeyValue(jetStream, "drevalon_rooms")};
    deletedAt = WallSeconds();
    jsCtx_Destroy(jetStream);
    natsConnection_Destroy(connection);
  };
  std::string script = std::string(kIntoTheFight) + Sampled(80) + kToTheWin;
  Play(script, script);
  ASSERT_EQ(deletions, (std::vector<natsStatus>{NATS_OK, NATS_OK}));
  std::string master = Log(0), member = Log(1);
  EXPECT_NE(master.find("co-op: the room records are gone; making them again"), std::string::npos) << master;
  EXPECT_NE((master + member).find("co-op: the room stream is gone; making it again"), std::string::npos);
  for (const std::string& log : {master, member}) {
    EXPECT_EQ(log.find("co-op: the partner left"), std::string::npos) << "one fight\n" << log;
  }
  const auto onMaster = BossOnScreen(master), onMember = BossOnScreen(member);
  auto [during, momentsDuring] = LargestGap(onMaster, onMember, *deletedAt, *deletedAt + kSettling);
  auto [after, momentsAfter] = LargestGap(onMaster, onMember, *deletedAt + kSettling, 1e12);
  fmt::print(
      "largest gap of the boss's hit points between the screens: {:.2f} % at {} moments in the {} s after the "
      "store went, {:.2f} % at {} later\n",
      during, momentsDuring, kSettling, after, momentsAfter);
  EXPECT_GE(momentsAfter, 8) << "several seconds of the fight after the store went";
  EXPECT_LE(after, kApart);
}

// A stranger rewrites the record of the room that the first game waits in four times a second, faster than a
// compare-and-set goes to the server and back over the games' slow lines: the second game still takes its seat.
TEST_F(TwoPlayers, AStrangerRewritingTheWaitingRoomCannotKeepTheSecondGameOut) {
  badLine = false;
  RawPeer stranger(servers.UserUrl(0));
  std::atomic<bool> stop = false;
  std::thread rewrites;
  int written = 0;
  beforeSecond = [&] {
    stranger.Follow(room);
    rewrites = std::thread([&] {
      for (auto until = Steady::now() + 40s; !stop && Steady::now() < until; std::this_thread::sleep_for(250ms)) {
        written += stranger.List({std::string(64, 'e')});
      }
    });
  };
  std::string script = std::string(kIntoTheFight) + kToTheWin;
  Play(script, script);
  stop = true;
  if (rewrites.joinable()) rewrites.join();
  fmt::print("the stranger rewrote the room's record {} times\n", written);
  EXPECT_GT(written, 40);
}

// The room member's line stalls for 4 s, and later for 10 s: the master plays on meanwhile as after a kill, and the
// member comes back into the same fight, which one death of the boss ends on both phones.
TEST_F(TwoPlayers, AStalledLineKeepsOneFight) {
  badLine = false;
  later = {{12s, [&] { lines[1].Stall(4s); }}, {30s, [&] { lines[1].Stall(10s); }}};
  meddle = [] {};
  meddleAt = 1s;
  std::string script = std::string(kIntoTheFight) + kToTheWin;
  Play(script, script);
  ASSERT_EQ(later.size(), 2u);
  std::string master = Log(0), member = Log(1);
  auto count = [](const std::string& log, std::string_view line) {
    size_t found = 0;
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++found;
    return found;
  };
  EXPECT_EQ(count(master, "co-op: the partner is back"), 2u) << master;
  EXPECT_EQ(count(member, "co-op: the line to the server is silent"), 2u) << member;
  EXPECT_EQ(count(member, "co-op: the partner left"), 0u) << "the member never fought a boss of its own\n" << member;
  fmt::print("the two games ended {:.2f} s apart\n", std::chrono::duration<double>(ended[1] - ended[0]).count());
}

// The member's line stalls for 4 s just as its copy of the boss comes in, so that the copy opens to damage seconds
// after the master's boss: the master's hits of those seconds, which come first, count once the copy can take them, and
// the two screens show one fight.
TEST_F(TwoPlayers, AStallAsTheBossComesInKeepsTheScreensTogether) {
  badLine = false;
  HomeLines();
  std::optional<double> stalledAt;  // on the wall clock, which is the master's network clock
  watch = [&] {
    if (stalledAt || Log(1).find("\nboss ") == std::string::npos) return;
    lines[1].Stall(4s);
    stalledAt = WallSeconds();
  };
  std::string script = std::string(kIntoTheFight) + Sampled(80) + kToTheWin;
  Play(script, script);
  ASSERT_TRUE(stalledAt) << "the member's boss came in\n" << Log(1);
  const auto onMaster = BossOnScreen(Log(0)), onMember = BossOnScreen(Log(1));
  auto [largest, moments] = LargestGap(onMaster, onMember, *stalledAt + kSettling, 1e12);
  auto after = SteadyGap(onMaster, onMember, *stalledAt + kSettling, 1e12).first;
  fmt::print(
      "gap of the boss's hit points between the screens after the stall: {:.2f} % at most, {:.2f} % kept at two "
      "moments in a row, at {} moments\n",
      largest, after, moments);
  EXPECT_GE(moments, 8) << "several seconds of the fight after the stall";
  EXPECT_LE(after, kApart);
}

// Both lines go silent mid-fight for longer than a link is waited for: each game gives up 15 s after it last heard the
// server, however long its requests on the dead line wait, and shows the way back to the map.
TEST_F(TwoPlayers, BothPlayersOfASilentLineGiveUpAfterFifteenSeconds) {
  badLine = false;
  std::optional<double> stalledAt, gaveUp[2];
  later = {{15s, [&] {
              for (FaultProxy& line : lines) line.Stall(25s);
              stalledAt = WallSeconds();
            }}};
  watch = [&] {
    for (int game = 0; game < 2; ++game) {
      if (!gaveUp[game] && stalledAt &&
          Log(game).find("co-op: the link to the server stopped answering") != std::string::npos)
        gaveUp[game] = WallSeconds();
    }
  };
  std::string script = std::string(kIntoTheFight) + R"(wait-for text "Please check your internet connection." 60
tap Yes
wait-for scene Choose 20
)";
  Play(script, script);
  ASSERT_TRUE(stalledAt);
  for (int game = 0; game < 2; ++game) {
    ASSERT_TRUE(gaveUp[game]) << Log(game);
    fmt::print("game {} gave up {:.1f} s after its line went silent\n", game, *gaveUp[game] - *stalledAt);
    EXPECT_NEAR(*gaveUp[game] - *stalledAt, 15, 1) << Log(game);
  }
}

// Two presses of the play-together button a few milliseconds apart can each find no room and make one; the two
// rooms become one.
TEST_F(TwoPlayers, PairsThatPressTogetherAllMeet) {
  std::mt19937 random(42);
  auto shift = [&] { return std::chrono::milliseconds(random() % 51); };
  PrintTimes("over a line of no delay", Meet(50, 0ms, 0ms, shift));
  fmt::print("{} pairs made two rooms at once\n", merged);
}

// Three press the play-together button at about the same moment: the first waits in its room, and the two others find
// it at once and list themselves for its one free seat. The one whom its master does not seat hears nothing of that
// room and waits in one of its own, where a fourth who presses a little later meets it: two pairs, nobody alone.
TEST_F(TwoPlayers, OfThreeWhoLookAtOnceTheOneLeftOverMeetsAFourth) {
  const std::string names[] = {"first", "second", "third", "fourth"};
  const std::string intoTheLevel = "wait-for scene Level 60\nwait 5\n";
  std::vector<pid_t> games = {Start(names[0], kToTheSearch + intoTheLevel, 1, Address(0))};
  ASSERT_TRUE(WaitForARoom());
  double at = std::ceil(WallSeconds()) + 9;  // the games take some seconds to start
  for (int game = 1; game < 4; ++game) {
    std::string script = std::string(kToTheBossBox) +
                         fmt::format("wait-for network-time-at {:.3f}\ntap Team\n", game < 3 ? at : at + 6) +
                         intoTheLevel;
    games.push_back(Start(names[game], script, game + 1, Address(game % 2)));
  }
  int masters = 0, members = 0, passedOver = 0;
  std::string logs;
  for (int game = 0; game < 4; ++game) {
    int status = 0;
    waitpid(games[game], &status, 0);
    std::string log = Read(names[game]);
    logs += fmt::format("--- {}\n{}\n", names[game], log);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << names[game] << "\n" << log;
    masters += log.find("into the level, as the room's master") != std::string::npos;
    members += log.find("into the level, as the room's member") != std::string::npos;
    passedOver += log.find("the room's seats went to others first") != std::string::npos;
  }
  EXPECT_EQ(masters, 2) << logs;
  EXPECT_EQ(members, 2) << logs;
  fmt::print("{} of the two who pressed at once found the seat taken\n", passedOver);
}

// Each pair's first press starts the game's own server, which neither game found running, and the other press comes
// a few milliseconds later, while the first game is making the room store: the second waits for it, and they meet.
TEST_F(TwoPlayers, PairsThatStartTheirOwnServerTogetherAllMeet) {
  std::mt19937 random(44);
  auto shift = [&] { return std::chrono::milliseconds(random() % 51); };
  constexpr int kPairs = 12;
  PrintTimes("on the game's own server, which the pair started", Meet(kPairs, 0ms, 0ms, shift, /*ownServer=*/true));
  // Each server ends soon after its last game.
  for (auto limit = Steady::now() + 20s; Steady::now() < limit; std::this_thread::sleep_for(100ms)) {
    int running = 0;
    for (int pair = 0; pair < kPairs; ++pair) running += OwnServerRuns(pair);
    if (running == 0) break;
  }
  for (int pair = 0; pair < kPairs; ++pair) EXPECT_FALSE(OwnServerRuns(pair)) << "pair " << pair;
}

// Over a slow, uneven line a join can lose its compare-and-set to the master's refresh of the room, and tries again.
TEST_F(TwoPlayers, PairsMeetOverASlowUnevenLine) {
  std::mt19937 random(43);
  auto shift = [&] { return std::chrono::milliseconds(1000 + random() % 2000); };
  PrintTimes("over a line of 150 +/- 75 ms", Meet(4, 37ms, 113ms, shift));
  PrintTimes("over a line of 300 +/- 150 ms", Meet(20, 75ms, 225ms, shift));
}

}  // namespace
