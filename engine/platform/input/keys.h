#pragma once

#include <cstdint>

namespace Tresk {

/// A key's index in an input record.
using KeyIndex = uint16_t;
/// An index that names no key.
inline constexpr KeyIndex kNoKeyIndex = 0xFFFF;

/// The keys of the keyboard-and-mouse record, named for their place on a US keyboard. The rarer ones, up to
/// 144, have numbers only.
namespace Key {
// clang-format off
enum : KeyIndex {
  Escape = 1, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0, Minus, Equals,
  Backspace, Tab, Q, W, E, R, T, Y, U, I, O, P, LeftBracket, RightBracket, Enter,
  LeftControl, A, S, D, F, G, H, J, K, L, Semicolon, Apostrophe, Grave,
  LeftShift, Backslash, Z, X, C, V, B, N, M, Comma, Period, Slash, RightShift,
  NumpadStar, LeftAlt, Space, CapsLock, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, NumLock, ScrollLock,
  Numpad7, Numpad8, Numpad9, NumpadMinus, Numpad4, Numpad5, Numpad6, NumpadPlus,
  Numpad1, Numpad2, Numpad3, Numpad0, NumpadPeriod,
  F11 = 85, F12,
  NumpadEnter = 106, RightControl,
  NumpadSlash = 116, PrintScreen, RightAlt, Pause, Home, Up, PageUp, Left, Right, End, Down, PageDown,
  Insert, Delete, LeftSystem, RightSystem,
  MouseLeft = 145, MouseRight, MouseMiddle, Mouse3, Mouse4, Mouse5,
};
// clang-format on
}  // namespace Key

/// The keys of a gamepad's record.
namespace PadKey {
enum : KeyIndex {
  Up,
  Down,
  Left,
  Right,
  Start,
  Back,
  LeftStick,
  RightStick,
  A,
  B,
  X,
  Y,
  LeftShoulder,
  RightShoulder,
  LeftTrigger,
  RightTrigger,
  Count,
};
}  // namespace PadKey

/// The host's scan code for a key of the keyboard; 0 for any other index.
uint8_t ScanCodeOf(KeyIndex key);

}  // namespace Tresk
