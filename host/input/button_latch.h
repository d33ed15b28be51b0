#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>

namespace Host {

/// Turns presses and releases into readings, one change of a button to a reading, so that no edge is lost
/// however quickly it is undone.
template <size_t Count>
class ButtonLatch {
 public:
  void Set(size_t button, bool down) {
    if (button >= Count || held_[button] == down) return;
    held_[button] = down;
    // Whole clicks are dropped beyond this, or those made during a long stall would be played back after it.
    if (++unreported_[button] > kMaxUnreported) unreported_[button] -= 2;
  }

  /// As last set, whatever the readings have reported.
  bool IsDown(size_t button) const { return button < Count && held_[button]; }

  std::bitset<Count> Read() {
    std::bitset<Count> reading = held_;
    for (size_t button = 0; button < Count; ++button) {
      if (unreported_[button] > 0 && --unreported_[button] % 2 == 1) reading.flip(button);
    }
    return reading;
  }

 private:
  static constexpr uint8_t kMaxUnreported = 3;

  std::bitset<Count> held_;
  std::array<uint8_t, Count> unreported_{};
};

}  // namespace Host
