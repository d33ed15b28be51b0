#pragma once

#include <cstdint>
#include <iterator>
#include <span>

namespace Tresk {

/// The bytes of a contiguous range of plain values, as they lie in memory.
template <class Range>
std::span<const std::uint8_t> BytesOf(const Range& values) {
  const std::span view(values);
  return {reinterpret_cast<const std::uint8_t*>(view.data()), view.size_bytes()};
}

}  // namespace Tresk
