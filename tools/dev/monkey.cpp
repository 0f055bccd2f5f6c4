#include <random>

#include "session.h"

void RunMonkey(Session& session, double minutes, uint64_t seed) {
  std::mt19937_64 dice(seed);  // its own, so that its choices do not shift the game's draws
  auto below = [&](size_t top) { return static_cast<int>(dice() % top); };
  auto anywhere = [&] { return Vec2{below(720), below(1280)}; };

  session.Begin();
  int moves = 0;
  for (; Time::RealNow() < minutes * 60; ++moves) {
    int roll = below(100);
    if (roll < 45) {
      // Blind taps seldom find a small button.
      std::vector<std::string> buttons = Inspect::ReachableButtons();
      session.Tap(buttons.empty() ? anywhere()
                                  : Inspect::PointToTap(buttons[below(buttons.size())]).value_or(anywhere()));
    } else if (roll < 60) {
      session.Tap(anywhere());
    } else if (roll < 85) {
      session.Press(anywhere());
      Vec2 to = anywhere();
      session.MoveFinger(to, below(60) * Time::kFrame);
      session.Release();
    } else if (roll < 95) {
      session.PressKey(Input::kBackKey);
    } else {
      // Away for up to two days, or the clock is set back by up to half a day.
      Engine::SetPaused(true);
      if (roll >= 97) Clock::Advance(TimeSpan::FromMinutes(below(60 * 60) - 12 * 60));
      Engine::SetPaused(false);
    }
    session.Step(below(40));
  }
  fmt::print("{} moves, ending in {}\n", moves, Scene::Name());
}
