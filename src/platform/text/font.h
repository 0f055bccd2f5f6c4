#pragma once

#include "platform/render/painter.h"

/// The game's one typeface, with a fallback for Japanese and Korean. Measuring needs no window.
namespace Font {

/// As a fraction of the font size.
float Advance(char32_t letter);

struct Glyph {
  Texture* texture = nullptr;  // null for a blank
  Bounds area;                 // from the pen on the baseline, as fractions of the font size
  Bounds uv;
};

/// Drawn finely enough for `size` canvas pixels on a dense screen, and widened by `outline` pixels all round.
Glyph GlyphOf(char32_t letter, float size, float outline);
/// Empties the glyph atlas if it has filled up. Call it between frames.
void MakeRoom();

}  // namespace Font
