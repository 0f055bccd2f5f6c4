#include <cfloat>
#include <iomanip>
#include <sstream>

#include "bosses/framework/base_boss_controller.h"
#include "platform/online/rooms/rooms.h"
#include "platform/render/screen.h"
#include "session.h"

namespace {

using Words = std::vector<std::string>;

constexpr double kDefaultTimeout = 10;

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

Words SplitWords(const std::string& line) {
  std::istringstream stream(line);
  Words words;
  for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words.push_back(word);
  return words;
}

double Number(const std::string& word) {
  std::optional<double> number = ParseNumber(word);
  if (!number || std::abs(*number) > 1e12) Fail("\"{}\" is not a number", word);
  return *number;
}

/// Scripts count from the top left, like a screenshot.
Vec2 Point(const Words& words) { return Vec2(Number(words[0]), kCanvasSize.y - Number(words[1])); }

/// A no-break space reads as a blank, as it looks.
bool ShowsText(const std::string& wanted) {
  return std::ranges::any_of(Inspect::VisibleTexts(), [&](const std::string& text) {
    return ReplaceAll(text, "\u00a0", " ").find(wanted) != std::string::npos;
  });
}

void WaitUntil(Session& session, const Words& words, const std::function<bool()>& holds) {
  double timeout = words.size() > 1 ? Number(words[1]) : kDefaultTimeout;
  for (double waited = 0; !holds(); waited += Time::kFrame) {
    if (waited >= timeout) Fail("\"{}\" did not come within {} s", words[0], timeout);
    session.Step();
  }
}

void Wait(Session& session, const Words& words) {
  if (std::string problem = OutOfRange(words[0], kMostWaitSeconds); !problem.empty()) Fail("{}", problem);
  session.Wait(Number(words[0]));
}

/// The next multiple of the step on the co-op network clock, so that two games can act at one moment.
double NextNetworkStep(double step) { return (std::floor(Rooms::NetworkTime() / step) + 1) * step; }

/// Until the co-op network clock next passes a multiple of the step, so that two games can act at one moment.
void WaitForNetworkTime(Session& session, const Words& words) {
  double due = NextNetworkStep(Number(words[0]));
  WaitUntil(session, words, [due] { return Rooms::NetworkTime() >= due; });
}

/// Until the co-op network clock reaches this moment, in seconds since 1970, a minute ahead at most: games started
/// apart act at a moment, or at moments, that their caller picks.
void WaitForNetworkTimeAt(Session& session, const Words& words) {
  double due = Number(words[0]);
  if (due - Rooms::NetworkTime() > 60) Fail("{} is more than a minute away", words[0]);
  while (Rooms::NetworkTime() < due) session.Step();
}

void Tap(Session& session, const Words& words) {
  if (words.size() == 2) return session.Tap(Point(words));
  std::optional<Vec2> point = Inspect::PointToTap(words[0]);
  if (!point)
    Fail("{} is {}", words[0], Scene::FindNamed(words[0]) ? "covered or off the screen" : "hidden or not there");
  session.Tap(*point);
}

void SetStored(Session&, const Words& words) {
  const std::string &key = words[0], &type = words[1], &value = words[2];
  if (type == "text") return void(Store::SetText(key, value));
  if (type == "float") {
    std::optional<double> number = ParseNumber(value);
    if (!number) Fail("\"{}\" is not a number", value);
    // As the store reads a saved number: one beyond a float's range is no float at all.
    if (!(std::abs(*number) <= FLT_MAX)) return Store::Delete(key);
    return void(Store::SetFloat(key, static_cast<float>(*number)));
  }
  if (type != "int") Fail("the type is int, float or text");
  std::optional<int> number = ParseInt(value);
  if (!number) Fail("\"{}\" is not an int", value);
  Store::SetInt(key, *number);
}

void ExpectStored(Session&, const Words& words) {
  for (const auto& [key, value] : Store::Entries()) {
    if (key == words[0]) return value == words[1] ? void() : Fail("{} is {}, not {}", key, value, words[1]);
  }
  Fail("{} is not stored", words[0]);
}

void ExpectText(Session&, const Words& words) {
  if (!ShowsText(words[0])) Fail("no text \"{}\" among: {}", words[0], fmt::join(Inspect::VisibleTexts(), " | "));
}

void PrintLines(const Words& lines) {
  for (const std::string& line : lines) fmt::print("{}\n", ReplaceAll(line, "\n", " "));
}

void PrintStore(Session&, const Words&) {
  for (const auto& [key, value] : Store::Entries()) fmt::print("{}={}\n", key, value);
}

void PrintNode(const Node& node, int depth) {
  Words components;
  for (const auto& component : node.Components()) components.push_back(component->ClassName());
  fmt::print("{:{}}{}{} ({:.4g}, {:.4g}) {}\n", "", 2 * depth, node.Name(), node.IsActiveSelf() ? "" : " [off]",
             node.LocalPosition().x, node.LocalPosition().y, fmt::join(components, " "));
  for (const Node* child : node.ChildNodes()) PrintNode(*child, depth + 1);
}

void PrintFrames(Session& session, const Words&) {
  Session::SlowestFrames slowest = session.TakeSlowestFrames();
  fmt::print("slowest frame {:.3f} ms in {}; slowest scene change {:.3f} ms, into {}\n", slowest.steady, slowest.scene,
             slowest.change, slowest.changeTo.empty() ? "none" : slowest.changeTo);
}

/// The hit points of each boss in the scene, as its bar shows them, at a moment of the co-op clock: two games that
/// print them at one moment show whether they fight the same boss.
void PrintBoss(Session&, const Words&) {
  for (Ref boss : Scene::FindAll<BaseBossController>()) {
    if (!boss->GetNode()->IsActive() || boss->HP <= 0) continue;
    fmt::print("boss {} at {:.2f} % ({:.1f} of {:.1f} hit points) at network time {:.3f}\n", boss->GetNode()->Name(),
               std::max(boss->currentHP, 0.0f) * 100 / boss->HP, std::max(boss->currentHP, 0.0f), boss->HP,
               Rooms::NetworkTime());
  }
  std::fflush(stdout);  // a test that plays two games reads it as it comes
}

/// The bosses' hit points at each multiple of the step on the co-op clock, from the moment that one comes in until none
/// is left standing: two games sample one whole fight at the same moments, however long it lasts.
void PrintBossEvery(Session& session, const Words& words) {
  double step = Number(words[0]);
  if (!(step > 0)) Fail("the step must be more than 0");
  double timeout = words.size() > 1 ? Number(words[1]) : kDefaultTimeout;
  auto standing = [] {
    return std::ranges::any_of(Scene::FindAll<BaseBossController>(), [](const auto& boss) {
      return boss->GetNode()->IsActive() && boss->HP > 0 && boss->IsAlive();
    });
  };
  double waited = 0;
  for (bool cameIn = false;;) {
    for (double due = NextNetworkStep(step); Rooms::NetworkTime() < due; waited += Time::kFrame) {
      if (waited >= timeout) Fail("the fight did not end within {} s", timeout);
      session.Step();
    }
    if (standing()) {
      cameIn = true;
      PrintBoss(session, words);
    } else if (cameIn) {
      return;
    }
  }
}

void PrintTree(Session&, const Words& words) {
  if (words.empty()) {
    for (const Node* root : Scene::Roots()) PrintNode(*root, 0);
    return;
  }
  Ref node = Scene::FindNamed(words[0]);
  if (!node) Fail("no active object {}", words[0]);
  PrintNode(*node, 0);
}

struct Command {
  std::string_view name;
  size_t fewestWords, mostWords;
  void (*run)(Session& session, const Words& words);
  bool beforeFirstFrame = false;  // whether it can prepare the run
};

// clang-format off
const Command kCommands[] = {
    {"wait", 1, 1, Wait},
    {"wait-for scene", 1, 2, [](Session& s, const Words& w) { WaitUntil(s, w, [&] { return Scene::Name() == w[0] && !Scene::IsLoading(); }); }},
    {"wait-for object", 1, 2, [](Session& s, const Words& w) { WaitUntil(s, w, [&] { return bool(Scene::FindNamed(w[0])); }); }},
    {"wait-for network-time", 1, 2, WaitForNetworkTime},
    {"wait-for network-time-at", 1, 1, WaitForNetworkTimeAt},
    {"wait-for text", 1, 2, [](Session& s, const Words& w) { WaitUntil(s, w, [&] { return ShowsText(w[0]); }); }},
    {"tap", 1, 2, Tap},
    {"press", 2, 2, [](Session& s, const Words& w) { s.Press(Point(w)); }},
    {"move", 3, 3, [](Session& s, const Words& w) { s.MoveFinger(Point(w), Number(w[2])); }},
    {"release", 0, 0, [](Session& s, const Words&) { s.Release(); }},
    {"key", 1, 1, [](Session& s, const Words& w) { s.PressKey(w[0]); }},
    {"pilot on", 0, 0, [](Session& s, const Words&) { s.SetPilot(true); }},
    {"pilot off", 0, 0, [](Session& s, const Words&) { s.SetPilot(false); }},
    {"pause", 0, 0, [](Session&, const Words&) { Engine::SetPaused(true); }},
    {"resume", 0, 0, [](Session&, const Words&) { Engine::SetPaused(false); }},
    {"clock", 1, 1, [](Session&, const Words& w) { Clock::Advance(TimeSpan::FromSeconds(Number(w[0]))); }, true},
    {"store", 3, 3, SetStored, true},
    {"expect store", 2, 2, ExpectStored},
    {"expect text", 1, 1, ExpectText},
    {"print scene", 0, 0, [](Session&, const Words&) { PrintLines({Scene::Name()}); }},
    {"print store", 0, 0, PrintStore},
    {"print texts", 0, 0, [](Session&, const Words&) { PrintLines(Inspect::VisibleTexts()); }},
    {"print buttons", 0, 0, [](Session&, const Words&) { PrintLines(Inspect::ReachableButtons()); }},
    {"print tree", 0, 1, PrintTree},
    {"print frames", 0, 0, PrintFrames},
    {"print boss every", 1, 2, PrintBossEvery},  // before "print boss", which takes no words
    {"print boss", 0, 0, PrintBoss},
    {"screenshot", 1, 1, [](Session&, const Words& w) { Screen::SaveScreenshot(w[0]); }},
};
// clang-format on

void RunLine(Session& session, const Words& words) {
  Words names;
  for (const Command& command : kCommands) {
    Words name = Split(names.emplace_back(command.name), ' ');
    if (words.size() < name.size() || !std::equal(name.begin(), name.end(), words.begin())) continue;
    Words arguments(words.begin() + name.size(), words.end());
    if (arguments.size() < command.fewestWords || arguments.size() > command.mostWords) {
      Fail("wrong number of words after \"{}\"", command.name);
    }
    if (!command.beforeFirstFrame) session.Begin();
    command.run(session, arguments);
    if (auto errors = Log::TakeErrors(); !errors.empty()) Fail("{}", errors.front());
    return;
  }
  std::string line = fmt::format("{}", fmt::join(words, " "));
  Fail("no command \"{}\"{}", line, DidYouMean(line, names));
}

}  // namespace

void RunScript(Session& session, std::istream& script) {
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    ++number;
    try {
      if (Words words = SplitWords(line); !words.empty()) RunLine(session, words);
    } catch (const std::exception& failure) {
      Fail("line {}: {}", number, failure.what());
    }
  }
}
