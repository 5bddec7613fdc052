/*
 * Drives the engine's interface pieces with a simulated finger and reads back clicks, visible
 * texts and positions. The fixture owns one canvas, and its helpers turn canvas units into pixels,
 * hand presses and moves to Input and run frames after each, since the outcome is judged once the
 * interface has had a frame to react. Buttons made through the fixture write their names into a
 * shared list, which Tap() empties as it returns it. Expected places are worked out from sizes in
 * canvas units, measured from the middle of the screen.
 */
#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fonts.h"
#include "engine/ui/inspection.h"
#include "engine/ui/joystick.h"
#include "engine/ui/layout.h"
#include "engine/ui/off_screen_indicator.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/slider.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Accepts a Vec3 as well as a Vec2, dropping its z, and allows for rounding of up to 0.05.
MATCHER_P2(IsAt, x, y, "") { return glm::distance(Vec2(arg), Vec2(x, y)) < 0.05f; }

class Interface : public EngineTest {
 protected:
  Button& AddButton(Object& parent, const std::string& name, const Place& place) {
    Button& button = AddRect(parent, name, place).Add<Button>();
    button.clicked.connect([this, name] { clicks.push_back(name); });
    return button;
  }

  /// Of a point in canvas units from the middle of the screen.
  static Vec2 Pixels(Vec2 units) { return Screen::Size() / 2.0f + units * Canvas::ScaleFactor(); }
  Vec2 CenterOf(const Object& object) const { return screen.InverseTransformPoint(object.Require<Rect>().Center()); }

  // Leaves the finger down so that a test can look at the pressed state; Lift() ends the touch.
  // Frame n of N puts the finger n/N of the way along, so the last one lands exactly on the end
  // point, and fewer frames make a faster flick.
  void Drag(Vec2 from, Vec2 to, int frames) {
    Input::Press(Pixels(from));
    RunFrames();
    for (int frame = 1; frame <= frames; ++frame) {
      Input::MoveTo(Pixels(Lerp(from, to, static_cast<float>(frame) / frames)));
      RunFrames();
    }
  }
  void Lift() {
    Input::Release();
    RunFrames();
  }
  // The slip happens in a single frame between press and release. Emptying the list keeps one
  // tap's clicks out of the next, but clicks left by an earlier Drag() and Lift() are returned
  // too.
  std::vector<std::string> Tap(Vec2 at, Vec2 slip = {}) {
    Drag(at, at + slip, 1);
    Lift();
    return std::exchange(clicks, {});
  }

  static std::vector<std::string> SeenTexts() {
    std::vector<std::string> texts;
    for (const auto& seen : ui::VisibleTexts()) texts.push_back(seen.text);
    return texts;
  }

  Object& screen = AddCanvas(nullptr, "Screen").object;
  std::vector<std::string> clicks;
};

TEST_F(Interface, AnchorsFollowTheWindowAndANewParent) {
  Object& bar = AddRect(screen, "bar", Across(1, -50, 100, 20));
  // The bar ends 20 units short of the screen's right edge and the corner sits 30 further in,
  // which makes 50. The scale is 1080 / 640 = 1.6875 pixels a unit, so the bar is 640 - 40 = 600
  // units wide.
  Object& corner = AddRect(bar, "corner", At(Anchor::Right, {-30, 0}, {40, 40}));
  EXPECT_THAT(bar.Require<Rect>().Size(), IsAt(600, 100));
  EXPECT_THAT(corner.Position(), IsAt(1080 - 50 * 1.6875f, 1920 - 50 * 1.6875f));

  // On its side the screen is 1920 by 1080 pixels, yet the scale stays 1080 / 640: it follows the
  // shorter side, and the bar gains the extra width.
  Screen::SetWindowSize(960, 540);
  RunFrames();
  const float scale = 1080 / 640.0f;
  EXPECT_THAT(bar.Require<Rect>().Size(), IsAt(1920 / scale - 40, 100));
  EXPECT_THAT(corner.Position(), IsAt(1920 - 50 * scale, 1080 - 50 * scale));

  // With false the offset from the anchor is kept instead of the place on screen, so the corner
  // lands 30 units from the screen's own right edge, halfway up.
  corner.SetParent(&screen, false);
  EXPECT_THAT(corner.Position(), IsAt(1920 - 30 * scale, 540));
}

