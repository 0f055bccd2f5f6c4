/*
 * Turns tagged UTF-8 text into placed letters and draws them as textured quads. Set works in a
 * fixed order: tags are parsed into letters, the letters may be capitalised, the face is chosen,
 * breaks are marked, and Flow places the pens at falling sizes until the text fits. Draw and
 * LettersIn only read what Set left, so Set comes first. A pen's x counts from the alignment point
 * and its y from the top of the text, negative downwards. The language is shared by all layouts,
 * and a change reaches a capitalised one at its next Set.
 */
#include "platform/text/text_layout.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include "platform/core.h"
#include "platform/text/font.h"

FIELDS(TextStyle, font, bold, size, minSize, align, wrap, spacing, outline, outlineColor, footColor, capitals);

namespace {

// Fractions of the font size. A capital has 0.3 above it (0.95 - 0.65) and 0.3 below (1.25 -
// 0.95); at size 20 a line is 25 high with its baseline 19 down.
constexpr float kLineHeight = 1.25f;
constexpr float kBaseline = 0.95f;  // below the top of a line: capitals then sit in its middle
constexpr float kCapitalHeight = 0.65f;

std::optional<Color> TagColor(std::string_view value) { return ParseColor(ReplaceAll(std::string(value), "\"", "")); }

// A code above U+FFFF becomes two UTF-16 units, so an index into the result is not an index into
// the letters.
icu::UnicodeString UnicodeOf(const std::u32string& codes) {
  return icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(codes.data()),
                                       static_cast<int32_t>(codes.size()));
}

/// Whose case rules set the headings in capitals.
icu::Locale textLocale = icu::Locale::getRoot();
// A count and not a flag, so that each layout can compare it with the value it last saw.
int languageChanges = 0;

}  // namespace

void SetTextLanguage(std::string_view englishName) {
  static std::string named;
  if (std::exchange(named, englishName) == englishName) return;
  icu::Locale found = icu::Locale::getRoot();
  for (const char* const* code = icu::Locale::getISOLanguages(); *code; ++code) {
    icu::Locale language(*code);
    icu::UnicodeString name;
    std::string text;
    // The match is exact, case included. `toUTF8String` appends, so `text` must start empty for
    // each language.
    if (language.getDisplayLanguage(icu::Locale::getEnglish(), name).toUTF8String(text) == englishName) {
      found = language;
      break;
    }
  }
  // Going from one unknown name to another keeps the root locale, and no layout is set again for
  // it.
  if (found == textLocale) return;
  textLocale = found;
  ++languageChanges;
}

std::vector<TextLayout::Letter> TextLayout::Parse(std::string_view text) {
  constexpr std::string_view kOpen = "<color=", kClose = "</color>";
  std::vector<Letter> letters;
  // A stack whose bottom entry, no colour, is never popped, so `back()` is valid throughout. A
  // closing tag with nothing open stays in the text as letters, as does an opening one without its
  // '>'.
  std::vector<std::optional<Color>> colors{std::nullopt};
  while (!text.empty()) {
    if (size_t end = text.starts_with(kOpen) ? text.find('>') : text.npos; end != text.npos) {
      // Pushed even when the colour is empty, so that the closing tag pops its own entry and not
      // an outer one.
      colors.push_back(TagColor(text.substr(kOpen.size(), end - kOpen.size())));
      text.remove_prefix(end + 1);
    } else if (text.starts_with(kClose) && colors.size() > 1) {
      colors.pop_back();
      text.remove_prefix(kClose.size());
    } else {
      letters.push_back({TakeLetter(text), colors.back()});
    }
  }
  return letters;
}

