#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/text_format.h"

/// The one-at-a-time hash by which the names of pages, items and fonts are compared. It ignores ASCII case.
constexpr uint32_t HashName(std::string_view name) {
  uint32_t hash = 0;
  for (const char c : name) {
    hash += static_cast<uint8_t>(Tresk::ToLowerAscii(c));
    hash *= 1025;
    hash ^= hash >> 6;
  }
  hash *= 9;
  hash ^= hash >> 11;
  return hash * 32769;
}
