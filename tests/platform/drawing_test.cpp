/*
 * Checks what is drawn, in two ways. Some tests place nodes in the world and read colours back
 * from the screen, while others draw a single item into a Painter and examine its vertices, four
 * to a quad. The visibility tests move nodes about and read from the journal which of them
 * reported leaving the view. The text tests measure a TextLayout, mostly without an engine behind
 * it. The final test runs the developer's tool as a separate process and checks its exit status
 * and picture.
 */
#include <sys/wait.h>

#include <filesystem>

#include "platform/render/screen.h"
#include "platform/text/font.h"
#include "support/hook_probe.h"

namespace {

using testing::ElementsAre;

constexpr Color kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// Compares colours by their distance in red, green and blue, and leaves alpha out. The tolerance
// takes in rounding to bytes: half green comes back as 128/255, or 0.502, against an expected 0.5.
MATCHER_P(LooksLike, color, "") {
  *result_listener << fmt::format("({:.2f}, {:.2f}, {:.2f})", arg.r, arg.g, arg.b);
  return glm::distance(Vec3(arg.r, arg.g, arg.b), Vec3(color.r, color.g, color.b)) < 0.05f;
}

class DrawingTest : public EngineTest {
 protected:
  DrawingTest() {
    Content::Define("test/square", R"({"scale": 16, "SpriteRenderer": {"sprite": "art/ui/white"}})");
    // A black square lies behind everything, so a place where nothing else is drawn reads as
    // black. At scale 16 the sprite is one unit wide, so 200 makes it 12.5, more than the 10 units
    // the view is high.
    Square(kBlack, "Background")->SetLocalScale(200);
  }
  /// A unit wide.
  Ref<SpriteRenderer> Square(Color color, const char* layer = "Default") {
    Ref square = Spawn("test/square")->Get<SpriteRenderer>();
    square->color = color;
    square->sortingLayer = SortingLayer(layer);
    return square;
  }
  // Reading a colour draws the scene as it stands, so changes to fields show without a Step, and a
  // failure to draw is thrown from here.
  static Color At(Vec2 world) { return Screen::ColorAt(Camera::WorldToScreen(world)); }
  // Takes canvas pixels from the middle of the screen, with y upwards. Turning them into world
  // units is right as long as the camera has its default place and size.
  static Color AtCanvas(Vec2 fromMiddle) { return At(fromMiddle / kPixelsPerUnit); }
  /// Its quads, in pixels from the top left.
  static Painter Painted(Ref<Drawable> drawable) {
    Painter painter;
    // Colours are asked for with alpha already multiplied in, which is what the byte values in the
    // tests below rely on.
    painter.Begin(Camera::View(), kCanvasSize, /*premultiplied=*/true);
    drawable->Draw(painter);
    return painter;
  }
};

TEST_F(DrawingTest, LayersThenOrdersDecideWhatIsOnTopForSpritesAndCanvasesAlike) {
  Ref red = Square(kRed, "Player"), green = Square(kGreen);
  // A high order does not lift green above red, because the layer is compared first. Once both are
  // on one layer the order decides, and when both have 101 the one made later is on top.
  green->order = 100;
  EXPECT_THAT(At({0, 0}), LooksLike(kRed));
  green->sortingLayer = red->sortingLayer;
  red->order = 101;
  EXPECT_THAT(At({0, 0}), LooksLike(kRed));
  green->order = 101;
  EXPECT_THAT(At({0, 0}), LooksLike(kGreen));

  Make(R"({"Canvas": {}, "Image": {"sprite": "art/ui/white", "size": [99, 99], "color": "#00f"}})");
  EXPECT_THAT(At({0, 0}), LooksLike(kBlue));
  // The canvas lies above the Player layer without naming a layer of its own. Moving red to
  // Overlay puts a world sprite over it.
  red->sortingLayer = SortingLayer("Overlay");
  EXPECT_THAT(At({0, 0}), LooksLike(kRed));
}

TEST_F(DrawingTest, ASpriteIsPlacedCutFlippedAndFlashed) {
  Ref square = Square(kRed);
  square->SetPosition(Vec2(2, 4));
  // The square spans x from 1.5 to 2.5, and the cut keeps its left half, up to 2. So 1.75 is red
  // and 2.25 shows the background. Flipped, the remaining half moves to the right, where the full
  // flash turns it white.
  square->cut = {{0, 0}, {0.5, 1}};
  // Screen points count y upwards from the bottom, so world (1.75, 4) is pixel (584, 1152).
  EXPECT_THAT(Screen::ColorAt({360 + 1.75 * 128, 640 + 4 * 128}), LooksLike(kRed));
  EXPECT_THAT(At({2.25, 4}), LooksLike(kBlack));
  square->flipX = true;
  square->flash = 1;
  EXPECT_THAT(At({2.25, 4}), LooksLike(kWhite));
}

TEST_F(DrawingTest, ArtThatCannotBeLoadedStopsTheDrawingAndSaysWhich) {
  // The document itself is sound and loads; the picture it names is what is missing, which comes
  // to light when it is drawn.
  Content::Define("test/lost",
                  R"({"class": "Sprite", "size": [42, 42], "texture": "art/lost.1.png", "uv": [0, 1, 1, 0]})");
  Make(R"({"SpriteRenderer": {"sprite": "test/lost"}})");
  try {
    At({0, 0});
    // Reached when drawing did not throw, which would otherwise let the test pass without checking
    // anything.
    ADD_FAILURE() << "it drew without its art";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("cannot load the art art/lost.1.png"));
  }
  EXPECT_THROW(At({0, 0}), std::runtime_error) << "each time, and never with nothing in its place";
}

TEST_F(DrawingTest, AnAdditiveSpriteAddsItsLightAndHidesNothing) {
  Ref square = Square(kRed.WithAlpha(0.5f));
  // Red at half alpha is stored multiplied: 0.5 of 255 rounds to 128 in both red and alpha.
  EXPECT_THAT(Painted(square).Vertices().at(0).color, ElementsAre(128, 0, 0, 128));
  square->additive = true;
  // With alpha already multiplied in, what lies behind is kept by one minus alpha. An alpha of 0
  // keeps all of it, so the red is added on top.
  EXPECT_THAT(Painted(square).Vertices().at(0).color, ElementsAre(128, 0, 0, 0));
}

TEST_F(DrawingTest, AnOffsetWrapsWithinTheSpritesOwnPartOfTheAtlas) {
  Ref square = Square(kRed);
  // Whole turns drop out, which leaves a shift of a quarter. The square is then drawn as two quads
  // that meet at a seam, hence the 8 vertices.
  square->offset = {0, -2.25};
  Painter painter = Painted(square);
  ASSERT_EQ(painter.Vertices().size(), 8u);
  // A sprite's uv may run backwards, with min above max, so the corners are sorted before Contains
  // is asked. The small margin allows for float rounding.
  Bounds uv = square->sprite->uv, own = Bounds{glm::min(uv.min, uv.max), glm::max(uv.min, uv.max)}.Grown(Vec2(1e-6f));
  for (const Painter::Vertex& vertex : painter.Vertices()) EXPECT_TRUE(own.Contains(vertex.uv));
  // Painter pixels run downwards. The square reaches from 576 to 704, and a quarter of its 128
  // pixels is 32, so the seam is at 672, or 640 + 32.
  EXPECT_THAT(painter.Vertices()[2].pixel, IsNear(Vec2(360 + 64, 640 + 32))) << "the seam";
}

TEST_F(DrawingTest, ImagesAreFilledClippedAndFadedByTheirGroup) {
  Ref canvas = Make(R"({"Canvas": {}, "children": {"Window": {"Rect": {"size": [200, 200]}, "Mask": {}, "Group": {},
      "children": {"Bar": {"Image": {"sprite": "art/ui/white", "size": [400, 400], "color": "#0f0", "fill": 0.5}}}}}})");
  // The bar is 400 wide and half filled, so it covers x from -200 to 0, and the window clips it to
  // 100 either side. That leaves -50 green, while 50 is unfilled and -150 is filled but clipped.
  EXPECT_THAT(AtCanvas({-50, 50}), LooksLike(kGreen));
  EXPECT_THAT(AtCanvas({50, 50}), LooksLike(kBlack));
  EXPECT_THAT(AtCanvas({-150, 50}), LooksLike(kBlack));

  // Filling half the way round clockwise covers the right half instead of the left, so the two
  // points change places. The group's alpha of 0.5 over black then halves the green.
  canvas->GetInChildren<Image>()->fillFrom = Image::FillFrom::Clockwise;
  canvas->GetInChildren<Group>()->SetAlpha(0.5f);
  EXPECT_THAT(AtCanvas({-50, 30}), LooksLike(kBlack));
  EXPECT_THAT(AtCanvas({50, 30}), LooksLike(kGreen * 0.5f));
}