/// Each run of letters of one colour, in capitals by the rules of the text's language: "ß" becomes "SS", and a
/// Turkish "i" a dotted capital.
void TextLayout::ToCapitals(std::vector<Letter>& letters) {
  // The list is rebuilt because a run can grow: "Straße" has six letters, "STRASSE" seven. The new
  // letters have no pens or break marks, so this must come before FindBreaks and Flow.
  std::vector<Letter> capitals;
  for (size_t start = 0, end; start < letters.size(); start = end) {
    std::u32string codes;
    for (end = start; end < letters.size() && letters[end].color == letters[start].color; ++end)
      codes += letters[end].code;
    icu::UnicodeString run = UnicodeOf(codes).toUpper(textLocale);
    for (int32_t unit = 0; unit < run.length(); unit = run.moveIndex32(unit, 1))
      capitals.push_back({static_cast<char32_t>(run.char32At(unit)), letters[start].color});
  }
  letters = std::move(capitals);
}

// Keeps the case as written, since only Set applies capitals.
std::string WithoutTags(std::string_view text) {
  std::string plain;
  for (const auto& letter : TextLayout::Parse(text)) plain += ToUtf8(letter.code);
  return plain;
}

void TextLayout::Set(const std::string& text, const TextStyle& style, Vec2 box) {
  // A new language matters only to capitals. The first Set gets past the test below because `box_`
  // starts at -1, which no real box equals.
  bool sameCase = !style.capitals || languageChanges_ == languageChanges;
  if (text == text_ && style == style_ && box == box_ && sameCase) return;
  languageChanges_ = languageChanges;
  text_ = text;
  style_ = style;
  box_ = box;
  letters_ = Parse(text);
  if (style.capitals) ToCapitals(letters_);
  face_ = Font::FaceOf(style.font, style.bold);
  FindBreaks();
  // With size 28 and minSize 25 this tries 28, 27, 26 and 25, and keeps 25 even if the text still
  // overflows. Without a minSize there is one pass.
  for (float size = style.size;; --size) {
    // A side of 0 sets no limit. Flow returns false for a broken word, so text shrinks before a
    // word is split.
    bool fits = Flow(size) && (box.x <= 0 || size_.x <= box.x) && (box.y <= 0 || size_.y <= box.y);
    if (fits || style.minSize <= 0 || size - 1 < style.minSize) break;
  }
}

std::string TextLayout::Drawn() const {
  std::string drawn;
  for (const Letter& letter : letters_) drawn += ToUtf8(letter.code);
  return drawn;
}

void TextLayout::FindBreaks() {
  std::u32string codes;
  for (const Letter& letter : letters_) codes += letter.code;
  icu::UnicodeString text = UnicodeOf(codes);
  UErrorCode status = U_ZERO_ERROR;
  // The phrase rules end a Japanese line between phrases and a Korean one between words, as those languages are set,
  // and hold the rest to the Unicode rules.
  static std::unique_ptr<icu::BreakIterator> breaker(
      icu::BreakIterator::createLineInstance(icu::Locale::createFromName("ja@lw=phrase"), status));
  if (U_FAILURE(status) || !breaker) throw std::runtime_error("the rules of line breaking cannot be loaded");
  // One breaker serves all layouts and carries its text and position, so only one thread at a time
  // may come here.
  breaker->setText(text);
  int32_t at = 0, counted = 0;  // the letter that starts at that code unit
  for (int32_t unit = breaker->first(); unit != icu::BreakIterator::DONE; counted = unit, unit = breaker->next()) {
    // Turns a position in UTF-16 units into a letter index: after an emoji of two units and a
    // space, the boundary at unit 3 is letter 2.
    at += text.countChar32(counted, unit - counted);
    // The boundaries at the start and the end of the text begin no new line.
    if (at > 0 && at < static_cast<int32_t>(letters_.size())) letters_[at].mayStartLine = true;
  }
}

