#pragma once

#include <random>

#include "authoring/byte_writer.h"

namespace Testing {

/// Noise mixed with repeats of earlier runs, near and far, so that it packs to about half its size.
inline Authoring::Bytes CompressibleBytes(std::size_t size) {
  std::minstd_rand random(7);
  Authoring::Bytes bytes;
  bytes.reserve(size + 32);
  while (bytes.size() < size) {
    for (auto literals = 1 + random() % 6; literals > 0; --literals)
      bytes.push_back(static_cast<std::uint8_t>(random()));
    const std::size_t distance = 1 + random() % std::min<std::size_t>(bytes.size(), random() % 2 ? 20 : 4200);
    for (auto length = random() % 24; length > 0; --length) bytes.push_back(bytes[bytes.size() - distance]);
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace Testing
