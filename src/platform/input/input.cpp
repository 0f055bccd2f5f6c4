/*
 * Collects input as it is fed and releases it to the game one frame at a time. Finger events wait
 * in a queue, which `StepFinger` may take several frames to empty. Keys, text and wheel move on
 * together, from `fed` to `now` to `before`, so `BeginFrame` must run once a frame.
 */
#include "platform/input/input.h"

#include <deque>

#include "platform/base/strings.h"

namespace {

struct FingerEvent {
  enum class Kind { Press, Move, Release } kind;
  Vec2 position;
};

struct KeysAndWheel {
  std::vector<std::string> keys;
  std::string text;
  float wheel = 0;
};

std::deque<FingerEvent> fingerEvents;
Input::Phase phase = Input::Phase::None;
Vec2 position{0}, delta{0};
KeysAndWheel fed, now, before;

bool NextIs(FingerEvent::Kind kind) { return !fingerEvents.empty() && fingerEvents.front().kind == kind; }

/// Moves are merged, but a press and a release each get a frame of their own, with a held frame between them.
void StepFinger() {
  using enum FingerEvent::Kind;
  using enum Input::Phase;
  bool down = Input::IsFingerDown();
  Vec2 start = position;
  // Also drops what does not fit the state: a press while down, or a release while up.
  for (; NextIs(Move) || NextIs(down ? Press : Release); fingerEvents.pop_front()) {
    if (NextIs(Move)) position = fingerEvents.front().position;
  }
  delta = down ? position - start : Vec2(0);

  // A press can be in front here only when the finger is up, and a release only when it is down.
  // Press, move and release fed together give Pressed, Held with the movement, Held without it,
  // then Released.
  if (NextIs(Press)) {
    phase = Pressed;
    position = fingerEvents.front().position;
    fingerEvents.pop_front();
  } else if (NextIs(Release) && phase == Held && delta == Vec2(0)) {
    phase = Released;
    fingerEvents.pop_front();
  } else {
    phase = down ? Held : None;
  }
}

}  // namespace

Input::Phase Input::FingerPhase() { return phase; }
bool Input::IsFingerDown() { return phase == Phase::Pressed || phase == Phase::Held; }
Vec2 Input::FingerPosition() { return position; }
Vec2 Input::FingerDelta() { return delta; }
float Input::WheelDelta() { return now.wheel; }
bool Input::KeyWentDown(std::string_view key) {
  return !now.keys.empty() && std::ranges::count(now.keys, ToLower(key));
}
// A key counts as released one frame after it went down, whenever it is really let go.
bool Input::KeyWentUp(std::string_view key) {
  return !before.keys.empty() && std::ranges::count(before.keys, ToLower(key));
}
const std::string& Input::TypedText() { return now.text; }

void Input::Press(Vec2 at) { fingerEvents.push_back({FingerEvent::Kind::Press, at}); }
void Input::Move(Vec2 to) { fingerEvents.push_back({FingerEvent::Kind::Move, to}); }
void Input::Release() { fingerEvents.push_back({FingerEvent::Kind::Release, {}}); }
void Input::Scroll(float notches) { fed.wheel += notches; }
void Input::PressKey(std::string_view key) { fed.keys.push_back(ToLower(key)); }
void Input::Type(std::string_view text) { fed.text += text; }

void Input::BeginFrame() {
  StepFinger();
  // The inner exchange empties `fed` into `now`; the outer one saves the old `now`.
  before = std::exchange(now, std::exchange(fed, {}));
}
