/*
 * Checks how the engine follows its window through resizing, minimising, focus changes and
 * closing, and which failures stop it from starting. Happen queues an event on the fake window and
 * runs frames, after which the tests compare the screen size, the clock, the cursor and the number
 * of device resets. A size is first snapped to 16 by 9 and then applied with a reset.
 */
#include "authoring/package/package_writer.h"
#include "engine/core/time/clock.h"
#include "engine/core/time/time_globals.h"
#include "tests/engine/graphics/device/device_fixture.h"
#include "tests/support/render_stage.h"

namespace Testing {
namespace {

using namespace Tresk;
using enum Host::WindowEvent::Kind;

// Runs three frames, not one, so that a second, unwanted reset would also be counted by the
// caller.
void Happen(Host::WindowEvent event) {
  FakeWindow().Send(event);
  // A real window changes its size only while its events are being pumped.
  if (event.kind == Resized) Device().PumpMessages();
  for (int frame = 0; frame < 3; ++frame) EngineFrame();
}

bool ClockRuns() { return TimeGlobals::Root().running; }

TEST(Window, SnapsTo16By9ByTheDraggedEdgeWithOneResetEach) {
  const TestEngine engine(ParamsOfSize({1280, 720}));
  // Each drag starts from the size before it. From 1280 by 720 the width moves, so the height
  // follows: 1000 * 9 / 16 = 562.5, cut to 562. Then the height moves, so the width follows: 450 *
  // 16 / 9 = 800. The last size already fits and stays.
  const std::pair<Host::Size, Host::Size> drags[] = {
      {{1000, 720}, {1000, 562}}, {{1000, 450}, {800, 450}}, {{1600, 900}, {1600, 900}}};
  for (const auto& [dragged, snapped] : drags) {
    const int resets = Recorder().resets;
    Happen({Resized, dragged});
    EXPECT_EQ(Device().GetClientRect(), snapped);
    EXPECT_EQ(ScreenSize(), snapped);
    EXPECT_EQ(Recorder().resets, resets + 1);
  }

  const int resets = Recorder().resets;
  // A height of zero gives no usable back buffer, so no reset may follow.
  Happen({Resized, {1600, 0}});
  EXPECT_EQ(Recorder().resets, resets);
}

TEST(Window, KeepsASizeThatTheDesktopImposes) {
  const TestEngine engine(ParamsOfSize({1280, 720}));
  // The first event is answered by snapping. When the same size comes back, the desktop insists on
  // it, and it is kept; snapping again could go on without end.
  Happen({Resized, {900, 900}});
  Happen({Resized, {900, 900}});
  EXPECT_EQ(ScreenSize(), (Host::Size{900, 900}));

  // Both events are handled together, and a maximised window keeps its size although 1920 by 1000
  // is not 16 by 9.
  FakeWindow().Send({Resized, {1920, 1000}});
  Happen({Maximized});
  EXPECT_EQ(ScreenSize(), (Host::Size{1920, 1000}));
}

TEST(Window, OnADenseDisplayOnlyTheBackBufferGrows) {
  const TestEngine engine(ParamsOfSize({640, 360}));
  // No event announces the density; the next frame notices it and doubles the back buffer, while
  // the client area keeps its 640 by 360.
  FakeWindow().pixelDensity = 2;
  EngineFrame();
  EXPECT_EQ(ScreenSize(), (Host::Size{1280, 720}));
  EXPECT_EQ(Device().GetClientRect(), (Host::Size{640, 360}));
}

TEST(Window, MinimisingStopsTheClockUntilItIsRestored) {
  const TestEngine engine;
  // In a window, losing the focus alone leaves the clock running, unlike in full screen.
  Happen({Deactivated});
  EXPECT_TRUE(ClockRuns());
  Happen({Minimized});
  EXPECT_FALSE(ClockRuns());
  Happen({Restored});
  EXPECT_TRUE(ClockRuns());
}

TEST(Window, InFullScreenClockAndCursorFollowTheFocus) {
  EngineParams params = HeadlessParams();
  params.windowed = false;
  const TestEngine engine(params);
  EXPECT_TRUE(FakeWindow().displayKeptAwake);
  // The third pass shows that regaining the focus undoes what losing it did.
  for (const bool active : {true, false, true}) {
    Happen({active ? Activated : Deactivated});
    EXPECT_EQ(ClockRuns(), active);
    EXPECT_EQ(FakeWindow().cursorConfined, active);
    EXPECT_EQ(FakeWindow().cursorShown, !active);
  }
}

TEST(Window, ClosingItQuitsUnlessTheCallerPumpsItsOwnWindow) {
  {
    const TestEngine engine;
    Happen({Closed});
    EXPECT_TRUE(GraphicGlobals::quitRequested);
  }
  // Declared before the engine, so that it outlives it. With pumpMessages off, the Closed event
  // stays queued for the owner, and the PollEvent at the end finds it.
  Host::HeadlessWindow own({.title = "own", .size = {300, 200}});
  EngineParams params = HeadlessParams();
  params.hostWindow = &own;
  params.pumpMessages = false;
  const TestEngine engine(params);
  Happen({Closed});
  EXPECT_FALSE(GraphicGlobals::quitRequested);
  EXPECT_EQ(ScreenSize(), (Host::Size{300, 200}));
  EXPECT_TRUE(own.PollEvent());
}

TEST(StartUp, FailsWithAMessageWithoutADevice) {
  const LogCapture log;
  TestEngine engine(TestEngine::kNotStarted);
  Host::HeadlessGpu::refuseCreation = true;
  EXPECT_FALSE(engine.Start());
  Host::HeadlessGpu::refuseCreation = false;
  EXPECT_TRUE(log.Contains("Fatal Error: Unable to create the D3D9 device with the required settings."));
}

TEST(StartUp, NeedsTheSpriteShaderAndNoOther) {
  for (const bool isSprite : {false, true}) {
    const LogCapture log;
    TestEngine engine(TestEngine::kNotStarted);
    EngineParams params = HeadlessParams();
    params.systemPackage = "system.rcb";
    const char* name = isSprite ? "shader/system_sprite" : "shader/system_font";
    // Both runs store the same shader and differ only in its name, so the name alone decides
    // whether the start succeeds.
    engine.Data().Write(params.systemPackage,
                        Authoring::PackageWriter().Add(name, SampleShader("sprite")).Build());

    EXPECT_EQ(engine.Start(params), isSprite);
    EXPECT_EQ(log.Contains("shader/system_sprite"), !isSprite);
  }
}

}  // namespace
}  // namespace Testing
