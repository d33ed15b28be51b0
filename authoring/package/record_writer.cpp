/*
 * Fills one fixed-size record inside an entry's record block, and places whatever varies in length
 * elsewhere, leaving an offset in the field. Writers made by Follow share the same entry, so
 * nested records grow one block while each keeps its own position.
 */
#include "authoring/package/record_writer.h"

namespace Authoring {

using Tresk::PackageFormat::kWordSize;

RecordWriter::RecordWriter(EntryParts& entry, size_t size) : entry_(entry) {
  entry.records.Align(kWordSize);
  position_ = start_ = entry.records.Size();
  // The whole record is reserved up front, so fields that are skipped stay zero and later records
  // land behind it.
  entry.records.WriteZeros(size);
}

void RecordWriter::Floats3(const Tresk::Vector3& value) {
  for (const float component : {value.x, value.y, value.z}) F32(component);
}

void RecordWriter::Floats4(const Tresk::Vector4& value) {
  Floats3(value.Xyz());
  F32(value.w);
}

void RecordWriter::PaddedTransform(const Tresk::Transform& value) {
  PaddedVector(value.position);
  Floats4({value.rotation.x, value.rotation.y, value.rotation.z, value.rotation.w});
  PaddedVector(value.scale);
}

void RecordWriter::Data(std::span<const uint8_t> bytes) {
  // Aligning has to come first, since the size after it is the offset that gets stored.
  entry_.data.Align(kWordSize);
  Count(entry_.data.Size());
  entry_.data.WriteBytes(bytes);
}

void RecordWriter::Name(const std::string& text) {
  // The offset is taken before the text is appended, so it points to the first character. A text
  // already used in this entry is not stored again; both fields get the same offset.
  const auto [stored, isNew] = entry_.textOffsets.emplace(text, static_cast<uint32_t>(entry_.data.Size()));
  if (isNew) entry_.data.WriteTerminatedText(text);
  U32(stored->second);
}

void RecordWriter::Reference(const std::string& entry, std::optional<Tresk::ResourceType> type) {
  CheckReference(entry, type);
  Name(entry);
}

void RecordWriter::RecordBytes(std::span<const uint8_t> bytes) {
  // Reserves nothing but aligns the block and stores its end as the offset, so the bytes must be
  // appended right after.
  Follow(0);
  entry_.records.WriteBytes(bytes);
}

void RecordWriter::RecordReference(const std::string& entry, Tresk::ResourceType type) {
  if (entry.empty()) return Absent();
  CheckReference(entry, type);
  Follow(0);
  entry_.records.WriteTerminatedText(entry);
}

RecordWriter RecordWriter::Follow(size_t size) {
  const RecordWriter target(entry_, size);
  U32(target.Offset());
  return target;
}

// Only reports; the callers write the reference regardless. Without a type, any earlier entry will
// do.
void RecordWriter::CheckReference(const std::string& entry, std::optional<Tresk::ResourceType> type) const {
  if (entry.empty()) return;
  const auto found = entry_.earlierEntries.find(entry);
  if (found == entry_.earlierEntries.end()) {
    Problem("no earlier entry is named " + entry);
  } else if (type && found->second != *type) {
    Problem(entry + " is of the wrong type");
  }
}

}  // namespace Authoring
