#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/memory/pool_ptr.h"

namespace Tresk {

/// Picks the column that every row shows, modulo its column count.
inline uint32_t TextVariant = 0;
/// Set while the language is written from right to left.
inline bool TextRightToLeft = false;

/// A run of writable UTF-16 slots, which belong to a table or an entry. It never grows.
struct TextString {
  /// Readers skip it wherever it stands.
  static constexpr char16_t kEmptySlot = 0xFFFF;

  std::u16string_view View() const { return {units.data(), units.size()}; }

  /// The setters drop what does not fit, and empty the slots that they do not use.
  void SetUnits(std::u16string_view text);
  /// Each byte is a code unit from 0 to 255.
  void SetAscii(std::string_view text);
  /// The last two decimal digits, in the first two slots. A tens digit of 0 leaves its slot empty.
  void SetNumber2(uint32_t value);
  /// Gives up the slots from `slotCount` on.
  void Truncate(size_t slotCount);

  std::span<char16_t> units;
};

/// One row of a text table, or a text made at run time.
struct TextEntry {
  static constexpr uint32_t kMaxColumns = 14;

  /// A row without a key that owns one column of empty slots.
  static PoolPtr<TextEntry> Create(ContainerAllocator& pool, size_t slotCount);

  /// The column that TextVariant picks; empty for a row without columns.
  TextString& Shown() { return columns[ShownColumn()]; }
  const TextString& Shown() const { return columns[ShownColumn()]; }
  uint32_t ShownColumn() const { return columnCount > 0 ? TextVariant % columnCount : 0; }

  std::string_view key;
  uint32_t columnCount = 0;
  std::array<TextString, kMaxColumns> columns{};
};

}  // namespace Tresk
