/*
 * Runs the game frame by frame for the dev tools, with the clock set to a given time and a finger
 * that the caller or the pilot moves. Input calls set the finger or key state and then run frames
 * through `Step`, where the engine acts on it. `fingerTaken_` decides whose finger it is: while it
 * is set, the pilot does not fly.
 */
#include "session.h"

#include <filesystem>
#include <thread>

#include "core/developer/developer_mode.h"
#include "core/helpers/zelk.h"
#include "platform/audio/audio_device.h"
#include "platform/online/rooms/rooms.h"
#include "platform/online/web.h"
#include "platform/render/screen.h"
#include "platform/run/window.h"

Session::Session(Options options) : options_(std::move(options)) {
  std::optional<DateTime> now = DateTime::Parse(options_.now);
  if (!now) throw std::invalid_argument("--now takes a time such as 2031-03-07T12:00:00");
  Clock::Simulate(*now);
  if (options_.engine.dataFolder.empty()) {
    // `mkdtemp` replaces the six X's in place, so the string then holds the real path.
    temporaryFolder_ = std::filesystem::temp_directory_path() / "drevalon-XXXXXX";
    if (!mkdtemp(temporaryFolder_.data())) throw std::runtime_error("cannot make a temporary folder");
    options_.engine.dataFolder = temporaryFolder_;
  }
  isDeveloperTool = true;
  Engine::Open(options_.engine);
  Zelk::rng.Seed(options_.engine.seed);  // so that a seeded run shuffles the same way every time
  if (options_.window) {
    Screen::OpenWindow();
    AudioDevice::Open();
  }
  if (!options_.scene.empty()) Scene::Load(options_.scene);
}

Session::~Session() {
  // The engine closes before its data folder may be deleted.
  Engine::Close();
  std::error_code ignored;
  if (!temporaryFolder_.empty()) std::filesystem::remove_all(temporaryFolder_, ignored);
}

void Session::Step(int frames) {
  for (; frames > 0; --frames) {
    // Taken before the work, so that the sleep below only fills what is left of the frame.
    auto frameEnd = std::chrono::steady_clock::now() + std::chrono::duration<double>(Time::kFrame);
    if (options_.window) Window::PumpEvents(Window::Keys::All);
    if (pilot_ && !fingerTaken_) pilot_->Fly();
    std::string scene = Scene::Name();
    auto start = std::chrono::steady_clock::now();
    Engine::Step();
    frameMilliseconds_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    NoteFrame(scene);
    if (options_.window) Screen::Present();
    // A server answers in real time, and a partner plays in it, so simulated time must not run away from them.
    if (options_.window || Web::IsBusy() || !Rooms::IsIdle()) std::this_thread::sleep_until(frameEnd);
    if (auto errors = Log::TakeErrors(); !errors.empty()) throw std::runtime_error(errors.front());
  }
}

// A frame that ends in another scene counts as a change, so loading does not distort the steady
// figure.
void Session::NoteFrame(const std::string& sceneBefore) {
  if (Scene::Name() != sceneBefore) {
    if (frameMilliseconds_ > slowest_.change) slowest_.change = frameMilliseconds_, slowest_.changeTo = Scene::Name();
  } else if (frameMilliseconds_ > slowest_.steady) {
    slowest_.steady = frameMilliseconds_, slowest_.scene = Scene::Name();
  }
}

void Session::Tap(Vec2 point) {
  Press(point);
  Release();
}

void Session::Press(Vec2 point) {
  TakeFingerFromPilot();
  Input::Press(point);
  Step();
}

void Session::MoveFinger(Vec2 to, double seconds) {
  Vec2 from = Input::FingerPosition();
  // Even a move of 0 seconds takes one frame. With 4 frames the finger goes 1/4, 1/2, 3/4 and then
  // exactly to the end.
  int frames = std::max(1, static_cast<int>(std::lround(seconds / Time::kFrame)));
  for (int i = 1; i <= frames; ++i) {
    Input::Move(Lerp(from, to, static_cast<float>(i) / frames));
    Step();
  }
}

void Session::Release() {
  // Keeps the pilot from pressing again during the frames that the release needs.
  fingerTaken_ = true;
  Input::Release();
  while (Input::IsFingerDown()) Step();
  fingerTaken_ = false;
}

void Session::PressKey(std::string_view key) {
  Input::PressKey(key);
  Step(2);
}

void Session::SetPilot(bool on) {
  if (pilot_) pilot_->LetGo();
  pilot_ = on ? std::optional(Pilot()) : std::nullopt;
}

void Session::TakeFingerFromPilot() {
  if (pilot_ && pilot_->LetGo()) Release();
  // Set after `Release`, which clears it.
  fingerTaken_ = true;
}

std::string OutOfRange(const std::string& text, double most) {
  std::optional<double> value = ParseNumber(text);
  // With a most of 10, "10" passes, while "-1", "11" and "abc" get the message.
  return value && *value >= 0 && *value <= most ? "" : fmt::format("Value {} not in range 0 to {}", text, most);
}