TEST_F(DrawingTest, ANineSliceKeepsItsBorders) {
  Ref canvas = Make(R"({"Canvas": {}, "Image": {"sprite": "art/ui/panel_small", "size": [600, 400]}})");
  Painter painter = Painted(canvas->Get<Canvas>());
  // Three columns by three rows make nine quads of four vertices.
  ASSERT_EQ(painter.Vertices().size(), 9 * 4u);
  // Vertices 0 and 2 are opposite corners of the first quad, a corner piece. It has to measure
  // exactly the sprite's border, however far the middle is stretched to reach 600 by 400.
  EXPECT_THAT(glm::abs(painter.Vertices()[2].pixel - painter.Vertices()[0].pixel),
              IsNear(canvas->Get<Image>()->sprite->border.min));
}

TEST_F(DrawingTest, ASkeletonShowsItsSkinBoneColourAndTintInTheWorldOrOnACanvas) {
  Content::Define("test/lamp", R"({"class": "SkeletonData", "bones": {"Bulb": {"scale": [16, 16]}},
      "skins": {"lit": {"Bulb": "art/ui/white"}}})");
  Ref skeleton = Make(R"({"Skeleton": {"data": "test/lamp", "skin": "lit", "color": "#ff0"}})")->Get<Skeleton>();
  // The tint and the bone's colour multiply: yellow (1, 1, 0) times cyan (0, 1, 1) leaves green.
  // Had either been ignored, the point would be yellow or cyan.
  skeleton->SetBoneColor("Bulb", {0, 1, 1, 1});
  EXPECT_THAT(At({0.2, 0.1}), LooksLike(kGreen));

  // On a canvas one unit is one pixel, so the scale of 128 gives the lamp the size it has in the
  // world. It covers 64 pixels either side of (0, 200), clear of the first skeleton in the middle.
  Make(R"({"Canvas": {}, "SkeletonImage": {"skeleton": "@Lamp", "color": "#00f"}, "children": {
      "Lamp": {"position": [0, 200], "scale": 128, "Skeleton": {"data": "test/lamp", "skin": "lit"}}}})");
  EXPECT_THAT(AtCanvas({20, 210}), LooksLike(kBlue));
}

