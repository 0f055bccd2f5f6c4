/*
 * Drives the interface as a finger would and checks what it reports. Show builds a canvas from
 * JSON and makes its buttons write to the journal; the tests then queue input, run frames and
 * compare the journal's text or positions on the screen. Taking the journal empties it, so a
 * comparison covers what happened since the last one. Positions are in canvas pixels, with y
 * upwards.
 */
#include "support/hook_probe.h"

namespace {

using testing::ElementsAre;

constexpr Vec2 kMiddle(360, 640);

/// The interface has to work while the game is paused, so all of this runs at time scale 0.
class InterfaceTest : public EngineTest {
 protected:
  /// A canvas with these children. Its buttons note what happens to them.
  void Show(const std::string& children) {
    Time::SetScale(0);
    // The canvas carries a HookProbe, so a handler written as "Ping(...)" on a button finds its
    // method there and notes "Ui.ping".
    canvas = Make(R"({"name": "Ui", "Canvas": {}, "HookProbe": {"notes": ["ping"]}, "children": {)" + children + "}}");
    for (Ref button : canvas->GetAllInChildren<Button>()) {
      button->onDown.Add(Journal::Noting("down"));
      button->onUp.Add(Journal::Noting("up"));
      // Added after the handlers bound in the document, so in the journal a button's name follows
      // what its bound handler wrote.
      button->onClick.Add(Journal::Noting(button->Name()));
    }
    // Runs a frame so that layouts have placed their children before a test reads positions.
    Step();
  }
  template <class T>
  Ref<T> The(const char* name) {
    return canvas->Find(name)->Get<T>();
  }
  Vec2 OnScreen(const char* name) { return Camera::WorldToScreen(canvas->Find(name)->Position()); }
  std::string TapAt(Vec2 point) {
    // A tap is a drag that goes nowhere. The result also holds anything noted earlier and not yet
    // taken.
    Drag(point, point, 0.05s);
    return Journal::Take();
  }

  Ref<Node> canvas;
};

TEST_F(InterfaceTest, PressHoldAndReleaseEachGetAFrameHoweverQuick) {
  // Both taps are queued before a single frame runs. They still have to be played out one after
  // the other, three frames each, and not be merged or lost.
  for (Vec2 point : {Vec2(1, 1), Vec2(2, 2)}) {
    Input::Press(point);
    Input::Release();
  }
  for (Vec2 point : {Vec2(1, 1), Vec2(2, 2)}) {
    for (Input::Phase phase : {Input::Phase::Pressed, Input::Phase::Held, Input::Phase::Released}) {
      Step();
      EXPECT_EQ(Input::FingerPhase(), phase);
      EXPECT_EQ(Input::FingerPosition(), point);
    }
  }
}

TEST_F(InterfaceTest, AnchorsFollowTheParentAndTheCanvasSharesTheWorld) {
  Show(
      R"("Box": {"position": [-10, -20], "Rect": {"anchor": "TopRight", "pivot": [1, 1], "size": [200, 100]}, "children": {
      "Inner": {"Rect": {"anchor": "Fill", "size": [-20, -20]}}, "Corner": {"Rect": {"anchor": "BottomLeft"}}}})");
  // The canvas's top right corner is (360, 640) from its middle, and the offset of (-10, -20)
  // leads to (350, 620). The box is 200 by 100, so its bottom left corner is at (150, 520), or
  // (510, 1160) on the screen.
  EXPECT_THAT(The<Rect>("Box")->Position(), IsNear(Vec2(350, 620) / kPixelsPerUnit));
  EXPECT_THAT(OnScreen("Corner"), IsNear(Vec2(510, 1160)));

  // Tweens follow scaled time unless told otherwise, and at scale 0 they would not move without
  // RealTime.
  The<Rect>("Box")->TweenSize({400, 100}, 0.1f).RealTime();
  The<Rect>("Box")->TweenAnchoredPosition({0, 0}, 0.1f).RealTime();
  // The camera moves and changes size, yet the canvas must stay where it is on the screen.
  Make(R"({"position": [3, 3], "Camera": {"size": 10}})");
  Run(0.1s);
  // With the offset gone the box's corner is at (720, 1280), and 400 by 100 back from there is
  // (320, 1180). A filling child with a size of -20 is that much smaller than its parent: 380 by
  // 80.
  EXPECT_THAT(OnScreen("Corner"), IsNear(Vec2(320, 1180)));
  EXPECT_THAT(The<Rect>("Inner")->Size(), IsNear(Vec2(380, 80)));
}

