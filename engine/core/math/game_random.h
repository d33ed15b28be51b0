#pragma once

#include <cstdint>

namespace Tresk {

/// A Park-Miller generator whose seed takes part in every step.
struct GameRandom {
  std::uint32_t seed = 0;
  std::uint32_t state = 0;
};

/// Steps the generator. The result lies in (0, 1] and can be exactly 1: use RandomIndex to pick from a list.
constexpr float RandomFloat01(GameRandom& random) {
  constexpr std::uint32_t kModulus = 0x7FFFFFFF;
  const std::uint32_t mixed = random.seed ^ random.state ^ 0x13579BDFu;
  const auto quotient = static_cast<std::uint32_t>(static_cast<std::int32_t>(mixed) / 127773);
  std::uint32_t next = 16807u * mixed - quotient * kModulus;
  if (static_cast<std::int32_t>(next) <= 0) next += kModulus;
  random.state = next;
  return static_cast<float>(next) * 0x1p-31f;
}

/// One step, scaled to 0..count - 1; 0 when the count is not positive.
constexpr int RandomIndex(GameRandom& random, int count) {
  const auto index = static_cast<int>(RandomFloat01(random) * static_cast<float>(count));
  return count <= 0 ? 0 : index < count ? index : count - 1;
}

/// One step, scaled to `low`..`high`.
constexpr float RandomBetween(GameRandom& random, float low, float high) {
  return low + (high - low) * RandomFloat01(random);
}

}  // namespace Tresk
