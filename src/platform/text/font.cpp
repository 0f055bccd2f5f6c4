/*
 * Finds font files through fontconfig, measures letters and draws them into one shared atlas. A
 * face is an index into a list of font chains; each letter is resolved to the first font in its
 * chain that has it, and both measuring and drawing start from that choice. Open fonts are shared
 * between faces and change size, outline and style from call to call, so they are set up again
 * before each use. When the atlas fills up, new glyphs come back blank until MakeRoom empties it.
 */
#include "platform/text/font.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <deque>

#include "platform/core.h"
#include "platform/render/texture_internal.h"

namespace {

// Advances are measured at this size and divided by it: 600 pixels become 0.6 of the font size.
constexpr int kMeasuringSize = 1000;
constexpr int kAtlasSize = 2048;
// Glyph quads reach one pixel beyond the ink, so two pixels between neighbours keep those margins
// apart.
constexpr int kGap = 2;
constexpr float kDensity = 2;  // atlas pixels to a canvas pixel

/// The game's typeface, then the fallback for Japanese and Korean, with the Debian package that installs each.
struct Family {
  std::string_view name, package;
};
constexpr Family kTypeface{"Play", "fonts-play"}, kFallback{"Noto Sans CJK JP", "fonts-noto-cjk"};

using Pattern = std::unique_ptr<FcPattern, decltype([](FcPattern* pattern) { FcPatternDestroy(pattern); })>;

/// One font file open at one face, drawn emboldened where bold was asked of a family that has no bold face.
struct Source {
  TTF_Font* font = nullptr;
  bool emboldened = false;
};

TTF_Font* Open(const std::string& file, int index) {
  static auto& opened = *new std::map<std::pair<std::string, int>, TTF_Font*>;  // open for the whole run
  // The entry stays null if opening fails, so a later call tries the file again.
  TTF_Font*& font = opened[{file, index}];
  if (font) return font;
  if (!TTF_WasInit()) TTF_Init();
  font = TTF_OpenFontIndex(file.c_str(), kMeasuringSize, index);
  if (!font) throw std::runtime_error(fmt::format("the font {} cannot be read: {}", file, TTF_GetError()));
  // Without hinting, glyph shapes are not fitted to the pixel grid, so proportions measured at the
  // large size hold at smaller ones.
  TTF_SetFontHinting(font, TTF_HINTING_NONE);
  return font;
}

bool IsOfFamily(FcPattern* font, std::string_view family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(std::string(family).c_str())) == 0) return true;
  }
  return false;
}

/// The installed font that best fits: of `family` when one is given, holding `letter` when one is given. Of two
/// files of one face, the TrueType one.
std::optional<Source> Find(std::string_view family, bool bold, char32_t letter = 0, bool trueType = true) {
  static bool ready = FcInit();
  if (!ready) throw std::runtime_error("the font configuration cannot be read");
  auto add = [](FcPattern* pattern, const char* object, std::string_view value) {
    FcPatternAddString(pattern, object, reinterpret_cast<const FcChar8*>(std::string(value).c_str()));  // copied
  };
  Pattern pattern(FcPatternCreate());
  if (!family.empty()) add(pattern.get(), FC_FAMILY, family);
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  if (trueType) add(pattern.get(), FC_FONTFORMAT, "TrueType");
  if (letter) {
    FcCharSet* letters = FcCharSetCreate();
    FcCharSetAddChar(letters, letter);
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, letters);
    FcCharSetDestroy(letters);
  }
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result;
  Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
  FcCharSet* letters = nullptr;
  // Fontconfig returns its nearest match even when that is another family or lacks the letter, so
  // both are checked here.
  bool fits = match && (family.empty() || IsOfFamily(match.get(), family)) &&
              (!letter || (FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &letters) == FcResultMatch &&
                           FcCharSetHasChar(letters, letter)));
  FcChar8* file = nullptr;
  if (!fits || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
    // The second attempt drops the TrueType wish and passes false, so the recursion ends after one
    // retry.
    return trueType ? Find(family, bold, letter, false) : std::nullopt;
  }
  int index = 0, weight = FC_WEIGHT_REGULAR;
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
  FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight);
  // Bold is synthesised only if it was asked for and the matched face is lighter than bold.
  return Source{Open(reinterpret_cast<const char*>(file), index), bold && weight < FC_WEIGHT_BOLD};
}

