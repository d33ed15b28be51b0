#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>

#include "engine/platform/input/input_state.h"
#include "host/input/input.h"

namespace Host {
class Window;
}

namespace Tresk {

enum class PollResult { Unchanged, KeyboardOrMouseLost, PadsChanged };

/// Reads the keyboard, the mouse and four pads into their input records. Main thread only.
class InputDevices {
 public:
  static constexpr size_t kRecordCount = 1 + Host::kPadCount;

  /// Makes the engine's instance, in Pools::io. The pointer is measured in `window`, which must outlive it.
  static void Init(const Host::InputOptions& options, const Host::Window* window);
  static void Shutdown();
  /// Only while the engine is up.
  static InputDevices& Instance();

  InputDevices(std::unique_ptr<Host::Input> source, const Host::Window* window);
  ~InputDevices();

  /// Updates every record, timed by the root clock's step. Once per frame.
  PollResult Poll();

  InputState& KeyboardAndMouse() { return records[0]; }
  InputState& Pad(size_t pad) { return records[1 + pad]; }
  Host::Input& Source() { return *source_; }
  const Host::Window* Window() const { return window_; }

  std::array<InputState, kRecordCount> records;
  /// No device writes it.
  InputState nullRecord;
  /// The game points these at device records; they start at `nullRecord`.
  std::array<InputState*, kRecordCount> playerRecords{};

 private:
  void Configure();
  bool ReadKeyboardAndMouse();
  bool UpdatePads();
  /// The cursor in the client area's units.
  Vector2 ReadPointer(const std::optional<Host::Point>& cursor) const;

  std::unique_ptr<Host::Input> source_;
  const Host::Window* window_ = nullptr;
};

}  // namespace Tresk
