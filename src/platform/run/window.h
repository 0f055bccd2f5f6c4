#pragma once

#include <string>

/// The game in a window, in real time. `Screen::OpenWindow` comes first.
namespace Window {

/// Like a phone, the game gets the back key only; the developer tool passes on all of them.
enum class Keys { BackOnly, All };

/// Feeds the mouse, touches and keys to `Input`, and pauses the game while the window is minimised.
void PumpEvents(Keys keys);
/// Steps and draws until the game quits or the window is closed.
void Run(Keys keys);

}  // namespace Window

/// The machine that the game runs on.
namespace Device {

/// Where the player's progress goes unless a flag says otherwise.
std::string DefaultDataFolder();
/// Its English name: "English", "Japanese", "Korean".
std::string Language();
/// For the developer tool: the locale that the machine reports from now on, such as "vi_VN".
void SetLocale(const std::string& name);
void CopyToClipboard(const std::string& text);

}  // namespace Device
