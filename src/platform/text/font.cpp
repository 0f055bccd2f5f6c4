#include "platform/text/font.h"

#include <SDL_ttf.h>

#include "platform/core.h"
#include "platform/render/texture_internal.h"

namespace {

constexpr int kMeasuringSize = 1000;
constexpr int kAtlasSize = 2048;
constexpr int kGap = 2;
constexpr float kDensity = 2;  // atlas pixels to a canvas pixel

TTF_Font* Open(const char* file) {
  if (!TTF_WasInit()) TTF_Init();
  TTF_Font* font = TTF_OpenFont(file, kMeasuringSize);
  if (!font) throw std::runtime_error(fmt::format("the font {} is missing", file));
  TTF_SetFontHinting(font, TTF_HINTING_NONE);
  return font;
}

TTF_Font* FontFor(char32_t letter, int size, int outline) {
  static TTF_Font* const kMain = Open(DREVALON_MAIN_FONT);
  TTF_Font* font = kMain;
  if (!TTF_GlyphIsProvided32(font, letter)) {
    static TTF_Font* const kFallback = Open(DREVALON_FALLBACK_FONT);
    font = kFallback;
  }
  TTF_SetFontSize(font, size);
  TTF_SetFontOutline(font, outline);
  return font;
}

/// The smallest rectangle that holds all that is not transparent.
SDL_Rect InkOf(const SDL_Surface& surface) {
  int left = surface.w, right = -1, top = surface.h, bottom = -1;
  for (int y = 0; y < surface.h; ++y) {
    auto* row = reinterpret_cast<const uint32_t*>(static_cast<const char*>(surface.pixels) + y * surface.pitch);
    for (int x = 0; x < surface.w; ++x) {
      if (!(row[x] & surface.format->Amask)) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = y;
    }
  }
  return {left, top, right - left + 1, bottom - top + 1};
}

/// Filled row by row.
struct Atlas {
  Texture texture;
  std::map<std::tuple<char32_t, int, int>, Font::Glyph> glyphs;
  SDL_Point next{kGap, kGap};
  int rowHeight = 0;
  bool full = false;

  Font::Glyph Get(char32_t letter, int size, int outline) {
    auto found = glyphs.find({letter, size, outline});
    return found != glyphs.end() ? found->second : glyphs[{letter, size, outline}] = Add(letter, size, outline);
  }

  Font::Glyph Add(char32_t letter, int size, int outline) {
    TTF_Font* font = FontFor(letter, size, outline);
    Surface drawn(TTF_RenderGlyph32_Blended(font, letter, {255, 255, 255, 255}), &SDL_FreeSurface);
    SDL_Rect ink = drawn ? InkOf(*drawn) : SDL_Rect{};
    if (ink.w <= 0) return {};

    if (next.x + ink.w + kGap > kAtlasSize) next = {kGap, next.y + std::exchange(rowHeight, 0) + kGap};
    full |= next.y + ink.h + kGap > kAtlasSize;
    if (full) return {};
    if (!texture.canvas) {
      texture.canvas.reset(SDL_CreateRGBSurfaceWithFormat(0, kAtlasSize, kAtlasSize, 32, SDL_PIXELFORMAT_ARGB8888));
    }
    SDL_Rect spot{next.x, next.y, ink.w, ink.h},
        padded{next.x - kGap, next.y - kGap, ink.w + 2 * kGap, ink.h + 2 * kGap};
    SDL_FillRect(texture.canvas.get(), &padded, 0);
    SDL_SetSurfaceBlendMode(drawn.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(drawn.get(), &ink, texture.canvas.get(), &spot);
    SDL_UnionRect(&texture.changed, &padded, &texture.changed);
    next.x += ink.w + kGap;
    rowHeight = std::max(rowHeight, ink.h);

    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, letter, &left, nullptr, nullptr, &top, nullptr);
    Vec2 inkSize(ink.w, ink.h);
    Vec2 center =
        Vec2(std::min(left, 0) + ink.x, std::max(top, TTF_FontAscent(font)) - ink.y) + inkSize * Vec2(0.5f, -0.5f);
    // An outline grows evenly round its letter.
    center = outline > 0 ? Get(letter, size, 0).area.Center() : center / static_cast<float>(size);
    Vec2 half = (inkSize / 2.f + 1.f) / static_cast<float>(size);
    Bounds pixels{Vec2(spot.x - 1, spot.y + spot.h + 1), Vec2(spot.x + spot.w + 1, spot.y - 1)};
    return {&texture, {center - half, center + half}, {pixels.min / float{kAtlasSize}, pixels.max / float{kAtlasSize}}};
  }
};

Atlas atlas;

}  // namespace

float Font::Advance(char32_t letter) {
  static std::unordered_map<char32_t, float> advances;
  auto [entry, added] = advances.try_emplace(letter, 0);
  if (added) {
    int advance = 0;
    TTF_GlyphMetrics32(FontFor(letter, kMeasuringSize, 0), letter, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

Font::Glyph Font::GlyphOf(char32_t letter, float size, float outline) {
  float pixels = std::clamp(std::round(size) * kDensity, 8.f, 256.f);
  return atlas.Get(letter, static_cast<int>(pixels), static_cast<int>(std::lround(outline * pixels / size)));
}

void Font::MakeRoom() {
  if (!std::exchange(atlas.full, false)) return;
  atlas.glyphs.clear();
  atlas.next = {kGap, kGap};
  atlas.rowHeight = 0;
}
