#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "authoring/byte_writer.h"

namespace Testing {

/// A stored word: an integer, a float, or a text, which goes into the data area and leaves its offset.
using RawWord = std::variant<int64_t, float, const char*>;

/// A package entry put together word by word, without the writers or the engine's format constants.
struct RawEntry {
  /// Stores consecutive words in the record part, which grows as needed.
  RawEntry& At(size_t offset, std::initializer_list<RawWord> words);
  RawEntry& TextAt(size_t offset, std::string_view text);
  /// Stores words in the data area. Call it before any text is stored.
  RawEntry& DataAt(size_t offset, std::initializer_list<RawWord> words);

  uint32_t type = 0;
  std::string name{};
  uint32_t version = 1;
  Authoring::Bytes record{};
  Authoring::Bytes data{};
};

struct RawPackage {
  RawEntry& Add(uint32_t type, std::string name);
  RawEntry& operator[](std::string_view name);
  Authoring::Bytes Build() const;

  std::vector<RawEntry> entries{};
};

/// Two 16-bit fields in one word.
constexpr int64_t Halves(int low, int high) { return (low & 0xFFFF) | int64_t{high & 0xFFFF} << 16; }

}  // namespace Testing
