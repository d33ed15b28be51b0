/*
 * Turns lists of words into the bytes of a package. RawEntry collects a record part and a data
 * area for each entry, and Build joins the parts of all entries and writes the table that locates
 * them. Offsets inside an entry count from the start of its own part, so entries can be put
 * together independently.
 */
#include "tests/engine/resource/raw_package.h"

#include <algorithm>
#include <bit>

namespace Testing {

namespace {

using Authoring::Bytes;
using Authoring::ByteWriter;

// Grows the bytes when needed but never shrinks them, and a gap left by a far offset is filled
// with zeros.
void Store(Bytes& bytes, size_t offset, const void* source, size_t size) {
  bytes.resize(std::max(bytes.size(), offset + size));
  std::memcpy(bytes.data() + offset, source, size);
}

// An integer keeps its low 32 bits, so -1 becomes 0xFFFFFFFF. A text is appended with its
// terminator, once for each use even if it is repeated.
uint32_t Encode(const RawWord& word, Bytes& data) {
  if (const auto* integer = std::get_if<int64_t>(&word)) return static_cast<uint32_t>(*integer);
  if (const auto* real = std::get_if<float>(&word)) return std::bit_cast<uint32_t>(*real);
  const char* text = std::get<const char*>(word);
  const size_t offset = data.size();
  Store(data, offset, text, std::strlen(text) + 1);
  return static_cast<uint32_t>(offset);
}

void StoreWords(Bytes& bytes, size_t offset, std::initializer_list<RawWord> words, Bytes& data) {
  for (const RawWord& word : words) {
    const uint32_t value = Encode(word, data);
    Store(bytes, offset, &value, sizeof value);
    offset += sizeof value;
  }
}

void WriteWords(ByteWriter& bytes, std::initializer_list<size_t> words) {
  for (const size_t word : words) bytes.WriteU32(static_cast<uint32_t>(word));
}

}  // namespace

RawEntry& RawEntry::At(size_t offset, std::initializer_list<RawWord> words) {
  StoreWords(record, offset, words, data);
  return *this;
}

RawEntry& RawEntry::TextAt(size_t offset, std::string_view text) {
  // A view need not end in a zero, so it is copied into a string first; the + 1 stores the
  // terminator.
  Store(record, offset, std::string(text).c_str(), text.size() + 1);
  return *this;
}

RawEntry& RawEntry::DataAt(size_t offset, std::initializer_list<RawWord> words) {
  StoreWords(data, offset, words, data);
  return *this;
}

// The reference holds until the next Add, which may move the entries.
RawEntry& RawPackage::Add(uint32_t type, std::string name) {
  return entries.emplace_back(RawEntry{type, std::move(name)});
}

// The name must have been added before; of several equal names the first is taken.
RawEntry& RawPackage::operator[](std::string_view name) {
  return *std::ranges::find(entries, name, &RawEntry::name);
}

Bytes RawPackage::Build() const {
  ByteWriter table, names, records, data;
  WriteWords(table, {entries.size(), 0});
  for (const RawEntry& entry : entries) {
    // Names follow the 8-byte head and the 40 bytes of each entry. With two entries called "ab"
    // and "c", the names lie at 88 and 91. The offset is taken before the name is appended.
    const size_t nameOffset = 8 + 40 * entries.size() + names.Size();
    // The sizes so far are where this entry's record and data will begin, so they have to be read
    // before its bytes are appended below.
    WriteWords(table, {entry.type, entry.version, records.Size(), data.Size(), 0, 0, 0, 0, 0, nameOffset});
    names.WriteTerminatedText(entry.name);
    records.WriteBytes(entry.record);
    data.WriteBytes(entry.data);
  }
  table.WriteBytes(names.Contents());

  ByteWriter file;
  file.WriteBytes(Bytes{0x22, 0x11, 0x00, 0xFF, 2, 0, 0, 0});
  WriteWords(file, {table.Size(), table.Size()});
  WriteWords(file, {records.Size(), data.Size(), 0, 0, 0, 0, 0});
  WriteWords(file, {records.Size(), data.Size(), 0, 0, 0, 0, 0});
  // The table's record and data offsets count from the start of their areas.
  for (const ByteWriter* item : {&table, &records, &data}) file.WriteBytes(item->Contents());
  return file.Take();
}

}  // namespace Testing
