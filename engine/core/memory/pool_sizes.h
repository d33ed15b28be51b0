#pragma once

#include <cstddef>

namespace Tresk {

inline constexpr size_t kKilobyte = 1024;
inline constexpr size_t kMegabyte = 1024 * kKilobyte;

/// Chunk sizes of a heap pool, in bytes.
struct PoolSizes {
  size_t firstChunk = 0;
  /// Every further chunk, and so the limit for a block that the first has no room for. 0: the pool never
  /// grows.
  size_t growth = 0;
};

}  // namespace Tresk