TEST_F(InterfaceTest, LayoutsFollowSiblingOrderAndSkipInactiveChildren) {
  Content::Define("test/cell", R"({"Rect": {"size": [100, 40]}})");
  Show(R"("List": {"Rect": {"size": [400, 400]}, "Layout": {"columns": 2, "spacing": [10, 20], "align": "TopLeft"},
      "children": {"Off": {"extends": "test/cell", "active": false}, "A": {"extends": "test/cell"},
                   "B": {"extends": "test/cell"}, "C": {"extends": "test/cell"}}})");
  // The index -1 moves A to the end, so the order is Off, B, C, A. Off takes up no place, and B is
  // first.
  canvas->Find("A")->SetSiblingIndex(-1);
  using enum Layout::Kind;
  // Cells are 100 by 40 and spaced 10 and 20. A is third: in a row at -150 + 2 * 110 = 70, in a
  // column at 180 - 2 * 60 = 60, and in a grid of two columns first in the second row.
  for (auto [kind, last] : {std::pair(Row, Vec2(70, 180)), {Column, Vec2(-150, 60)}, {Grid, Vec2(-150, 120)}}) {
    The<Layout>("List")->kind = kind;
    Step();
    EXPECT_THAT(OnScreen("B") - kMiddle, IsNear(Vec2(-150, 180))) << NameOf(kind);
    EXPECT_THAT(OnScreen("A") - kMiddle, IsNear(last)) << NameOf(kind);
  }
  The<Layout>("List")->fit = true;
  Step();
  // The kind is still Grid, and two rows with one gap are 40 + 20 + 40 = 100 high. The width stays
  // as it was.
  EXPECT_THAT(The<Rect>("List")->Size(), IsNear(Vec2(400, 100)));
}

TEST_F(InterfaceTest, AButtonComesUpBeforeItClicksAndKeepsItsBoundHandler) {
  Show(R"j("Go": {"Image": {"size": [200, 100]}, "Button": {"onClick": "Ping(bound)"}})j");
  EXPECT_EQ(TapAt(kMiddle), "down up Ui.ping:bound Go");
  // The finger lets go 300 above the middle, far outside a button 100 high, so it comes up without
  // a click.
  Drag(kMiddle, kMiddle + Vec2(0, 300));
  EXPECT_EQ(Journal::Take(), "down up");
  // Clear takes away handlers added by code and leaves the one bound in the document.
  The<Button>("Go")->onClick.Clear();
  EXPECT_EQ(TapAt(kMiddle), "down up Ui.ping:bound");

  // The button is destroyed while its own event is being sent. Nothing may be sent from it
  // afterwards, neither up nor click.
  The<Button>("Go")->onDown.Add({canvas, [&] { The<Button>("Go")->Destroy(); }});
  EXPECT_EQ(TapAt(kMiddle), "down");
}

TEST_F(InterfaceTest, ADisabledButtonLooksItAndDoesNothing) {
  Show(R"("Go": {"Image": {"sprite": "art/ui/button_blue"}, "Button": {"disabledSprite": "art/ui/button_slate"},
                 "children": {"Label": {"Text": {"text": "GO", "style": {"outlineColor": "#7a3208"}}}}})");
  const Color face = *ParseColor("#7a3208");
  The<Button>("Go")->interactable = false;
  EXPECT_EQ(TapAt(kMiddle), "");
  EXPECT_EQ(The<Image>("Go")->sprite->Name(), "button_slate");
  // The label's outline is chosen to match the blue face, so it gives way to the default while the
  // slate sprite shows, and returns with the blue.
  EXPECT_EQ(The<Text>("Label")->style.outlineColor, TextStyle{}.outlineColor) << "no outline of the face on slate";
  The<Button>("Go")->interactable = true;
  EXPECT_EQ(TapAt(kMiddle), "down up Go");
  EXPECT_EQ(The<Image>("Go")->sprite->Name(), "button_blue");
  EXPECT_EQ(The<Text>("Label")->style.outlineColor, face);
}