TEST_F(Interface, OnlyTheTopmostButtonTakesATap) {
  AddButton(screen, "under", At({}, {300, 300}));
  Button& over = AddButton(screen, "over", At({}, {100, 100}));
  AddImage(screen, "decoration", Fill());
  EXPECT_THAT(Tap({}), ElementsAre("over"));
  // At x = 100 the finger is outside the upper button, which reaches to 50, and inside the lower
  // one, which reaches to 150.
  EXPECT_THAT(Tap({100, 0}), ElementsAre("under"));
  // A click needs press and release on the same button; here the release falls on the lower one,
  // and neither clicks.
  EXPECT_THAT(Tap({}, {100, 0}), IsEmpty());

  // A disabled button still swallows the tap, so nothing reaches the one below until it is hidden.
  over.isInteractable = false;
  EXPECT_THAT(Tap({}), IsEmpty());
  EXPECT_EQ(ui::WhyNotPressable(over), "not interactive");
  over.object.SetActive(false);
  EXPECT_EQ(ui::WhyNotPressable(over), "hidden");
  EXPECT_THAT(Tap({}), ElementsAre("under"));
  EXPECT_TRUE(ui::IsFingerOverInterface());
  Tap({0, 400});
  EXPECT_FALSE(ui::IsFingerOverInterface());
}

TEST_F(Interface, AHigherCanvasBlocksAndCovers) {
  Canvas& modal = AddCanvas(&screen, "Modal", 5);
  // Half transparent, the backdrop stops taps but lets the texts behind it count as seen. Once it
  // is opaque they no longer do.
  Image& backdrop = AddImage(modal.object, "backdrop", Fill(), nullptr, WithAlpha(kBlack, 0.5f));
  backdrop.blocksInput = true;
  AddText(modal.object, "question", Fill(), "Sure?", 40);
  Button& play = AddButton(screen, "btnPlay", At({}, {200, 100}));
  AddText(play.object, "label", Fill(), "Play", 40);

  EXPECT_THAT(Tap({}), IsEmpty());
  EXPECT_THAT(
      [] { ui::FindPressableButton("btnPlay"); },
      testing::ThrowsMessage<std::runtime_error>(testing::StrEq("Screen/btnPlay is covered by Screen/Modal/backdrop")));
  EXPECT_THAT(SeenTexts(), ElementsAre("Play", "Sure?"));
  backdrop.color = kBlack;
  EXPECT_THAT(SeenTexts(), ElementsAre("Sure?"));

  // A group faded to zero neither shows, covers nor blocks, although its objects are still active.
  modal.object.Add<CanvasGroup>().alpha = 0;
  EXPECT_THAT(SeenTexts(), ElementsAre("Play"));
  EXPECT_THAT(ui::FindPressableButton("btnPlay").center, IsAt(540, 960));
  // Buttons are looked up by object name, not by the label on them.
  EXPECT_THROW(ui::FindPressableButton("Play"), std::runtime_error);
  EXPECT_THAT(Tap({}), ElementsAre("btnPlay"));
}

TEST_F(Interface, AMaskClipsTapsAndTexts) {
  Object& window = AddRect(screen, "window", At({}, {200, 200}));
  window.Add<Mask>();
  // Spans x from 70 to 170 while the mask ends at 100, so only a strip of 30 units can be tapped.
  // The button's middle, at 120, is clipped, which is why it counts as off screen.
  Button& peeping = AddButton(window, "peeping", At({120, 0}, {100, 100}));
  AddText(window, "inside", At({}, {100, 50}), "in", 30);
  AddText(window, "outside", At({0, 200}, {100, 50}), "out", 30);

  EXPECT_THAT(Tap({90, 0}), ElementsAre("peeping"));
  EXPECT_THAT(Tap({120, 0}), IsEmpty());
  EXPECT_EQ(ui::WhyNotPressable(peeping), "off screen");
  EXPECT_THAT(SeenTexts(), ElementsAre("in"));
}

TEST_F(Interface, AButtonThatGoesWhilePressedIsNotClicked) {
  Button& button = AddButton(screen, "button", At({}, {100, 100}));
  Drag({}, {}, 1);
  EXPECT_TRUE(button.IsPressed());
  // Hiding the button must drop the press for good; otherwise showing it again before the finger
  // lifts would produce a click.
  button.object.SetActive(false);
  RunFrames();
  button.object.SetActive(true);
  EXPECT_FALSE(button.IsPressed());
  Lift();

  Drag({}, {}, 1);
  button.object.Destroy();
  Lift();
  EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Interface, ADragOnAButtonScrollsAndCoastsInsteadOfClicking) {
  ScrollView& view = AddScrollView(screen, "view", At({}, {400, 600}), ScrollDirection::Vertical, 5000);
  AddButton(view.content->object, "row", Fill());
  // A slip of 5 units is still a tap: the row clicks and the list does not move.
  EXPECT_THAT(Tap({}, {0, 5}), ElementsAre("row"));
  EXPECT_EQ(view.Position(), 0);

  // The content follows the finger one to one, 20 units a frame, and that speed carries it on
  // after the lift.
  Drag({0, -100}, {0, 100}, 10);
  EXPECT_NEAR(view.Position(), 200, 0.1);
  Lift();
  Wait(0.2f);
  EXPECT_GT(view.Position(), 300);

  EXPECT_THAT(Tap({}), IsEmpty()) << "neither the drag nor the tap that catches the list clicks";
  const float caughtAt = view.Position();
  // Landing exactly 140 units further on also shows that the tap had stopped the coasting, as
  // leftover speed would add to it.
  Input::TurnWheel(-1);
  Wait(1);
  EXPECT_NEAR(view.Position(), caughtAt + 140, 0.1);
}

