#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "platform/engine.h"

using namespace std::chrono_literals;

/// The real engine on the shipped content, with no window, and with a store, a seed and a clock of its own.
/// It fails if the engine logs an error. One such test runs in a process, so run them through ctest.
class EngineTest : public testing::Test {
 protected:
  using Duration = std::chrono::duration<double>;

  EngineTest();
  ~EngineTest() override;

  /// Closes the engine and opens it on the same data folder.
  void Restart(const std::string& remoteConfigUrl = "");
  void Step(int frames = 1);
  /// In real time.
  void Run(Duration time);
  /// False when the limit passes first.
  bool RunUntil(const std::function<bool()>& condition, Duration limit = 10s);

  Ref<Node> Spawn(std::string_view path, Vec2 position = {});
  /// An object from a template written in the test.
  Ref<Node> Make(std::string_view json);
  template <class T>
  int CountActive() {
    return static_cast<int>(Scene::FindAll<T>().size());
  }

  // Through the real input path: a hidden or covered node fails the test. Points are canvas pixels from the bottom
  // left.
  void Tap(std::string_view name);
  void Drag(Vec2 from, Vec2 to, Duration time = 0.2s);
  void PressBack();

  /// The banners on the screen: each the text of a title over a panel, as it is drawn.
  static std::vector<std::string> Titles();
  /// While `popupShown` holds, waits for the screen to settle as one popup opens while another shrinks away, and
  /// sends off the popup with the back key; gives the titles that it settled on, in turn. A screen that has settled
  /// shows one title and at most one close button.
  std::vector<std::string> CloseInTurn(const std::function<bool()>& popupShown);

  /// Expects that the errors logged since the last call are one, which holds `text`.
  void ExpectError(const std::string& text);
};

MATCHER_P(IsNear, expected, "") { return glm::distance(Vec2(arg), Vec2(expected)) < 1e-3f; }

namespace glm {
template <length_t kLength>
void PrintTo(const vec<kLength, float>& vector, std::ostream* out) {
  for (int i = 0; i < kLength; ++i) *out << (i ? ", " : "(") << vector[i];
  *out << ")";
}
}  // namespace glm