TEST_F(DrawingTest, ATrailFollowsItsNodeFadesAndStartsAfreshWhenReused) {
  Ref node = Make(
      R"({"Body": {"velocity": [2, 0]}, "TrailRenderer": {"time": 0.5, "line": {"sprite": "art/ui/white", "width": 0.5}}})");
  Run(1s);
  Bounds covered = node->Get<TrailRenderer>()->WorldBounds();
  // After one second at 2 units a second the node is at 2, and a trail of half a second reaches
  // back to 1, so its centre is at 1.5.
  EXPECT_NEAR(covered.Center().x, 1.5, 0.05);
  EXPECT_FALSE(Painted(node->Get<TrailRenderer>()).Vertices().empty());
  // Switching off and on stands for reuse. Points kept from before would join the old place to the
  // new one with a streak.
  node->SetActive(false);
  node->SetActive(true);
  Step();
  EXPECT_TRUE(Painted(node->Get<TrailRenderer>()).Vertices().empty());

  Make(
      R"({"LineRenderer": {"points": [[-2, -2], [-2, 2]], "line": {"sprite": "art/ui/white", "width": 0.5, "colors": "#f00"}}})");
  EXPECT_THAT(At({-1.9, 0.5}), LooksLike(kRed));
  EXPECT_THAT(At({-1.7, 0.5}), LooksLike(kBlack));
}

TEST_F(DrawingTest, ParticlesFlyAndDieInScaledOrRealTime) {
  Ref sparks =
      Make(R"({"rotation": -90, "Particles": {"sprite": "art/ui/white", "burst": 3, "speed": 2, "direction": 0}})")
          ->Get<Particles>();
  Step(31);
  Time::SetScale(0);
  // Two seconds at scale 0 must neither move nor age the sparks. At speed 2, a distance of 1 is
  // the half second they flew before the stop.
  Run(2s);
  ASSERT_EQ(sparks->Live().size(), 3u);
  EXPECT_THAT(sparks->Live()[0].position, IsNear(Vec2(1, 0)));
  sparks->realTime = true;
  // The sparks have lived 0.5 s and now get 0.6 s more of real time, after which they must be
  // gone. Had the two stopped seconds counted, they would have been dead already.
  Run(0.6s);
  EXPECT_FALSE(sparks->IsAlive());
}

TEST_F(DrawingTest, VisibilityComesFromBoundsAndOnlyLeavingTheViewIsReported) {
  Ref node =
      Make(R"({"extends": "test/square", "name": "A", "position": [0, 5.6], "HookProbe": {"notes": ["invisible"]}})");
  // Visibility is asked for straight after the move, before any frame has run, so it must come
  // from the present position. The steps that follow give the hook time to report.
  auto moveTo = [&](Vec2 place) {
    node->SetPosition(place);
    bool visible = node->Get<SpriteRenderer>()->IsVisible();
    Step(2);
    return std::pair(visible, Journal::Take());
  };
  using testing::Pair;
  // The view reaches 5 units up and about 2.81 sideways, and the square adds half a unit. The
  // limits are thus 5.5 and 3.31, which the pairs 5.6 and 5.4, and 3.4 and 3.3, straddle. Being
  // out of view from the start is no leaving, so nothing is reported.
  EXPECT_THAT(moveTo({0, 5.6}), Pair(false, ""));
  EXPECT_THAT(moveTo({0, 5.4}), Pair(true, ""));
  EXPECT_THAT(moveTo({3.4, 0}), Pair(false, "A.invisible"));
  EXPECT_THAT(moveTo({3.3, 0}), Pair(true, ""));
  // Switching off a node in view reports nothing, and it also forgets that the node was seen:
  // coming back at (0, 9) is again a start outside the view.
  node->SetActive(false);
  EXPECT_THAT(moveTo({0, 0}), Pair(false, ""));
  node->SetActive(true);
  EXPECT_THAT(moveTo({0, 9}), Pair(false, ""));
  EXPECT_THAT(moveTo({0, 0}), Pair(true, ""));
  EXPECT_THAT(moveTo({0, -9}), Pair(false, "A.invisible"));
  node->SetAngle(45);  // its corners now reach 0.71 from its middle
  EXPECT_THAT(moveTo({3.4, 0}), Pair(true, ""));
  EXPECT_THAT(moveTo({3.6, 0}), Pair(false, "A.invisible"));
}

TEST_F(DrawingTest, ClosingUpTheWatchedAfterManyLeaveStillReportsEachInTheOrderEnabled) {
  std::vector<Ref<Node>> squares;
  for (const char* name : {"A", "B", "C", "D"}) {
    squares.push_back(Make(
        fmt::format(R"({{"extends": "test/square", "name": "{}", "HookProbe": {{"notes": ["invisible"]}}}})", name)));
  }
  squares[1]->SetActive(false);
  squares[2]->SetActive(false);
  Step();  // half of those watched are gaps by now, so the list is closed up
  squares[2]->SetActive(true);
  Step();
  // B is moved as well but is still switched off, so it stays out of the report. C was enabled
  // again after D and so comes last.
  for (Ref square : squares) square->SetPosition(Vec2(0, 9));
  Step();
  EXPECT_EQ(Journal::Take(), "A.invisible D.invisible C.invisible");
}

TEST_F(DrawingTest, WhatAnInvisibleHookDoesHoldsForTheOthersThatLeftInTheSameFrame) {
  std::map<std::string, Ref<Node>> squares;
  for (const char* name : {"A", "B", "C", "D"}) {
    squares[name] = Make(
        fmt::format(R"({{"extends": "test/square", "name": "{}", "HookProbe": {{"notes": ["invisible"]}}}})", name));
  }
  Ref camera = Make(R"({"Camera": {}})");
  // The squares have to be seen once before they can leave, so a frame runs while all four are in
  // the middle.
  Step();
  Ref<Node> late;
  // A was enabled first, so its hook runs before the others that left are dealt with. It changes
  // the answer for B and C and adds E, while D has still left and must be reported.
  squares["A"]->Get<HookProbe>()->on["invisible"] = [&] {
    squares["B"]->SetActive(false);
    camera->SetPosition(Vec2(0, 9));  // where C has gone
    late =
        Make(R"({"extends": "test/square", "name": "E", "position": [0, 9], "HookProbe": {"notes": ["invisible"]}})");
  };
  squares["A"]->SetPosition(Vec2(0, -9));
  squares["B"]->SetPosition(Vec2(0, -9));
  squares["C"]->SetPosition(Vec2(0, 9));
  squares["D"]->SetPosition(Vec2(0, -9));
  Step();
  EXPECT_EQ(Journal::Take(), "A.invisible D.invisible");  // B is off, and C is in the moved view
  // Moving the camera back leaves C and E behind at (0, 9), outside the view, with neither node
  // having moved.
  camera->SetPosition(Vec2(0, 0));
  Step();
  EXPECT_EQ(Journal::Take(), "C.invisible E.invisible");  // E, made by the hook, was seen in the frame it was made
}

TEST_F(DrawingTest, ColourTagsColourTheirLettersAndAreNotDrawn) {
  Ref label = Node::Create("Label")->Add<WorldText>();
  // Covers a quoted hex colour, an unquoted name, nesting, and a lone "<" that opens no tag and is
  // drawn as a letter. A closing tag returns to the colour outside it, so 한 is green again after
  // the black 日.
  label->text = "a<color=\"#00ff00\">b<color=black>日</color>한</color> <";
  Painter painter = Painted(label);
  std::vector<std::array<uint8_t, 4>> inks;
  // Each letter is one quad whose vertices share a colour, so one vertex in four is enough. The
  // space has no quad, which leaves five inks.
  for (size_t i = 0; i < painter.Vertices().size(); i += 4) inks.push_back(painter.Vertices()[i].color);
  auto white = ElementsAre(255, 255, 255, 255), green = ElementsAre(0, 255, 0, 255);
  EXPECT_THAT(inks, ElementsAre(white, green, ElementsAre(0, 0, 0, 255), green, white));
  EXPECT_THAT(Inspect::VisibleTexts(), ElementsAre("ab日한 <"));
}

TEST_F(DrawingTest, LettersReachTheScreenInsideTheirOutline) {
  // The Japanese "one" is a single bar, where a missing letter's box would be hollow.
  Ref label = Make(R"({"WorldText": {"text": "一", "style": {"size": 120, "outline": 0.15, "outlineColor": "#f00"}}})");
  const std::vector corners = Painted(label->Get<WorldText>()).Vertices();
  // The last quad holds the letter, and its first and third vertices are opposite corners.
  Vec2 from = corners.end()[-4].pixel, to = corners.end()[-2].pixel;
  // Painter pixels count down from the top and Screen counts up from the bottom, so y is turned
  // over.
  Vec2 middle((from.x + to.x) / 2, kCanvasSize.y - (from.y + to.y) / 2);
  EXPECT_GT(to.x - from.x, 4 * (from.y - to.y));
  EXPECT_THAT(Screen::ColorAt(middle), LooksLike(kWhite));
  // An outline of 0.15 at size 120 is 18 pixels, so this point is past the bar but still within
  // its outline.
  EXPECT_THAT(Screen::ColorAt(middle + Vec2(0, 18)), LooksLike(kRed));
}

TEST(TextLayoutTest, WrapsWhereTheUnicodeRulesAllowInEveryLanguage) {
  // Counts lines by height: a line at size 20 is 25 high. An empty text has no height at all,
  // while an empty line between two others still counts.
  auto lines = [](const std::string& text) {
    TextLayout layout;
    layout.Set(text, {.size = 20, .wrap = true}, {85, 0});
    EXPECT_LE(layout.Size().x, 85) << text;
    return layout.Size().y / 25;
  };
  EXPECT_EQ(lines(""), 0);
  EXPECT_EQ(lines("a\n\nb"), 3);
  EXPECT_EQ(lines("wave wave wave"), 3);
  // These letters are as wide as the size, so four of them, 80 wide, fit into 85. Where a mark may
  // not begin a line, the letter before it goes down too, giving あいう, え。おか and き.
  EXPECT_EQ(lines("あいうえおかきく"), 2);
  EXPECT_EQ(lines("あいうえ。おかき"), 3) << "no line begins with a full stop";
  EXPECT_EQ(lines("あいうえーおかき"), 3) << "nor with a long vowel mark";
  EXPECT_EQ(lines("0000000000"), 2) << "a word too long is broken";
  auto width = [](const std::string& text) {
    TextLayout layout;
    layout.Set(text, {.size = 20, .wrap = true}, {85, 0});
    return layout.Size().x;
  };
  // A break inside the second word would fill the first line further; breaking at the space leaves
  // 크리스탈 as the widest line.
  EXPECT_EQ(width("크리 크리스탈"), width("크리스탈")) << "a Korean line ends between words";
  // These bytes are not valid UTF-8, yet they have to be laid out without failing.
  EXPECT_EQ(lines("\xff\xe6"), 1);

  // Best fit shrinks a text rather than break a word, so its height tells whether a line could end where it did.
  auto fitted = [](const std::string& text) {
    TextLayout layout;
    layout.Set(text, {.size = 20, .minSize = 8, .wrap = true}, {85, 0});
    return layout.Size().y;
  };
  // A height of 50 is two lines at the full size of 20. Had no break been allowed there, the text
  // would have shrunk and come out lower.
  EXPECT_EQ(fitted("wave-wave"), 50) << "a line may end after a hyphen";
  EXPECT_EQ(fitted("SS Star Fury"), 50);
  EXPECT_LT(fitted("SS\u00a0Star\u00a0Fury"), 25) << "a no-break space holds a name on one line";
}

TEST_F(DrawingTest, AStyleTakesAFamilyInBoldOrNotAndEveryFamilyHasEveryLanguage) {
  auto width = [](TextStyle style, const std::string& text) {
    TextLayout layout;
    style.size = 40;
    // A box of {0, 0} sets no limit, so the width is that of the text itself.
    layout.Set(text, style, {0, 0});
    return layout.Size().x;
  };
  EXPECT_GT(width({}, "Wave"), width({.bold = false}, "Wave")) << "the typeface's own bold face";
  EXPECT_NE(width({.font = "Noto Sans CJK JP"}, "Wave"), width({}, "Wave"));
  EXPECT_EQ(width({.font = "Noto Sans CJK JP"}, "日本"), width({}, "日本"));
  // The letter is a single horizontal bar, so the height of its glyph is the thickness of the
  // stroke.
  auto bar = [](bool bold) { return Font::GlyphOf(Font::FaceOf("", bold), U'一', 40, 0).area.Size().y; };
  EXPECT_GT(bar(true), bar(false) * 1.2f) << "the fallback's letters follow the weight";
  // Taking the errors also empties the log, so the check below sees just the complaint about the
  // unknown family. That family still gets the default's width.
  EXPECT_TRUE(Log::TakeErrors().empty());

  EXPECT_EQ(width({.font = "No Such Family"}, "Wave"), width({}, "Wave"));
  EXPECT_THAT(Log::TakeErrors(),
              ElementsAre(testing::HasSubstr("no font of the family \"No Such Family\" is installed")));
}

TEST(TextLayoutTest, BestFitShrinksAsFarAsNeededButNotBelowTheLeastSize) {
  TextLayout layout;
  // Four letters as wide as the size: 500 leaves room for the full 40, 121 allows 30 with 120
  // used, and 10 would need less than the least size, so it stays at 20 and runs over.
  for (auto [width, size] : {std::pair(500, 40), {121, 30}, {10, 20}}) {
    layout.Set("あいうえ", {.size = 40, .minSize = 20}, {width, 100});
    EXPECT_NEAR(layout.Size().x, 4 * size, 0.5) << width;
  }
}

TEST(TextLayoutTest, AHeadingIsSetInCapitalsAndItsBoxIsMeasuredSo) {
  TextLayout heading, capitals;
  // The ß becomes two letters, so measuring before the change would give too narrow a box. The
  // colour tag has to come through unharmed.
  heading.Set("Rate Us <color=yellow>ß</color> 日本", {.size = 40, .capitals = true}, {0, 0});
  capitals.Set("RATE US <color=yellow>SS</color> 日本", {.size = 40}, {0, 0});
  EXPECT_EQ(heading.Size(), capitals.Size());
  EXPECT_EQ(heading.Drawn(), "RATE US SS 日本");
}

TEST(TextLayoutTest, CapitalsFollowTheCaseRulesOfTheTextsLanguage) {
  struct Case {
    const char* language;
    const char* text;
    const char* drawn;
  };
  // Turkish pairs i with İ and ı with I, where English turns both into I. Greek drops the accent
  // in capitals, and French keeps it.
  for (auto [language, text, drawn] : {Case{"French", "langue étrangère", "LANGUE ÉTRANGÈRE"},
                                       {"German", "Größe", "GRÖSSE"},
                                       {"Turkish", "istanbul ılık", "İSTANBUL ILIK"},
                                       {"English", "istanbul ılık", "ISTANBUL ILIK"},
                                       {"Greek", "άλφα", "ΑΛΦΑ"}}) {
    SetTextLanguage(language);
    TextLayout heading;
    heading.Set(text, {.size = 40, .capitals = true}, {0, 0});
    EXPECT_EQ(heading.Drawn(), drawn) << language;
  }
  // A heading already set is set again in the new language's capitals.
  TextLayout heading;
  heading.Set("i", {.size = 40, .capitals = true}, {0, 0});
  SetTextLanguage("Turkish");
  // The text, style and box are the same as before, so a layout that compared only those would
  // keep the old capital.
  heading.Set("i", {.size = 40, .capitals = true}, {0, 0});
  EXPECT_EQ(heading.Drawn(), "İ");
  // The language is shared by all layouts, so it is put back for the tests that follow.
  SetTextLanguage("English");
}

}  // namespace

// The developer's tool, built as these tests are, takes a picture and ends as cleanly as it began: whatever the
// graphics driver keeps to the end is its own.
TEST_F(DrawingTest, TheToolTakesAPictureAndEndsWithNothingToReport) {
  namespace fs = std::filesystem;
  // The tool is looked for beside the running test program, so the test does not depend on the
  // working directory.
  fs::path tool = fs::read_symlink("/proc/self/exe").parent_path() / "drevalon-dev";
  std::string picture = Store::Folder() + "/cell.png";
  FILE* run = popen(
      fmt::format(
          "env -u SDL_VIDEODRIVER -u SDL_FRAMEBUFFER_ACCELERATION '{}' show templates/rewards/pack_cell '{}' 2>&1",
          tool.string(), picture)
          .c_str(),
      "r");
  ASSERT_TRUE(run);
  std::string said;
  // The pipe is read to its end before pclose, since a tool with more to say than the pipe holds
  // would wait for ever. The int keeps EOF apart from every byte.
  for (int got; (got = fgetc(run)) != EOF;) said += static_cast<char>(got);
  int status = pclose(run);
  // WIFEXITED rules out death by a signal, for which the exit status would mean nothing.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said;
  EXPECT_GT(fs::file_size(picture), 1000u);
}
