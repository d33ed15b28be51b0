#pragma once

#include <span>
#include <string_view>

#include "engine/core/containers/array.h"
#include "engine/ui/text_entry.h"

namespace Tresk {

class ByteReader;

/// A loaded text bank (docs/formats/text_banks.md). Its rows stay valid, and writable, until it is unloaded.
/// Lookups ignore ASCII case and give the first row that matches.
class TextTable {
 public:
  TextTable() = default;
  TextTable(const TextTable&) = delete;
  TextTable& operator=(const TextTable&) = delete;

  /// A file that is unreadable or malformed is logged and leaves the table empty.
  bool Load(std::string_view path);
  void Unload();

  size_t RowCount() const { return rows_.Size(); }
  std::span<TextEntry> Rows() { return rows_; }
  std::span<const TextEntry> Rows() const { return rows_; }

  /// kNoIndex, or null, when there is no such row.
  int IndexOf(std::string_view key) const;
  const TextEntry* Find(std::string_view key) const { return RowAt(IndexOf(key)); }
  bool Contains(std::string_view key) const { return IndexOf(key) != kNoIndex; }

  /// These match a key whose part after its first '#', or the whole key if it has none, begins with `text`.
  int IndexOfSuffix(std::string_view text) const;
  const TextEntry* FindSuffix(std::string_view text) const { return RowAt(IndexOfSuffix(text)); }
  bool ContainsSuffix(std::string_view text) const { return IndexOfSuffix(text) != kNoIndex; }

 private:
  const TextEntry* RowAt(int index) const {
    return index != kNoIndex ? &rows_[static_cast<size_t>(index)] : nullptr;
  }
  void IndexRows(ByteReader& reader);
  void IndexRow(ByteReader& reader, TextEntry& row);

  Array<char16_t> image_;  ///< The whole file. Its strings lie at even offsets, and are used in place.
  Array<TextEntry> rows_;
  uint32_t columnCount_ = 0;
};

}  // namespace Tresk