bool TextLayout::Flow(float fontSize) {
  fontSize_ = fontSize;
  auto advance = [&](char32_t code) {
    // Control characters such as '\n' take neither width nor spacing.
    return code < ' ' ? 0 : (Font::Advance(face_, code) + style_.spacing) * fontSize;
  };
  float limit = style_.wrap && box_.x > 0 ? box_.x : INFINITY;
  bool wordsWhole = true;
  size_ = Vec2(0);

  // Each pass sets one line, from `start` up to `end`. Every way out of the inner loop leaves
  // `end` beyond `start`, so even a letter wider than the box gets a line and the loop moves on.
  for (size_t start = 0, end; start < letters_.size(); start = end) {
    // 0 stands for no break in this line, as a real one lies after `start`.
    size_t lastBreak = 0;
    float x = 0;
    for (end = start; end < letters_.size(); ++end) {
      char32_t code = letters_[end].code;
      // The newline belongs to the line it ends, so a last '\n' adds no empty line below.
      if (end > start && letters_[end - 1].code == '\n') break;
      if (end > start && letters_[end].mayStartLine) lastBreak = end;
      letters_[end].pen = {x, -size_.y - kBaseline * fontSize};
      x += advance(code);
      // Blanks may run past the limit; only a visible letter forces a new line.
      if (x > limit && code > ' ' && end > start) {
        wordsWhole &= lastBreak > 0;
        // Letters from the break on were already placed in this line; the next pass gives them new
        // pens.
        if (lastBreak > 0) end = lastBreak;
        break;
      }
    }
    // Blanks at the end are left out of the width, or a centred line would sit too far left.
    size_t last = end - 1;
    while (last > start && letters_[last].code <= ' ') --last;
    float width = letters_[last].pen.x + advance(letters_[last].code) - style_.spacing * fontSize;
    for (size_t i = start; i < end; ++i) letters_[i].pen.x -= width * PointOf(style_.align).x;
    size_ = {std::max(size_.x, width), size_.y + kLineHeight * fontSize};
  }
  return wordsWhole;
}

Bounds TextLayout::LettersIn(Bounds box) const {
  Vec2 point = PointOf(style_.align);
  // Lays the same fraction of text and box on each other: centred in a box 200 wide, text 80 wide
  // starts at 100 - 40 = 60.
  Vec2 min = box.At(point) - size_ * point;
  return {min, min + size_};
}

void TextLayout::Draw(Painter& painter, const Affine& place, Bounds box, Color color, Color tint) const {
  Vec2 point = PointOf(style_.align);
  // The top of the text at the alignment point, where the pens count from. Text 50 high, centred
  // in a box 100 high, has its top at 50 + 25 = 75.
  Vec2 origin = box.At(point) + Vec2(0, size_.y * (1 - point.y));
  float outline = style_.outline * fontSize_;

  auto pass = [&](bool isOutline, float drop) {
    for (const Letter& letter : letters_) {
      Font::Glyph glyph =
          letter.code > ' ' ? Font::GlyphOf(face_, letter.code, fontSize_, isOutline ? outline : 0) : Font::Glyph();
      if (!glyph.texture) continue;
      // The alpha is set to 1 here because the next line applies `color.a` to outlines and tagged
      // letters alike; otherwise 0.5 would count twice and give 0.25.
      Color ink = (isOutline ? style_.outlineColor : letter.color.value_or(color.WithAlpha(1))) * tint;
      ink.a *= color.a;
      auto corner = [&](Vec2 which) {
        Vec2 at = glyph.area.At(which);
        // From `footColor` on the baseline to white at the height of a capital.
        Color shade = isOutline ? kWhite : Lerp(style_.footColor, kWhite, at.y / kCapitalHeight);
        return Painter::Corner{place * (origin + letter.pen + at * fontSize_ - Vec2(0, drop)), glyph.uv.At(which),
                               ink * shade};
      };
      painter.DrawQuad(glyph.texture, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
    }
  };
  // The outlines of the whole text come before the letters, so that none covers its neighbour. At
  // size 40 an outline of 0.1 is 4 wide, with its drop 2.8 lower.
  if (outline > 0) {
    pass(true, outline * 0.7f);
    pass(true, 0);
  }
  pass(false, 0);
}