TEST_F(Interface, AScrollViewSpringsBackFromBothEnds) {
  ScrollView& view = AddScrollView(screen, "view", At({}, {400, 200}), ScrollDirection::Horizontal, 700);
  // Pulling 200 units past the start moves the content by less than 120, because it resists beyond
  // its ends.
  Drag({-100, 0}, {100, 0}, 10);
  EXPECT_THAT(view.Position(), testing::AllOf(testing::Lt(-20), testing::Gt(-120)));
  Lift();
  Wait(1);
  EXPECT_EQ(view.Position(), 0);

  // A flick of 250 units in three frames carries the content to its far end, where it must rest at
  // 700 - 400 = 300.
  Drag({150, 0}, {-100, 0}, 3);
  Lift();
  Wait(1.5f);
  EXPECT_EQ(view.Position(), 300);
}

class Numbers : public Component, public ListDelegate {
 public:
  int count = 1000;

  int CellCount() override { return count; }
  float CellSize(int /*index*/) override { return 100; }
  // Cells are reused for other indices, so the text has to be written on each call, while the
  // builder only sets up a new cell's parts.
  Object& CellView(RecyclingList& list, int index) override {
    Text& cell = list.TakeCell<Text>({"cell", [](Object& root) {
                                        root.Add<Rect>().SetPlace(At({}, {90, 90}));
                                        root.Add<Text>();
                                      }});
    cell.text = std::to_string(index);
    return cell.object;
  }
};

TEST_F(Interface, AListShowsAThousandCellsWithAFewObjects) {
  auto& numbers = screen.Add<Numbers>();
  RecyclingList& list = AddRecyclingList(screen, "list", At({}, {200, 300}));
  list.SetDelegate(numbers);
  list.Reload();
  EXPECT_THAT(SeenTexts(), ElementsAre("0", "1", "2"));

  // Cell 500 ends up in the middle of the 300-unit window, so 499 sits 100 above it. Texts are
  // compared in any order because reused cells need not lie in index order.
  list.TweenTo(500, 0.5f, 0.5f);
  Wait(1);
  EXPECT_THAT(SeenTexts(), testing::UnorderedElementsAre("499", "500", "501"));
  EXPECT_THAT(CenterOf(*list.VisibleCells().at(499)), IsAt(0, 100));
  EXPECT_LE(list.content->object.ChildCount(), 4);

  // Four cells make 400 units, so the old position is pulled back to 100, which shows the last
  // three.
  numbers.count = 4;
  list.Refresh();
  EXPECT_THAT(SeenTexts(), testing::UnorderedElementsAre("1", "2", "3"));

  // The window is 200 wide, room for two cells, and an index past the end stops at the last one.
  list.SetDirection(ScrollDirection::Horizontal);
  list.JumpTo(99);
  EXPECT_THAT(SeenTexts(), testing::UnorderedElementsAre("2", "3"));
  EXPECT_THAT(CenterOf(*list.VisibleCells().at(3)), IsAt(50, 0));

  // The list outlives its delegate, and a reload without one leaves it empty.
  numbers.DestroyComponent();
  RunFrames();
  list.Reload();
  EXPECT_THAT(SeenTexts(), IsEmpty());
}

TEST_F(Interface, AGridClosesUpWhenAChildIsHidden) {
  // Two columns of 100 with a gap of 20 put the centres at 60 either side of the middle. Two rows
  // of 50 with a gap of 10 give the height of 110.
  Layout& grid = AddGrid(screen, "grid", At({}, {400, 0}), 2, {20, 10});
  grid.fitsContent = true;
  for (int i = 0; i < 3; ++i) AddRect(grid.object, "item", At({}, {100, 50}));
  RunFrames();
  EXPECT_THAT(grid.object.Require<Rect>().Size(), IsAt(400, 110));
  EXPECT_THAT(CenterOf(grid.object.Child(1)), IsAt(60, 30));
  EXPECT_THAT(CenterOf(grid.object.Child(2)), IsAt(-60, -30));

  grid.object.Child(0).SetActive(false);
  RunFrames();
  EXPECT_THAT(CenterOf(grid.object.Child(2)), IsAt(60, 0));
}

