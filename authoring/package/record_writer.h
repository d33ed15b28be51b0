#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "authoring/byte_writer.h"
#include "engine/core/math/color.h"
#include "engine/core/math/transform.h"
#include "engine/resource/package_format.h"
#include "engine/resource/resource_handle.h"

namespace Authoring {

/// The two parts of one package entry while they are written.
struct EntryParts {
  std::string name{};
  const std::map<std::string, Tresk::ResourceType>& earlierEntries;
  std::vector<std::string>& problems;
  ByteWriter records{};
  ByteWriter data{};
  std::map<std::string, uint32_t> textOffsets{};
};

/// Fills the fields of one stored record in order. What a field's offset leads to is appended to the entry.
class RecordWriter {
 public:
  /// Appends a record of zeros.
  RecordWriter(EntryParts& entry, size_t size);

  /// The given name, or the entry's for an empty one.
  const std::string& NameOrEntryName(const std::string& name) const {
    return name.empty() ? entry_.name : name;
  }
  void Problem(const std::string& problem) const { entry_.problems.push_back(entry_.name + ": " + problem); }
  uint32_t Offset() const { return static_cast<uint32_t>(start_); }

  void U16(uint16_t value) { Write(value); }
  void I16(int16_t value) { Write(value); }
  void U32(uint32_t value) { Write(value); }
  void I32(int32_t value) { Write(value); }
  void U64(uint64_t value) { Write(value); }
  void F32(float value) { Write(value); }
  void Bool(bool value) { U32(value); }
  void Count(size_t count) { U32(static_cast<uint32_t>(count)); }
  template <class T>
  void Enum(T value) {
    U32(static_cast<uint32_t>(value));
  }
  void Floats3(const Tresk::Vector3& value);
  void Floats4(const Tresk::Vector4& value);
  void PaddedVector(const Tresk::Vector3& value) { Floats4({value.x, value.y, value.z, 0}); }
  void PaddedTransform(const Tresk::Transform& value);

  /// What is skipped stays zero, which is also a valid offset.
  void SkipWords(size_t count) { position_ += count * Tresk::PackageFormat::kWordSize; }
  void SkipTo(size_t offset) { position_ = start_ + offset; }
  void Absent() { U32(Tresk::PackageFormat::kAbsent); }

  /// Each of these appends to the entry's data area and writes the offset.
  void Data(std::span<const uint8_t> bytes);
  void Name(const std::string& text);
  void OptionalName(const std::string& text) { text.empty() ? Absent() : Name(text); }
  void Reference(const std::string& entry, std::optional<Tresk::ResourceType> type);

  /// Each of these appends to the entry's records and writes the offset.
  void RecordBytes(std::span<const uint8_t> bytes);
  void RecordReference(const std::string& entry, Tresk::ResourceType type);
  RecordWriter Follow(size_t size);
  RecordWriter FollowList() { return Follow(Tresk::PackageFormat::kListSize); }

  /// Stores each item as a record of `size` bytes through `write(RecordWriter&, item)`.
  template <class Items, class WriteItem>
  void Elements(const Items& items, size_t size, WriteItem write) {
    RecordWriter element = Follow(items.size() * size);
    for (const auto& item : items) {
      write(element, item);
      element.position_ = element.start_ += size;
    }
  }

  /// As Elements, with the count just before the offset.
  template <class Items, class WriteItem>
  void List(const Items& items, size_t size, WriteItem write) {
    Count(items.size());
    Elements(items, size, write);
  }

  template <class Item, class WriteItem>
  void Optional(const std::optional<Item>& item, size_t size, WriteItem write) {
    item ? Elements(std::span(&*item, 1), size, write) : Absent();
  }

 private:
  template <class T>
  void Write(T value) {
    entry_.records.Patch(position_, value);
    position_ += sizeof value;
  }

  void CheckReference(const std::string& entry, std::optional<Tresk::ResourceType> type) const;

  EntryParts& entry_;
  size_t start_ = 0;
  size_t position_ = 0;
};

}  // namespace Authoring
