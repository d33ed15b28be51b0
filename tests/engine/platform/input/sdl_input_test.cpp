/*
 * Feeds SDL events into a real window and checks what the input devices make of them, frame by
 * frame. The tests queue events or drive a virtual pad, then call Frame, which carries the input
 * through the window and one engine tick into the devices. Each record is taken by reference once
 * and changes with later frames, so the order of pushes, frames and checks matters. Pointer places
 * are fractions of the 320 by 180 window.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

#include "engine/platform/input/input_devices.h"
#include "host/window/window.h"
#include "tests/support/test_engine.h"

namespace Tresk {
namespace {

/// The real input layer behind a real, invisible window, fed through SDL's own queue.
class SdlInput : public testing::Test {
 protected:
  // Runs as the initialiser of `window`, so the display and backend are chosen before the window
  // is created.
  static std::unique_ptr<Host::Window> OpenRealWindow() {
#ifdef __SANITIZE_ADDRESS__
    // The graphics driver, which a window loads, is unloaded without freeing everything.
    const __lsan::ScopedDisabler ignoreDriverLeaks;
#endif
    Host::UseOffscreenDisplay(true);
    Host::SelectBackend(Host::Backend::Real);
    return Host::Window::Create({.title = "Input", .size = {320, 180}});
  }

  void SetUp() override { ASSERT_NE(window, nullptr); }

  // A failed assertion leaves only this helper; the calling test is marked as failed but carries
  // on.
  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
  static void PushKey(SDL_Scancode key, bool down) {
    SDL_Event event{.type = down ? SDL_KEYDOWN : SDL_KEYUP};
    event.key.state = down;
    event.key.repeat = 0;
    event.key.keysym = {key, SDLK_UNKNOWN, KMOD_NONE, 0};
    Push(event);
  }
  static void PushClick(uint8_t button, int x, int y) {
    Push({.button = {SDL_MOUSEBUTTONDOWN, 0, 0, 0, button, SDL_PRESSED, 1, 0, x, y}});
    Push({.button = {SDL_MOUSEBUTTONUP, 0, 0, 0, button, SDL_RELEASED, 1, 0, x, y}});
  }

  // Empties the window's queue before polling, so everything pushed since the last call counts as
  // one frame's input.
  PollResult Frame() {
    while (window->PollEvent()) continue;
    engine.Tick(0.25);
    return devices.Poll();
  }

  // The order matters: `devices` takes the window's raw pointer, so it is built after the window
  // and destroyed before it.
  Testing::TestEngine engine;
  std::unique_ptr<Host::Window> window = OpenRealWindow();
  InputDevices devices{Host::Input::Create({}), window.get()};
};

TEST_F(SdlInput, KeysAndClicksArriveWithTheirEdges) {
  const InputState& record = devices.KeyboardAndMouse();
  PushKey(SDL_SCANCODE_RIGHT, true);
  PushKey(SDL_SCANCODE_ESCAPE, true);
  PushKey(SDL_SCANCODE_ESCAPE, false);
  PushClick(SDL_BUTTON_RIGHT, 80, 90);
  // Escape and the right button go down and up within this one frame. Their presses are reported
  // now and their releases in the next frame, as 1 and 146. The arrow, 124, is never let go: it
  // moves the stick and, a frame later, repeats.
  Frame();
  EXPECT_EQ(record.pressed, KeySet().set(124).set(1).set(146));
  EXPECT_EQ(record.pointer, (Vector2{0.25f, 0.5f}));

  Push({.motion = {SDL_MOUSEMOTION, 0, 0, 0, 0, 240, 90, 160, 0}});
  Frame();
  EXPECT_EQ(record.released, KeySet().set(1).set(146));
  EXPECT_EQ(record.stick[0], (Vector2{1, 0}));
  EXPECT_TRUE(record.repeat.none());
  Frame();
  EXPECT_EQ(record.repeat, KeySet().set(124));
}

TEST_F(SdlInput, APressIsSeenWhereItWasMadeThoughThePointerMovedOnAtOnce) {
  const InputState& record = devices.KeyboardAndMouse();
  Push({.button = {SDL_MOUSEBUTTONDOWN, 0, 0, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, 80, 90}});
  Push({.motion = {SDL_MOUSEMOTION, 0, 0, 0, SDL_BUTTON_LMASK, 240, 90, 160, 0}});
  // The press pins the pointer to 80 / 320 = 0.25 for this frame; the move to 240 / 320 = 0.75
  // shows in the next.
  Frame();
  EXPECT_TRUE(record.IsButtonPressed(Key::MouseLeft));
  EXPECT_EQ(record.pointer, (Vector2{0.25f, 0.5f}));
  Frame();
  EXPECT_TRUE(record.IsButtonHeld(Key::MouseLeft));
  EXPECT_EQ(record.pointer, (Vector2{0.75f, 0.5f}));
}

TEST_F(SdlInput, APadComesIsReadAndGoes) {
  // Lets pads that are really plugged in take their places, so that the search below finds a free
  // one.
  Frame();
  size_t place = 0;
  while (place < Host::kPadCount && devices.Pad(place).connected) ++place;
  if (place == Host::kPadCount) GTEST_SKIP() << "Four real pads are plugged in.";
  const InputState& record = devices.Pad(place);

  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                               SDL_CONTROLLER_BUTTON_MAX, 0);
  SDL_Joystick* joystick = SDL_JoystickOpen(device);
  ASSERT_NE(joystick, nullptr) << SDL_GetError();
  // A virtual axis starts at 0, the middle of its range, which for a trigger means half pulled.
  // Rest is the minimum.
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
  EXPECT_EQ(Frame(), PollResult::PadsChanged);
  EXPECT_TRUE(record.justConnected);

  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
  // SDL's vertical axis grows downwards, so its minimum is a stick pushed fully up, read as +1.
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
  EXPECT_EQ(Frame(), PollResult::Unchanged);
  EXPECT_EQ(record.pressed, KeySet().set(9).set(15));
  EXPECT_EQ(record.keyValue[15], 1.0f);
  EXPECT_EQ(record.stick[0], (Vector2{0, 1}));

  // B and the right trigger are still held here, so the empty `down` below shows that losing the
  // pad lets go of its keys.
  SDL_JoystickClose(joystick);
  SDL_JoystickDetachVirtual(device);
  EXPECT_EQ(Frame(), PollResult::PadsChanged);
  EXPECT_TRUE(record.justDisconnected && record.down.none());
}

}  // namespace
}  // namespace Tresk
