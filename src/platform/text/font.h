#pragma once

#include <string_view>

#include "platform/render/painter.h"

/// The typefaces, found by family through the system's font configuration. A letter that a family lacks comes from the
/// game's fallback family, or else from any installed font that has it. Measuring needs no window.
namespace Font {

/// A family in one weight. Where the family has no bold face, its regular one is emboldened.
using Face = uint16_t;
/// An empty family is the game's typeface. A family that is not installed is logged once and gives that typeface.
Face FaceOf(std::string_view family, bool bold);

/// As a fraction of the font size.
float Advance(Face face, char32_t letter);

struct Glyph {
  Texture* texture = nullptr;  // null for a blank
  Bounds area;                 // from the pen on the baseline, as fractions of the font size
  Bounds uv;
};

/// Drawn finely enough for `size` canvas pixels on a dense screen, and widened by `outline` pixels all round.
Glyph GlyphOf(Face face, char32_t letter, float size, float outline);
/// Empties the glyph atlas if it has filled up. Call it between frames.
void MakeRoom();

}  // namespace Font
