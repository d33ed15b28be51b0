#pragma once

#include <array>
#include <bitset>
#include <functional>

#include "host/input/button_latch.h"
#include "host/input/input.h"

namespace Host {

/// Devices that do as they are told. Headless, a test tells them; otherwise the window's events do.
class ScriptedInput : public Input {
 public:
  explicit ScriptedInput(const InputOptions& options) : options_(options) {}

  void SetKey(uint8_t scanCode, bool down);
  void SetMouseButton(size_t button, bool down);
  void SetCursor(Point position) { cursor_ = position; }
  void MoveMouse(Point motion);
  void TurnWheel(int notches) { wheel_ += notches * kWheelNotch; }
  /// Losing the focus lets go of the keys and buttons, whose releases would go to another window.
  void SetFocus(bool focused);

  /// A pad starts at rest each time it is connected.
  void ConnectPad(size_t pad, bool connected) { pads_[pad] = {.connected = connected}; }
  void SetPadButton(size_t pad, size_t button, bool down) { pads_[pad].buttons.Set(button, down); }
  void SetPadTrigger(size_t pad, size_t trigger, uint8_t value) {
    pads_[pad].state.triggers[trigger] = value;
  }
  void SetPadStick(size_t pad, size_t stick, Point position) { pads_[pad].state.sticks[stick] = position; }

  std::optional<KeyboardState> ReadKeyboard() override;
  std::optional<MouseState> ReadMouse() override;
  std::optional<Point> CursorPosition() const override { return cursor_; }
  bool IsPadConnected(size_t pad) const override { return pads_[pad].connected; }
  PadState ReadPad(size_t pad) override;
  void StopVibration() override {}

  /// Runs before each reading of the keyboard, with which a poll begins: a script's way into a modal loop.
  std::function<void()> onPoll;

 private:
  struct Pad {
    bool connected = false;
    ButtonLatch<kPadButtonCount> buttons = {};
    PadState state = {};
  };

  InputOptions options_;
  /// Without a window manager the focus never arrives, so it is taken for granted until it is lost.
  bool focused_ = true;
  ButtonLatch<kScanCodeCount> keys_;
  ButtonLatch<kMouseButtonCount> mouseButtons_;
  std::optional<Point> cursor_;
  /// Where each button's press that no reading has reported yet was made.
  std::array<std::optional<Point>, kMouseButtonCount> pressedAt_{};
  std::bitset<kMouseButtonCount> lastButtons_;
  Point motion_;
  int wheel_ = 0;
  std::array<Pad, kPadCount> pads_{};
};

}  // namespace Host
