/*
 * Loads a text bank into one memory image and indexes it there: the strings in the rows' columns
 * point into that image, so the two are filled and released together. Load reads the file, lets
 * IndexRows walk it once through a reader that remembers failure, and keeps the result only if
 * that walk succeeded. Lookups scan the rows in file order, so their cost grows with the row
 * count.
 */
#include "engine/ui/text_table.h"

#include <algorithm>

#include "engine/core/byte_reader.h"
#include "engine/core/text_format.h"
#include "engine/io/file_manager.h"
#include "engine/io/io_globals.h"
#include "host/system/log.h"

namespace Tresk {
namespace {

constexpr size_t kUnitSize = sizeof(char16_t);

/// Empty when the file cannot be read.
std::span<const uint8_t> ReadImage(std::string_view path, Array<char16_t>& image) {
  FileManager& files = IOGlobals::Files();
  const uint64_t size = files.GetFileSize(path);
  if (size > INT32_MAX) return {};
  // Rounded up, so an odd last byte still has room: 5 bytes take 3 units. Units rather than bytes
  // are allocated so that columns can be used in place as char16_t.
  image.Resize((size + 1) / kUnitSize);
  const std::span<uint8_t> bytes(reinterpret_cast<uint8_t*>(image.Data()), size);
  return bytes.first(files.LoadFile(path, bytes).value_or(0));
}

// "menu#start#big" gives "start#big", and "menu" gives itself.
std::string_view SuffixOf(std::string_view key) {
  const size_t hash = key.find('#');
  return hash == std::string_view::npos ? key : key.substr(hash + 1);
}

template <class Matches>
int FirstRow(std::span<const TextEntry> rows, Matches matches) {
  const auto found = std::ranges::find_if(rows, matches, &TextEntry::key);
  return found != rows.end() ? static_cast<int>(found - rows.begin()) : kNoIndex;
}

}  // namespace

bool TextTable::Load(std::string_view path) {
  // Comes first, so a failed load does not leave the previous bank behind.
  Unload();
  ByteReader reader(ReadImage(path, image_));
  IndexRows(reader);
  if (reader.Ok()) return true;

  Host::Log("Text bank %.*s is unreadable or malformed at offset %zu.", static_cast<int>(path.size()),
            path.data(), reader.Position());
  // Drops the rows that were indexed before the failure.
  Unload();
  return false;
}

void TextTable::Unload() {
  rows_.ClearAndShrink();
  image_.ClearAndShrink();
  columnCount_ = 0;
}

void TextTable::IndexRows(ByteReader& reader) {
  const uint32_t rowCount = reader.ReadU32();
  columnCount_ = reader.ReadU32();
  // A row takes at least one unit for the key's terminator with its padding, and one for each
  // column's length: 8 bytes for 3 columns.
  const size_t shortestRow = kUnitSize * (1 + size_t{columnCount_});
  // Checked before the rows are allocated, so a corrupt count cannot ask for more rows than the
  // file could hold.
  if (columnCount_ > TextEntry::kMaxColumns || !reader.CanHold(rowCount, shortestRow)) return reader.Fail();

  rows_.Resize(rowCount);
  for (TextEntry& row : rows_) IndexRow(reader, row);
}

void TextTable::IndexRow(ByteReader& reader, TextEntry& row) {
  row.key = reader.ReadTerminatedText();
  row.columnCount = columnCount_;
  // Keys are bytes, so one may end at an odd offset; a single padding byte then follows.
  reader.Skip(reader.Position() % kUnitSize);
  for (TextString& column : std::span(row.columns).first(columnCount_)) {
    const size_t slotCount = reader.ReadU16();
    // The offset is even here, so the division is exact: byte 14 is unit 7.
    const size_t firstSlot = reader.Position() / kUnitSize;
    // The column is set only if all its units are present, so it never reaches past the image.
    if (reader.Skip(slotCount * kUnitSize)) column.units = {image_.Data() + firstSlot, slotCount};
  }
}

int TextTable::IndexOf(std::string_view key) const {
  return FirstRow(rows_, [key](std::string_view rowKey) { return EqualsIgnoringCase(rowKey, key); });
}

int TextTable::IndexOfSuffix(std::string_view text) const {
  return FirstRow(rows_, [text](std::string_view rowKey) {
    // A suffix shorter than `text` compares unequal, and an empty `text` matches the first row.
    return EqualsIgnoringCase(SuffixOf(rowKey).substr(0, text.size()), text);
  });
}

}  // namespace Tresk