Source Required(Family family, bool bold) {
  if (auto found = Find(family.name, bold)) return *found;
  throw std::runtime_error(
      fmt::format("no font of the family \"{}\" is installed: the package {} has it", family.name, family.package));
}

struct FaceData {
  std::string family;
  bool bold;
  std::vector<Source> chain;                    // asked of each letter in turn
  std::unordered_map<char32_t, Source> strays;  // letters that none of the chain has
  std::unordered_map<char32_t, float> advances;

  // Tries the chain in order, then searches all installed fonts. The result is kept per letter,
  // and when nothing has the letter the chain's first font is stored, so the costly search is not
  // repeated.
  Source SourceOf(char32_t letter) {
    for (const Source& source : chain) {
      if (TTF_GlyphIsProvided32(source.font, letter)) return source;
    }
    auto [stray, added] = strays.try_emplace(letter, chain.front());
    if (added) stray->second = Find("", bold, letter).value_or(chain.front());
    return stray->second;
  }
};

std::deque<FaceData>& faces = *new std::deque<FaceData>;  // for the whole run, as are the fonts they hold

// The same TTF_Font may serve several sizes, outlines and faces, so all three settings are applied
// each time; none may be assumed to remain from an earlier call.
TTF_Font* Prepared(Source source, int size, int outline) {
  TTF_SetFontSize(source.font, size);
  TTF_SetFontOutline(source.font, outline);
  TTF_SetFontStyle(source.font, source.emboldened ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  return source.font;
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
  using Key = std::tuple<TTF_Font*, bool, char32_t, int, int>;
  Texture texture;
  std::map<Key, Font::Glyph> glyphs;
  SDL_Point next{kGap, kGap};
  int rowHeight = 0;
  bool full = false;

  Font::Glyph Get(Source source, char32_t letter, int size, int outline) {
    Key key{source.font, source.emboldened, letter, size, outline};
    auto found = glyphs.find(key);
    // Blanks are cached too, including those returned because the atlas was full; MakeRoom drops
    // them so that they can be drawn again.
    return found != glyphs.end() ? found->second : glyphs[key] = Add(source, letter, size, outline);
  }

  Font::Glyph Add(Source source, char32_t letter, int size, int outline) {
    TTF_Font* font = Prepared(source, size, outline);
    Surface drawn(TTF_RenderGlyph32_Blended(font, letter, {255, 255, 255, 255}), &SDL_FreeSurface);
    SDL_Rect ink = drawn ? InkOf(*drawn) : SDL_Rect{};
    if (ink.w <= 0) return {};

    // A glyph that would pass the right edge starts a new row below the tallest of the current
    // one: a row at y = 2 with a tallest glyph of 30 puts the next at 34.
    if (next.x + ink.w + kGap > kAtlasSize) next = {kGap, next.y + std::exchange(rowHeight, 0) + kGap};
    // Once set, the flag stays, so even a smaller glyph that might fit is refused. Glyphs already
    // cached keep working.
    full |= next.y + ink.h + kGap > kAtlasSize;
    if (full) return {};
    if (!texture.canvas) {
      texture.canvas.reset(SDL_CreateRGBSurfaceWithFormat(0, kAtlasSize, kAtlasSize, 32, SDL_PIXELFORMAT_ARGB8888));
    }
    SDL_Rect spot{next.x, next.y, ink.w, ink.h},
        padded{next.x - kGap, next.y - kGap, ink.w + 2 * kGap, ink.h + 2 * kGap};
    // MakeRoom leaves old pixels in the canvas, so the spot and its margin are cleared first;
    // otherwise remains of earlier glyphs would show at the edges.
    SDL_FillRect(texture.canvas.get(), &padded, 0);
    // Copies colour and alpha as they are instead of blending them with the canvas.
    SDL_SetSurfaceBlendMode(drawn.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(drawn.get(), &ink, texture.canvas.get(), &spot);
    SDL_UnionRect(&texture.changed, &padded, &texture.changed);
    next.x += ink.w + kGap;
    rowHeight = std::max(rowHeight, ink.h);

    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, letter, &left, nullptr, nullptr, &top, nullptr);
    Vec2 inkSize(ink.w, ink.h);
    // The ink's centre relative to the pen, with y pointing up from the baseline: the surface's
    // top edge, less the rows above the ink, less half the ink's height.
    Vec2 center =
        Vec2(std::min(left, 0) + ink.x, std::max(top, TTF_FontAscent(font)) - ink.y) + inkSize * Vec2(0.5f, -0.5f);
    // An outline grows evenly round its letter.
    center = outline > 0 ? Get(source, letter, size, 0).area.Center() : center / static_cast<float>(size);
    // The extra pixel on each side matches the widened texture rectangle below, so the ink keeps
    // its scale.
    Vec2 half = (inkSize / 2.f + 1.f) / static_cast<float>(size);
    // The minimum y is the lower edge in the canvas, because rows count downwards while the
    // glyph's area counts upwards.
    Bounds pixels{Vec2(spot.x - 1, spot.y + spot.h + 1), Vec2(spot.x + spot.w + 1, spot.y - 1)};
    return {&texture, {center - half, center + half}, {pixels.min / float{kAtlasSize}, pixels.max / float{kAtlasSize}}};
  }
};

Atlas atlas;

}  // namespace

