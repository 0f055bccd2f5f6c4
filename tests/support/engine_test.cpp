/*
 * Gives each test an engine of its own in a temporary folder, with a simulated clock and a fixed
 * seed, and fails the test if errors remain in the log at the end. Time passes only in whole
 * frames through Step, on which the waiting, tapping and dragging helpers are built.
 */
#include "support/engine_test.h"

#include <cstdlib>
#include <filesystem>

#include "core/helpers/zelk.h"

EngineTest::EngineTest() {
  static bool used = false;
  if (std::exchange(used, true)) throw std::logic_error("each engine test needs a process of its own: use ctest");
  // Mesa leaks at exit, so tests draw in software.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  // Both variables must be set before Engine::Open brings up the display.
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);

  // mkdtemp writes the real name over the six X characters, so the path has to be a string that
  // can be changed.
  std::string folder = std::filesystem::temp_directory_path() / "drevalon-test-XXXXXX";
  Log::SetThreshold(Log::Level::Warning);
  Clock::Simulate(*DateTime::Parse("2031-03-07T12:00:00"));
  Engine::Open({.dataFolder = mkdtemp(folder.data()), .seed = 1});
  Zelk::rng.Seed(1);
}

EngineTest::~EngineTest() {
  // Closing comes first, so errors logged during shutdown count too and the folder is no longer in
  // use when it is removed.
  Engine::Close();
  EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
  std::filesystem::remove_all(Engine::Options().dataFolder);
}

void EngineTest::Restart(const std::string& remoteConfigUrl) {
  // Copies the options before Close, which keeps the data folder and with it the saved state.
  EngineOptions options = Engine::Options();
  options.remoteConfigUrl = remoteConfigUrl;
  Engine::Close();
  Engine::Open(options);
}

void EngineTest::Step(int frames) {
  while (frames-- > 0) Engine::Step();
}

void EngineTest::Run(Duration time) { Step(static_cast<int>(std::lround(time.count() / Time::kFrame))); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, Duration limit) {
  // The condition is tested before the first step, so one that already holds costs no frame.
  for (double frames = limit.count() / Time::kFrame; !condition(); Step()) {
    if (--frames < 0) return false;
  }
  return true;
}

Ref<Node> EngineTest::Spawn(std::string_view path, Vec2 position) {
  if (!Content::Exists(path)) throw std::invalid_argument("no template " + std::string(path));
  return Instantiate(Template::Load(path), {.position = ToVec3(position)});
}

Ref<Node> EngineTest::Make(std::string_view json) {
  static int made = 0;
  // The counter gives every definition its own path, so one template never replaces another.
  std::string path = fmt::format("test/made{}", ++made);
  Content::Define(path, json);
  return Instantiate(Template::Load(path));
}

void EngineTest::ExpectError(const std::string& text) {
  // Expects exactly one error and takes it from the log, so the destructor does not report it
  // again.
  EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr(text)));
}

void EngineTest::Tap(std::string_view name) {
  std::optional<Vec2> point = Inspect::PointToTap(name);
  // A failed assertion leaves only this helper; the calling test goes on.
  ASSERT_TRUE(point) << "cannot tap " << name;
  Input::Press(*point);
  Input::Release();
  Step(3);
}

void EngineTest::Drag(Vec2 from, Vec2 to, Duration time) {
  Input::Press(from);
  Step();
  // A time shorter than one frame gives zero moves, and so no division by zero; otherwise the last
  // move lands exactly on the target.
  for (int frames = static_cast<int>(time.count() / Time::kFrame), i = 1; i <= frames; ++i) {
    Input::Move(Lerp(from, to, static_cast<float>(i) / frames));
    Step();
  }
  Input::Release();
  Step();
}

std::vector<std::string> EngineTest::Titles() {
  std::vector<std::string> visible = Inspect::VisibleTexts(), shown;
  for (Ref text : Scene::FindAll<Text>()) {
    if (text->Parent()->Name() == "Title" && std::ranges::count(visible, text->text)) shown.push_back(text->text);
  }
  return shown;
}

std::vector<std::string> EngineTest::CloseInTurn(const std::function<bool()>& popupShown) {
  constexpr int kSettled = 40;  // frames with the same titles
  std::vector<std::string> seen, last;
  for (int frame = 0, still = 0; frame < 60 * 40 && popupShown(); ++frame) {
    Step();
    std::vector<std::string> shown = Titles();
    still = shown == last ? still + 1 : 0;
    last = shown;
    // Equality, not at least: Back is pressed once per settled stretch, even if the titles stay
    // the same afterwards.
    if (still != kSettled) continue;
    EXPECT_EQ(shown.size(), 1u) << testing::PrintToString(shown);
    EXPECT_LE(std::ranges::count(Inspect::ReachableButtons(), "Close"), 1) << testing::PrintToString(shown);
    if (!shown.empty()) seen.push_back(shown[0]);
    PressBack();
  }
  Run(1s);
  return seen;
}

void EngineTest::PressBack() {
  Input::PressKey(Input::kBackKey);
  Step(2);
}
