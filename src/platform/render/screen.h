#pragma once

#include <string>

#include "platform/base/math.h"

/// Where frames are drawn: a 9:16 picture, with bars where the window has another shape.
namespace Screen {

/// Throws when there is no display. With no size, the window takes most of the display's height.
void OpenWindow(glm::ivec2 size = {});
void Close();

/// Draws the scene and shows it. Throws when art cannot be loaded, as the game cannot be drawn without it.
void Present();
/// A box over the window with a message that ends the game, where a desktop can show one.
void ShowError(const std::string& message);
/// Draws the scene into a 720 x 1280 PNG. It needs no window, display or graphics card.
void SaveScreenshot(const std::string& file);
/// Draws the scene and gives the colour at a canvas point.
Color ColorAt(Vec2 point);

/// From a point in the window to canvas pixels.
Vec2 ToCanvas(Vec2 windowPoint);

}  // namespace Screen