TEST_F(InterfaceTest, TheTopmostGraphicTakesTheFingerEvenIfTransparent) {
  Show(R"("Low": {"Image": {"size": [200, 100]}, "Button": {}},
          "Veil": {"Image": {"anchor": "Fill", "color": "#00000000"}})");
  EXPECT_EQ(TapAt(kMiddle), "");
  Ref group = canvas->Find("Veil")->Add<Group>();
  // The veil is drawn later and covers the button, and its lack of alpha does not let the finger
  // through. The group's setting does.
  group->blocksPointer = false;
  EXPECT_EQ(TapAt(kMiddle), "down up Low");
  group->blocksPointer = true;
  // A canvas of its own with a higher order lifts the button above the veil, which is blocking
  // again.
  canvas->Find("Low")->Add<Canvas>()->order = 1;
  EXPECT_EQ(TapAt(kMiddle), "down up Low");
  // A group at the root reaches the button even through the nested canvas.
  canvas->Add<Group>()->interactable = false;
  EXPECT_EQ(TapAt(kMiddle), "");
}

TEST_F(InterfaceTest, TogglesFireFromCodeAndAGroupKeepsOneOn) {
  Show(
      R"("A": {"Image": {"size": [99, 99]}, "Toggle": {"group": "@..", "isOn": true, "onLook": "@Tick"}, "children": {"Tick": {}}},
          "B": {"position": [200, 0], "Image": {"size": [99, 99]}, "Toggle": {"group": "@.."}})");
  std::vector<bool> changes;
  The<Toggle>("A")->onChanged.Add({canvas, [&](bool on) { changes.push_back(on); }});
  Tap("B");
  // A second tap would turn B off, but the group keeps one toggle on.
  Tap("B");
  EXPECT_TRUE(The<Toggle>("B")->isOn);
  EXPECT_FALSE(canvas->Find("Tick")->IsActive());
  The<Toggle>("A")->SetOn(true);
  // Setting the value it already has must not fire again, so the list holds one false and one
  // true.
  The<Toggle>("A")->SetOn(true);
  EXPECT_FALSE(The<Toggle>("B")->isOn);
  EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST_F(InterfaceTest, ASliderFollowsTheFingerWithinItsRange) {
  Show(
      R"("Volume": {"extends": "templates/ui/slider", "Image": {"size": [300, 72]}, "Slider": {"minValue": 10, "maxValue": 40}})");
  TapAt(kMiddle + Vec2(50, 0));
  // 50 right of the middle is 200 along a track of 300, two thirds of the way from 10 to 40, which
  // gives 30.
  EXPECT_NEAR(The<Slider>("Volume")->value, 30, 1e-3);
  EXPECT_THAT(OnScreen("Handle"), IsNear(kMiddle + Vec2(50, 0)));
  Drag(kMiddle, {0, 100});
  EXPECT_EQ(The<Slider>("Volume")->value, 10);
}

TEST_F(InterfaceTest, AnInputFieldCountsLettersNotBytesAndEndsOnATapElsewhere) {
  Show(R"("Name": {"extends": "templates/ui/input_field", "InputField": {"mostLetters": 3}})");
  The<InputField>("Name")->onEndEdit.Add({canvas, &Journal::Note});
  // Typed before the field has the finger's attention, so it must leave no trace.
  Input::Type("early");
  Tap("Name");
  // The first backspace finds nothing to delete. Then a, 日 and 本 fill the three places, 語 is
  // refused, the second backspace removes 本, and 한 takes its place.
  Input::Type("\ba日本語\b한");
  Step();
  EXPECT_EQ(TapAt({5, 5}), "a日한");
  EXPECT_THAT(Inspect::VisibleTexts(), ElementsAre("a日한"));
}

/// Three pages of 400 x 400. The first is a list 1400 long, all of it one button.
constexpr char kPages[] =
    R"("Pages": {"Image": {"size": [400, 400]}, "Mask": {}, "Pager": {"content": "@Strip"}, "children": {
    "Strip": {"Rect": {"size": [0, 400]}, "Layout": {"fit": true}, "children": {
      "List": {"Image": {"size": [400, 400]}, "ScrollView": {"content": "@Item"}, "children": {
        "Item": {"Image": {"anchor": "FillTop", "pivot": [0.5, 1], "size": [0, 1400]}, "Button": {}}}},
      "Second": {"Image": {"size": [400, 400]}}, "Third": {"Image": {"size": [400, 400]}}}}}})";

