#pragma once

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

 private:
  Options options_;
  std::string temporaryFolder_;
};

/// Runs a script; docs/testing.md lists the commands. Throws at the first line that fails, naming it.
void RunScript(Session& session, std::istream& script);
/// Random taps, drags, back keys, pauses and clock jumps.
void RunMonkey(Session& session, double minutes, uint64_t seed);
