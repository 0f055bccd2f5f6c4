#pragma once

#include <string>
#include <string_view>

#include "platform/base/math.h"

/// The one finger, and keys. Positions are canvas pixels from the bottom left.
namespace Input {

inline constexpr std::string_view kBackKey = "Escape";

/// A touch goes through these a frame at a time, however quick it is.
enum class Phase { None, Pressed, Held, Released };

Phase FingerPhase();
/// Pressed or held.
bool IsFingerDown();
Vec2 FingerPosition();
/// Since the frame before; zero in the frame of the press.
Vec2 FingerDelta();
/// Notches of the wheel this frame; up is positive.
float WheelDelta();

// Keys go by name, in any case: "Escape", "Space", "A". A key is down for one frame and comes up in the next.
bool KeyWentDown(std::string_view key);
bool KeyWentUp(std::string_view key);
/// This frame's text for an input field, in UTF-8, with '\b' for a deletion and '\n' for the end.
const std::string& TypedText();
/// The device's tilt. Nothing that the game runs on reports one.
inline Vec3 Tilt() { return Vec3(0); }

// What the window, a script or a test feeds in. It shows from the next frame.
void Press(Vec2 position);
void Move(Vec2 position);
void Release();
void Scroll(float notches);
void PressKey(std::string_view key);
void Type(std::string_view text);

/// Takes in what was fed. The frame loop calls it.
void BeginFrame();

}  // namespace Input