TEST_F(InterfaceTest, ADragScrollsInPlaceOfAClickAndCoastsOn) {
  Show(kPages);
  Ref list = The<ScrollView>("List");
  EXPECT_EQ(list->NormalizedPosition(), 1);
  EXPECT_EQ(TapAt(kMiddle), "down up Item");
  EXPECT_EQ(TapAt(kMiddle - Vec2(0, 300)), "") << "clipped away";

  Drag(kMiddle, kMiddle + Vec2(0, 150));
  EXPECT_EQ(Journal::Take(), "down up");
  // The list is 1400 long in a window of 400, so it has 1000 to scroll. A drag of 150 moves it
  // from 1, the top, to 0.85, and it then coasts on.
  EXPECT_NEAR(list->NormalizedPosition(), 0.85, 0.02);
  Run(3s);
  EXPECT_LT(list->NormalizedPosition(), 0.75);
  // The drag was upright, so the pager around the list must not have moved.
  EXPECT_EQ(The<Pager>("Pages")->NormalizedPosition(), 0);
}

TEST_F(InterfaceTest, AListStopsAtItsEndsAndTakesTheWheel) {
  Show(kPages);
  Ref list = The<ScrollView>("List");
  Drag(kMiddle, kMiddle - Vec2(0, 300));
  Run(2s);
  // Pulled down past its top, the list springs back until its upper edge meets the window's, at
  // 640 + 200 = 840.
  EXPECT_NEAR(OnScreen("Item").y, 840, 0.01);

  // The wheel acts on what lies under the pointer, so the pointer is put over the list first.
  Input::Move(kMiddle);
  Input::Scroll(-100);
  Step();
  // Far more wheel than needed stops at the other end, 1000 further on. A position of 0.75 is then
  // a quarter of the way from the top, at 840 + 250 = 1090.
  EXPECT_NEAR(OnScreen("Item").y, 1840, 0.01);
  list->TweenScroll(0.75f, 0.5f).RealTime();
  Run(0.5s);
  EXPECT_NEAR(OnScreen("Item").y, 1090, 0.01);
}

TEST_F(InterfaceTest, APagerTakesDragsAcrossItsListSnapsAndReportsAJumpAtOnce) {
  Show(kPages);
  std::vector<int> pages;
  The<Pager>("Pages")->onPage.Add({canvas, [&](int page) { pages.push_back(page); }});
  // A slow drag over a quarter of a page falls back to page 0 and reports it. The same distance in
  // a tenth of the time counts as a flick and turns the page.
  Drag(kMiddle, kMiddle - Vec2(100, 0), 1s);
  Run(1s);
  Drag(kMiddle, kMiddle - Vec2(100, 0), 0.1s);
  Run(1s);
  EXPECT_NEAR(OnScreen("Second").x, kMiddle.x, 0.01);
  EXPECT_EQ(The<ScrollView>("List")->NormalizedPosition(), 1);

  // There is no page 7, so it goes to the last one, 2, and reports it before the strip has arrived
  // there.
  The<Pager>("Pages")->GoTo(7);
  EXPECT_THAT(pages, ElementsAre(0, 1, 2));
  Run(1s);
  EXPECT_NEAR(OnScreen("Third").x, kMiddle.x, 0.01);
}

}  // namespace
