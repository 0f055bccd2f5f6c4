#pragma once

#include "pilot.h"
#include "platform/engine.h"

/// The game on a simulated clock, stepped as fast as it goes unless it has a window.
class Session {
 public:
  struct Options {
    EngineOptions engine;
    std::string now = "2031-03-07T12:00:00";
    std::string scene = "MainHome";  // empty for none
    bool window = false;
  };

  explicit Session(Options options);
  ~Session();

  /// Throws if the engine logs an error on the way.
  void Step(int frames = 1);
  void Wait(double seconds) { Step(static_cast<int>(std::lround(seconds / Time::kFrame))); }
  /// Runs the first frame, if none has run.
  void Begin() { Step(Time::Frame() == 0); }

  // Points are canvas pixels from the bottom left.
  void Tap(Vec2 point);
  void Press(Vec2 point);
  void MoveFinger(Vec2 to, double seconds);
  void Release();
  void PressKey(std::string_view key);
  /// The pilot gives the finger up from a `Press` to the next `Release`.
  void SetPilot(bool on);
  /// What the last frame's logic took.
  double FrameMilliseconds() const { return frameMilliseconds_; }
  /// The slowest frame since the last call, in one scene, and the slowest that went from one scene to another.
  struct SlowestFrames {
    double steady = 0, change = 0;  // milliseconds
    std::string scene, changeTo;
  };
  SlowestFrames TakeSlowestFrames() { return std::exchange(slowest_, {}); }

 private:
  void TakeFingerFromPilot();
  void NoteFrame(const std::string& sceneBefore);

  Options options_;
  std::string temporaryFolder_;
  std::optional<Pilot> pilot_;
  bool fingerTaken_ = false;
  double frameMilliseconds_ = 0;
  SlowestFrames slowest_;
};

/// Empty when the text is a number from 0 to `most`, else why not, in plain words: not a number is in no range. What
/// counts time in frames takes no more than its range, so that a count never wraps.
std::string OutOfRange(const std::string& text, double most);
constexpr double kMostWaitSeconds = 24 * 60 * 60;

/// Runs a script; docs/testing.md lists the commands. Throws at the first line that fails, naming it.
void RunScript(Session& session, std::istream& script);
/// Random taps, drags, back keys, pauses and clock jumps.
void RunMonkey(Session& session, double minutes, uint64_t seed);

/// A level still in play after this long has stalled.
constexpr double kLevelSeconds = 600;

struct LevelRun {
  int index = 0;
  std::string mode = "mission";
  int difficulty = 1;
  int ship = 0, shipLevel = 0;
  bool idle = false, invulnerable = false;
  std::string screenshot;
  double screenshotAt = 0;  // seconds
};
/// Each ship's ID and name, for the content that is open, and how many there are.
std::pair<std::string, int> ShipList();
/// Plays one level as a returning player who refuses respawns, and prints how it went as a line of JSON.
void RunLevel(Session& session, const LevelRun& run);
