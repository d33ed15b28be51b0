#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace Testing {

struct DamageTally {
  int loaded = 0;
  int refused = 0;
};

/// Hands `load` the intact file, which it must accept, then the file cut at every length, then `corruptions`
/// copies with a few bytes or words changed, the same on every run. `load` returns whether it accepted the
/// bytes, and checks that it leaves nothing behind. The log is muted meanwhile; a failure names its case.
DamageTally RunDamageTest(std::span<const std::uint8_t> file,
                          const std::function<bool(std::span<const std::uint8_t>)>& load,
                          int corruptions = 1000);

}  // namespace Testing
