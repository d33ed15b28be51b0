/*
 * Drives small menu helpers with chosen times and compares the items they move, fade or scale with
 * values worked out beforehand. Pages are compiled from layout source and shown, then their items
 * are bound to a helper that is updated by hand. The scroller reads pointer and clock from the
 * running game, so its fixture steps the game before updating it.
 */
#include "game/framework/services/timer_manager.h"
#include "game/interface/menu/kinetic_scroller.h"
#include "game/interface/menu/page_toolkit.h"
#include "game/interface/menu/toggle_button_visual.h"
#include "game/interface/pages/background_layouts.h"
#include "tests/game/interface/page_fixture.h"

namespace {

using namespace Testing;
using Tresk::Vector2;

constexpr float kTolerance = 0.002f;

Vector2 PlaceOf(std::string_view path) {
  ItemOf("p", path).RefreshTransform();
  return ItemOf("p", path).GetScreenPosition();
}

TEST(ItemAnimator, SlidesPopsAndFades) {
  PageStage game;
  game.Show("page p\n group A 200 90 200 100");
  Menu::CItem& item = ItemOf("p", "A");
  ItemAnimator animator;
  animator.Bind(&item);

  animator.SlideIn(SlideSide::kLeft, 0.5f);
  animator.FadeTo(0, 1);
  // A is 200 pixels wide and so starts just off the left edge. Half the time covers 1 - 0.5 * 0.5
  // = 75 percent of the 400 pixels, hence 100.
  EXPECT_THAT(PlaceOf("A"), IsAtPixel(-200, 90));
  animator.Update(0.25f);
  EXPECT_THAT(PlaceOf("A"), IsAtPixel(100, 90));
  EXPECT_FLOAT_EQ(item.Alpha(), 0.75f);
  animator.SlideOut(SlideSide::kBottom, 1);
  animator.Update(0.5f);
  EXPECT_THAT(PlaceOf("A"), IsAtPixel(200, 247.5f));

  animator.StartPop(1.2f, 1);
  // The pop peaks at the square root of one half of its duration. The next update passes the end,
  // where the scale must be exactly 1.
  animator.Update(0.7071f);
  EXPECT_NEAR(item.Node().scale.y, 1.2f, kTolerance);
  animator.Update(0.3f);
  EXPECT_EQ(item.Node().scale, (Vector2{1, 1}));
  EXPECT_FALSE(animator.IsActive());
}

TEST(ToggleButtonVisual, FoldsOnePictogramAwayBeforeTheOtherUnfolds) {
  PageStage game;
  game.Show("page p\n for $v BASIC CLIC SELECT\n  group $v\n   group PICTO_ON\n   group PICTO_OFF");
  ToggleButtonVisual visual;
  visual.Bind(ItemOf("p", ""));
  const auto widths = [] {
    return Vector2{ItemOf("p", "SELECT/PICTO_ON").Node().scale.x,
                   ItemOf("p", "SELECT/PICTO_OFF").Node().scale.x};
  };
  visual.SetOn(false, /*atOnce=*/true);
  EXPECT_EQ(widths(), (Vector2{0, 1}));
  visual.SetOn(true, /*atOnce=*/false);
  // Folding takes 0.075 seconds: at half of that the old pictogram is half wide and the new one
  // has not begun.
  visual.Update(0.075f / 2);
  EXPECT_EQ(widths(), (Vector2{0, 0.5f}));
  visual.Update(0.2f);
  EXPECT_EQ(widths(), (Vector2{1, 0}));
  EXPECT_EQ(ItemOf("p", "CLIC/PICTO_OFF").Alpha(), 0);
}

TEST(Toolkit, FormatsTimesAndApproachesAlphas) {
  EXPECT_EQ(FormatTime(59.9f) + " " + FormatTime(65) + " " + FormatTime(3600), "0:59 1:05 59:59");
  PageStage game({.windowSize = {960, 720}});
  Menu::CItem& item = game.Show("page p").Root();
  ApproachAlpha(item, 0.7f, 2, 0.1f);
  EXPECT_FLOAT_EQ(item.Alpha(), 0.8f);
  ApproachAlpha(item, 0.7f, 2, 0.1f);
  EXPECT_EQ(item.Alpha(), 0.7f);
  AspectScale(item, 0);
  EXPECT_FLOAT_EQ(item.Node().scale.y, 0.75f);
}

TEST(Toolkit, InterpolatesFontMetricsAndScalesTextWithTheScreen) {
  PageStage game({.windowSize = {640, 360}});
  Game::Gui().fontMetrics[2] = {.size = 58, .atSize10 = {{1, 0}, {}}, .atSize48 = {{3, 0}, {}}};
  ApplyFontMetrics(game.Show("page p\n text T font=big size=29"));
  const Tresk::UIText& text = ItemOf("p", "T").As<Menu::CItemText>()->Text();
  // Size 29 lies midway between 10 and 48, so the spacing is midway between 1 and 3. The scale is
  // 29 / 58, halved again for a screen 360 instead of 720 pixels high.
  EXPECT_FLOAT_EQ(text.letterSpacing, 2);
  EXPECT_FLOAT_EQ(text.textScale, 0.25f);
}

TEST(BackgroundLayouts, WrapWithoutAGapWhateverTheirPieces) {
  PageStage game;
  Menu::CPage& page = game.Show(R"(page p
  group BG_LAYOUT_1
    for $n 0..2
      group PIECE_$n  $n*W 0 W H
  group BG_LAYOUT_2
    group EMPTY  64 0 0 0)");
  BackgroundLayouts layouts;
  layouts.Build(page.Root(), std::array{-0.25f, -0.25f});
  layouts.Update(1);
  // The pieces stay 1280 pixels apart, so the second and third cover the screen without a gap.
  EXPECT_THAT(PlaceOf("PIECE_0"), IsAtPixel(-1600, 0));
  EXPECT_THAT(PlaceOf("PIECE_1"), IsAtPixel(-320, 0));
  EXPECT_THAT(PlaceOf("PIECE_2"), IsAtPixel(960, 0));
  EXPECT_THAT(PlaceOf("EMPTY"), IsAtPixel(64, 0));
}

/// A strip three screens wide, under a button in the top left corner.
class Scroller : public testing::Test {
 protected:
  Scroller() {
    game.Show("page p\n group STRIP 0 0 3*W H\n group BUTTON 0 0 W/4 H/4");
    scroller.Bind(ItemOf("p", "STRIP"), ItemOf("p", "STRIP"), Vector2{1.5f, 0.5f});
    scroller.excludedItems.PushBack(&ItemOf("p", "BUTTON"));
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      game.Step();
      scroller.Update();
    }
  }