Font::Face Font::FaceOf(std::string_view family, bool bold) {
  if (family.empty()) family = kTypeface.name;
  for (size_t i = 0; i < faces.size(); ++i) {
    if (faces[i].family == family && faces[i].bold == bold) return static_cast<Face>(i);
  }
  // Faces are never removed, so an index stays valid for the run. A repeated request for the same
  // family and weight returns from the loop above, without another search or log entry.
  FaceData& face = faces.emplace_back(FaceData{std::string(family), bold, {}, {}, {}});
  std::optional<Source> own = Find(family, bold);
  if (own) {
    face.chain.push_back(*own);
  } else if (family != kTypeface.name) {
    Log::Error("no font of the family \"{}\" is installed; the game's typeface stands in", family);
  }
  for (Family each : {kTypeface, kFallback}) {
    // Skips a family that already heads the chain. An installed third family gives three fonts:
    // its own, the typeface and the fallback; asking for the typeface itself gives two.
    if (!own || each.name != family) face.chain.push_back(Required(each, bold));
  }
  return static_cast<Face>(faces.size() - 1);
}

float Font::Advance(Face face, char32_t letter) {
  FaceData& data = faces.at(face);
  // The placeholder 0 is replaced below when the letter is new, so each letter is measured once
  // per face.
  auto [entry, added] = data.advances.try_emplace(letter, 0);
  if (added) {
    int advance = 0;
    TTF_GlyphMetrics32(Prepared(data.SourceOf(letter), kMeasuringSize, 0), letter, nullptr, nullptr, nullptr, nullptr,
                       &advance);
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

Font::Glyph Font::GlyphOf(Face face, char32_t letter, float size, float outline) {
  // Size 20 is drawn at 40 pixels, and size 200 is held at 256 instead of 400. An outline scales
  // by the same ratio: 1.5 at size 20 becomes 1.5 * 40 / 20 = 3 pixels.
  float pixels = std::clamp(std::round(size) * kDensity, 8.f, 256.f);
  return atlas.Get(faces.at(face).SourceOf(letter), letter, static_cast<int>(pixels),
                   static_cast<int>(std::lround(outline * pixels / size)));
}

void Font::MakeRoom() {
  // Does nothing unless a glyph has been refused. After a reset, glyphs handed out earlier point
  // at places that new ones will overwrite, so none may be kept across this call.
  if (!std::exchange(atlas.full, false)) return;
  atlas.glyphs.clear();
  atlas.next = {kGap, kGap};
  atlas.rowHeight = 0;
}
