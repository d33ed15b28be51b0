/*
 * Runs the engine in a real window on a virtual 640 by 360 display and judges it by the pixels
 * that reach that display. Window actions are injected with xdotool and take effect some frames
 * later, so each check draws frames with 10 ms sleeps until the expected result appears or a frame
 * limit runs out. The expectations after such a loop decide the test, not the loop itself.
 */
#include "engine/graphics/pipeline/quad_list.h"
#include "host/system/threads.h"
#include "tests/engine/graphics/device/device_fixture.h"
#include "tests/support/render_stage.h"
#include "tests/support/virtual_display.h"

namespace Testing {
namespace {

using namespace Tresk;

/// The quad fills the middle half of the window, and its texture's four pixels each a quarter of that.
testing::AssertionResult ShowsQuad(const Picture& picture, Host::Size window) {
  // In a 640 by 360 window the quad covers x 160 to 479 and y 90 to 269. The - 1 turns the
  // exclusive far edges into the last pixels inside, so with the two samples just outside, a quad
  // moved by a single pixel fails.
  const int left = window.width / 4, right = window.width * 3 / 4 - 1;
  const int top = window.height / 4, bottom = window.height * 3 / 4 - 1;
  for (const auto& result :
       {picture.Shows(left, top, {1, 0, 0}), picture.Shows(right, top, {0, 1, 0}),
        picture.Shows(left, bottom, {0, 0, 1}), picture.Shows(right, bottom, Color::White),
        picture.Shows(left - 1, top, RenderStage::kBackground),
        picture.Shows(right, bottom + 1, RenderStage::kBackground)}) {
    if (!result) return result;
  }
  return testing::AssertionSuccess();
}

TEST(RealWindow, ShowsATexturedQuadBeforeAndAfterTheUserResizesIt) {
  const VirtualDisplay display({640, 360});
  RenderStage stage(Host::Backend::Real);
  // Row by row these are red and green, then blue and white, which is the order ShowsQuad expects
  // at the corners.
  const uint8_t rgba[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  stage.package.Add("corners", Authoring::TextureSource::FromRgba(2, 2, rgba));
  stage.Load();
  const ScreenQuad quad{
      .corners = {{{0.25f, 0.25f}, {0.75f, 0.25f}, {0.75f, 0.75f}, {0.25f, 0.75f}}},
      .uvs = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
      .colors = {~0u, ~0u, ~0u, ~0u},
      .texture = TextureHandle(stage.Find("corners")).Get(),
      .settingsIndex = static_cast<uint32_t>(GraphicGlobals::defaultSettings[kPresetAlphaBlended])};
  // Checks the same picture on the display and in the engine's own capture, so a fault in showing
  // the frame can be told from one in drawing it.
  const auto drawUntilShown = [&](Host::Size size) {
    for (int frame = 0; frame < 300 && !ShowsQuad(display.Screen(), size); ++frame) {
      stage.quads->AddQuad(quad);
      stage.DrawFrame();
      Host::SleepMilliseconds(10);
    }
    EXPECT_TRUE(ShowsQuad(display.Screen(), size));
    EXPECT_TRUE(ShowsQuad(Picture::Capture(), size));
    EXPECT_EQ(ScreenSize(), size);
  };

  // ShowsQuad counts from the corner of the display, so the window has to sit at 0, 0. The --sync
  // makes xdotool wait until the window exists.
  ASSERT_TRUE(display.RunXdotool("search --sync --name Stage windowmove 0 0"));
  drawUntilShown(RenderStage::kSize);
  // No mouse button is held, so the size snaps at once: the width stays and the height becomes 512
  // * 9 / 16 = 288.
  ASSERT_TRUE(display.RunXdotool("search --name Stage windowsize 512 180"));
  drawUntilShown({512, 288});
  display.Screen().Keep("resized_window");
  EXPECT_EQ(GetDesktopWidth(), 640);
  EXPECT_EQ(GetDesktopHeight(), 360);
}

TEST(RealWindow, SnapsToWideScreenOnlyOnceTheUserLetsGoOfTheFrame) {
  const VirtualDisplay display({640, 360});
  RenderStage stage(Host::Backend::Real);
  // Returns the size reached, wanted or not, so a caller can also prove that a size does not come.
  const auto sizeAfterWaitingFor = [&](Host::Size size, int frames) {
    for (int frame = 0; frame < frames && ScreenSize() != size; ++frame) {
      stage.DrawFrame();
      Host::SleepMilliseconds(10);
    }
    return ScreenSize();
  };
  constexpr Host::Size kDragged{512, 180}, kSnapped{512, 288};

  ASSERT_TRUE(display.RunXdotool("search --sync --name Stage windowmove 0 0"));
  // The button goes down before the resize and stays down, as when a user is still dragging the
  // frame.
  ASSERT_TRUE(display.RunXdotool("mousemove 630 350 mousedown 1 search --name Stage windowsize 512 180"));
  EXPECT_EQ(sizeAfterWaitingFor(kDragged, 300), kDragged);
  // Here the wait is meant to run out: after 40 more frames with the button down, the size must
  // still be the dragged one.
  EXPECT_EQ(sizeAfterWaitingFor(kSnapped, 40), kDragged);
  ASSERT_TRUE(display.RunXdotool("mouseup 1"));
  EXPECT_EQ(sizeAfterWaitingFor(kSnapped, 300), kSnapped);
}

TEST(RealWindow, InFullScreenStretchesTheBackBufferOverTheScreen) {
  const VirtualDisplay display({640, 360});
  TestEngine engine(TestEngine::kNotStarted);
  // The settings must be on disk before Start, which takes the 320 by 180 back buffer from them.
  engine.Documents().WriteText("Saves/Game.cfg", "fullscreen=1\nwidth=320\nheight=180\n");
  EngineParams params = HeadlessParams();
  params.backend = Host::Backend::Real;
  ASSERT_TRUE(engine.Start(params));
  EXPECT_EQ(ScreenSize(), (Host::Size{320, 180}));

  constexpr Color kGreen{0, 1, 0, 1};
  // These are opposite corners of the display, so a 320 by 180 picture shown without stretching
  // could not cover both.
  const auto covered = [&] {
    return display.Screen().Shows(0, 0, kGreen) && display.Screen().Shows(639, 359, kGreen);
  };
  for (int frame = 0; frame < 300 && !covered(); ++frame) {
    Context().Clear(kGreen, true, false, 1, false, 0);
    EngineFrame();
    Host::SleepMilliseconds(10);
  }
  EXPECT_TRUE(covered());
}

TEST(RealWindow, WithoutADisplayStartUpFailsRatherThanRunUnseen) {
  // Leaves no X11 or Wayland display to open and no driver asked for by name.
  const ScopedVariable x11("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", "none"),
      driver("SDL_VIDEODRIVER", nullptr);
  const LogCapture log;
  TestEngine engine(TestEngine::kNotStarted);
  EngineParams params = HeadlessParams();
  params.backend = Host::Backend::Real;
  EXPECT_FALSE(engine.Start(params));
  EXPECT_TRUE(log.Contains("Fatal Error: Unable to create the D3D9 renderer window.")) << log.Text();

  // Asking for the offscreen driver by name is allowed, and the same engine object can start after
  // a failed attempt.
  const ScopedVariable asked("SDL_VIDEODRIVER", "offscreen");
  EXPECT_TRUE(engine.Start(params));
}

}  // namespace
}  // namespace Testing