  /// Presses, and moves in one frame.
  void Drag(Vector2 from, Vector2 by) {
    MovePointer(from);
    SetKey(Tresk::Key::MouseLeft, true);
    Run(1);
    MovePointer(from + by);
    Run(1);
  }
  void Flick(Vector2 from, Vector2 by) {
    Drag(from, by);
    SetKey(Tresk::Key::MouseLeft, false);
  }

  PageStage game{{.step = 0.125}};
  KineticScroller scroller;
};

TEST_F(Scroller, FollowsThePointerAndGlidesOnWithinItsRange) {
  // The press starts on the excluded button, so the strip keeps its bound place: point 1.5 in the
  // middle, 0.5 - 1.5 = -1 screen.
  Flick({0.1f, 0.1f}, {0.1f, 0});
  Run(1);
  EXPECT_THAT(PlaceOf("STRIP"), IsAtPixel(-1280, 0));

  scroller.damping = {0.5f, 0.5f};
  Flick({0.5f, 0.5f}, {0.1f, 0.1f});
  EXPECT_THAT(PlaceOf("STRIP"), IsAtPixel(-1152, 0));
  // The drag gave 128 pixels a frame. With the velocity halved after each frame, two free frames
  // add 128 + 64.
  Run(2);
  EXPECT_THAT(PlaceOf("STRIP"), IsAtPixel(-960, 0));
  Flick({0.9f, 0.5f}, {-0.8f, 0});
  Run(20);
  EXPECT_THAT(PlaceOf("STRIP"), IsAtPixel(-2560, 0));
}

TEST_F(Scroller, KeepsItsVelocityThroughAFrameWithoutTime) {
  Drag({0.5f, 0.5f}, {0.1f, 0});
  // No speed can be derived from a frame of zero length, so 0.1 / 0.125 = 0.8 has to stand.
  Game::Timer().SetSpeed(TimerClock::Interface, 0);
  Run(1);
  EXPECT_NEAR(scroller.velocity.x, 0.8f, 0.01f);
}

TEST_F(Scroller, SettlesOnThePointInTheDirectionOfTheFlick) {
  scroller.damping = {0.9f, 0.9f};
  scroller.snapAnchor = {0.5f, 0};
  for (const float x : {0.5f, 1.5f, 2.5f}) scroller.snapPoints.PushBack({x, 0});
  // The drag covers only 32 pixels, which leaves point 1 the nearest; the direction makes it point
  // 2.
  Flick({0.5f, 0.5f}, {-0.025f, 0});
  Run(60);
  EXPECT_EQ(scroller.snapIndex, 2);
  EXPECT_THAT(PlaceOf("STRIP"), IsAtPixel(-2560, 0));
}

}  // namespace
