#pragma once

#include <string>
#include <vector>

#include "platform/content/enums.h"
#include "platform/render/painter.h"

ENUM(Align, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// The point of a rectangle that it names, in fractions from the bottom left.
inline Vec2 PointOf(Align align) { return {static_cast<int>(align) % 3 / 2.f, 1 - static_cast<int>(align) / 3 / 2.f}; }

/// Lengths are in canvas pixels.
struct TextStyle {
  std::string font;  // a family of the installed fonts; empty for the game's typeface
  bool bold = true;  // the look is bold throughout; false takes the family's regular face
  float size = 28;
  float minSize = 0;  // when set, the text shrinks as far as this to fit its box
  Align align = Align::Center;
  bool wrap = false;
  float spacing = 0;  // between letters, as a fraction of the size
  float outline = 0;  // as a fraction of the size; it comes with a small drop
  Color outlineColor{0.027f, 0.043f, 0.118f, 1};
  Color footColor = kWhite;  // multiplies the letters towards the baseline
  bool capitals = false;     // drawn in capitals, by the case rules of the text's language: for headings

  bool operator==(const TextStyle&) const = default;
};

/// The language that texts are written in, by its English name ("Turkish"), for its case rules. One that is not known
/// takes the rules that hold for every language.
void SetTextLanguage(std::string_view englishName);

/// UTF-8 text set in a box. `<color=yellow>`, `<color="#ff8800">` and `</color>` colour parts of it.
class TextLayout {
 public:
  /// Costs nothing when nothing has changed. A box of width 0 is as wide as the text.
  void Set(const std::string& text, const TextStyle& style, Vec2 box);
  /// The letters as they are drawn, without the tags.
  std::string Drawn() const;
  /// What the letters take up.
  Vec2 Size() const { return size_; }
  /// Where the letters fall in a box, by the alignment.
  Bounds LettersIn(Bounds box) const;
  /// `color` is for the letters outside tags; `tint` multiplies everything.
  void Draw(Painter& painter, const Affine& place, Bounds box, Color color, Color tint) const;

 private:
  struct Letter {
    char32_t code;
    std::optional<Color> color;
    Vec2 pen{0};  // from the top left of the text
    bool mayStartLine = false;
  };
  /// Marks where a line may start, by the Unicode rules of line breaking.
  void FindBreaks();
  /// False when a word had to be broken.
  bool Flow(float fontSize);

  std::string text_;
  TextStyle style_;
  Vec2 box_{-1};
  std::vector<Letter> letters_;
  uint16_t face_ = 0;
  float fontSize_ = 0;
  Vec2 size_{0};
  int languageChanges_ = 0;

  friend std::string WithoutTags(std::string_view text);
  static std::vector<Letter> Parse(std::string_view text);
  /// Each run of letters of one colour, in capitals.
  static void ToCapitals(std::vector<Letter>& letters);
};

std::string WithoutTags(std::string_view text);