TEST_F(Interface, ASliderFollowsTheFingerWithinItsRange) {
  auto& slider = AddRect(screen, "slider", At({}, {400, 60})).Add<Slider>();
  slider.maxValue = 8;
  slider.handle = AddRect(slider.object, "handle", At({}, {40, 40})).Get<Rect>();
  // The track runs from -200 to 200, so x = 100 is three quarters of the way: 0.75 * 8 = 6. The
  // finger's height has no effect.
  Drag({}, {100, 200}, 2);
  EXPECT_NEAR(slider.Value(), 6, 1e-3);
  EXPECT_THAT(CenterOf(slider.handle->object), IsAt(100, 0));
  Lift();
  Tap({}, {-300, 0});
  EXPECT_EQ(slider.Value(), 0);
}

TEST_F(Interface, TheJoystickTiltsFromWhereTheFingerWentDown) {
  FloatingJoystick& stick = AddJoystick(screen, "stick", nullptr, nullptr);
  AddButton(screen, "pause", At({0, 400}, {100, 100}));
  Drag({100, -200}, {100 + stick.radius / 2, -200}, 2);
  EXPECT_THAT(stick.Direction(), IsAt(0.5f, 0));
  EXPECT_THAT(CenterOf(*stick.base), IsAt(100, -200));

  // The offset from the starting point is (-300, 400), 500 long. Tilt is capped at length one,
  // which gives (-0.6, 0.8).
  Input::MoveTo(Pixels({-200, 200}));
  RunFrames();
  EXPECT_THAT(stick.Direction(), IsAt(-0.6f, 0.8f));
  Lift();
  EXPECT_FALSE(stick.base->IsActive());

  // A touch that starts on a button belongs to the button, so the stick stays at rest even when
  // the finger drags away.
  Drag({0, 400}, {}, 2);
  EXPECT_EQ(stick.Direction(), Vec2(0));
}

TEST_F(Interface, AnArrowPointsToATargetOutOfSight) {
  auto& indicator = AddOffScreenIndicator(screen, "arrows", At({}, {448, 848}), nullptr);
  indicator.camera = Object::Create("Camera").Add<Camera>();
  auto& target = Object::Create("Bot").Add<IndicatorTarget>();
  const auto arrowFor = [&](Vec3 position) -> Object& {
    target.object.SetPosition(position);
    RunFrames();
    return indicator.object.Child(0);
  };

  EXPECT_THAT(CenterOf(arrowFor({50, 0, 10})), IsAt(200, 0));
  EXPECT_THAT(indicator.object.Child(0).Up(), IsAt(1, 0));
  // Behind the camera, plain division by depth would flip the target to the upper half; the arrow
  // must still point down.
  EXPECT_THAT(CenterOf(arrowFor({0, -1, -10})), IsAt(0, -400));
  EXPECT_FALSE(arrowFor({0, 1, 10}).IsActive());
  target.SetEnabled(false);
  EXPECT_FALSE(arrowFor({50, 0, 10}).IsActive());
}

TEST_F(Interface, TextWrapsAndShrinksToFitItsRectangle) {
  // Wrapping is tried before shrinking: the fish sentence keeps its full size on two lines. Three
  // lines at 36 would need at least 108 units of the 90 available, and a single long word has
  // nowhere to break, so those shrink.
  const struct {
    const char* text;
    bool wraps;
    int lines;
    bool shrinks;
  } cases[]{
      {"Play", false, 1, false},
      {"Two\nlines", false, 2, false},
      {"Eat all the little fish", false, 1, true},
      {"Eat all the little fish", true, 2, false},
      {"Eat all the little fish and then grow into a very big shark", true, 3, true},
      {"Unbreakablylongword", true, 1, true},
  };
  Text& label = AddText(screen, "label", At({}, {260, 90}), "", 36);
  label.outline = 0.1f;
  for (const auto& [text, wraps, lines, shrinks] : cases) {
    SCOPED_TRACE(text);
    label.text = text;
    label.wraps = wraps;
    EXPECT_EQ(label.Layout().lineCount, lines);
    EXPECT_EQ(label.Layout().fontSize < 36, shrinks);
    EXPECT_TRUE(label.object.Require<Rect>().Bounds().Grown(Vec2(0.01f)).Contains(label.Layout().extent));
  }
}

TEST_F(Interface, TheFontsKernAndFallBack) {
  Fonts& fonts = Fonts::Get();
  EXPECT_LT(fonts.Kerning(fonts.Find('A'), fonts.Find('V')), -0.02f);
  EXPECT_FALSE(ui::HasMissingGlyphs("Tué\nНаграда \uFE94\uFEF4\uFE91"));
  EXPECT_TRUE(ui::HasMissingGlyphs("鲨"));
  // A stray continuation byte becomes one replacement character, and so does a three-byte sequence
  // cut short after two. The characters that follow are kept.
  EXPECT_EQ(DecodeUtf8("\x80é\xE2\x82!"), U"\uFFFDé\uFFFD!");
}

}  // namespace
