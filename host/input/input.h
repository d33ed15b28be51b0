#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace Host {

inline constexpr size_t kScanCodeCount = 256;
inline constexpr size_t kMouseButtonCount = 6;
inline constexpr size_t kPadCount = 4;
inline constexpr size_t kPadButtonCount = 14;
inline constexpr int kWheelNotch = 120;

/// The keys that are down, by position: the PC keyboard's scan code, plus 128 for the extended keys.
using KeyboardState = std::bitset<kScanCodeCount>;

struct Point {
  int x = 0;
  int y = 0;
};

struct MouseState {
  std::bitset<kMouseButtonCount> buttons;  ///< Left, right, middle, then the extra ones.
  Point motion;                            ///< Since the last reading; y points down.
  int wheel = 0;  ///< Since the last reading; kWheelNotch for a notch away from the user.
  /// Where the cursor was when the button that this reading reports going down was pressed, however soon it
  /// moved on; null when the reading reports no press.
  std::optional<Point> pressedAt;
};

struct PadState {
  /// Up, down, left, right, start, back, left and right stick, A, B, X, Y, left and right shoulder.
  std::bitset<kPadButtonCount> buttons;
  std::array<uint8_t, 2> triggers{};
  std::array<Point, 2> sticks{};  ///< -32768 to 32767; y points up.
};

struct InputOptions {
  bool ignoreSystemKey = false;
  bool keyboardInBackground = false;
};

/// Keyboard, mouse and pads, as of the last time the window's events were pumped. A button that went down and
/// up again between two readings is down in one reading. Main thread only, and one at a time.
class Input {
 public:
  /// The devices of the selected backend.
  static std::unique_ptr<Input> Create(const InputOptions& options);

  virtual ~Input() = default;

  /// Each is null while another program has the device.
  virtual std::optional<KeyboardState> ReadKeyboard() = 0;
  virtual std::optional<MouseState> ReadMouse() = 0;
  /// From the top left corner of the window's client area; null while it is not known.
  virtual std::optional<Point> CursorPosition() const = 0;

  virtual bool IsPadConnected(size_t pad) const = 0;
  /// At rest for a pad that is not connected.
  virtual PadState ReadPad(size_t pad) = 0;
  virtual void StopVibration() = 0;
};

}  // namespace Host
