/*
 * Keeps the device state that the setters feed in and hands it out in readings. Keys and buttons
 * pass through latches, while motion and wheel add up until ReadMouse takes them.
 */
#include "host/input/scripted_input.h"

#include <utility>

namespace Host {
namespace {

constexpr uint8_t kLeftSystemKey = 219;
constexpr uint8_t kRightSystemKey = 220;

}  // namespace

void ScriptedInput::SetKey(uint8_t scanCode, bool down) {
  if (options_.ignoreSystemKey && (scanCode == kLeftSystemKey || scanCode == kRightSystemKey)) return;
  keys_.Set(scanCode, down);
}

void ScriptedInput::SetMouseButton(size_t button, bool down) {
  // The reading that reports the press shows the cursor where it was made, however soon it moved on.
  if (down && !mouseButtons_.IsDown(button) && button < kMouseButtonCount && !pressedAt_[button])
    pressedAt_[button] = cursor_;
  mouseButtons_.Set(button, down);
}

void ScriptedInput::MoveMouse(Point motion) {
  motion_.x += motion.x;
  motion_.y += motion.y;
}

void ScriptedInput::SetFocus(bool focused) {
  focused_ = focused;
  if (focused) return;
  // A new latch also forgets edges not yet reported; lastButtons_ is cleared with it, so that the
  // next press counts as new.
  mouseButtons_ = {};
  pressedAt_ = {};
  lastButtons_.reset();
  if (!options_.keyboardInBackground) keys_ = {};
}

std::optional<KeyboardState> ScriptedInput::ReadKeyboard() {
  if (onPoll) onPoll();
  if (!focused_ && !options_.keyboardInBackground) return std::nullopt;
  return keys_.Read();
}

std::optional<MouseState> ScriptedInput::ReadMouse() {
  // Taken even without the focus, so that motion read then does not turn up in a later reading.
  MouseState state{mouseButtons_.Read(), std::exchange(motion_, {}), std::exchange(wheel_, 0), {}};
  // Down now but not in the previous reading: 011 after 001 leaves 010.
  const std::bitset<kMouseButtonCount> pressed = state.buttons & ~std::exchange(lastButtons_, state.buttons);
  for (size_t button = 0; button < kMouseButtonCount; ++button) {
    if (!pressed[button]) continue;
    // With several presses in one reading, the lowest button's place wins; the others are dropped
    // too.
    if (!state.pressedAt) state.pressedAt = pressedAt_[button];
    pressedAt_[button].reset();
  }
  return focused_ ? std::optional(state) : std::nullopt;
}

PadState ScriptedInput::ReadPad(size_t pad) {
  if (!pads_[pad].connected) return {};
  pads_[pad].state.buttons = pads_[pad].buttons.Read();
  return pads_[pad].state;
}

}  // namespace Host
