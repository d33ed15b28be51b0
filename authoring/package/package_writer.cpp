/*
 * Collects entries into two growing blocks, records and data, and assembles them with a table into
 * a package file. Each Add overload picks the resource type and hands its source to AddEntry,
 * which lets the matching WriteEntry fill fresh parts and then appends them to the blocks. Build
 * only reads this state, so it can be called repeatedly, and more entries can be added in between.
 * Problems gather along the way without stopping the writing.
 */
#include "authoring/package/package_writer.h"

#include "authoring/lzss_encoder.h"
#include "authoring/package/entry_writers.h"

namespace Authoring {

namespace {

using namespace Tresk::PackageFormat;
using Tresk::ResourceType;

constexpr size_t kPartAlignment = 16;

/// Returns the part's offset.
uint32_t Append(Bytes& block, const Bytes& part) {
  // Rounds up to the next multiple of 16: a block of 20 bytes puts the part at 32, and the resize
  // fills bytes 20 to 31 with zeros. An empty part still gets an aligned offset, which the next
  // part may share.
  const size_t offset = (block.size() + kPartAlignment - 1) / kPartAlignment * kPartAlignment;
  block.resize(offset);
  block.insert(block.end(), part.begin(), part.end());
  return static_cast<uint32_t>(offset);
}

void WriteSize(ByteWriter& file, size_t size) { file.WriteU32(static_cast<uint32_t>(size)); }

/// The header and the table both have a word for every block, of which only two are ever used.
void WriteBlockWords(ByteWriter& file, size_t records, size_t data) {
  WriteSize(file, records);
  WriteSize(file, data);
  file.WriteZeros((kBlockCount - 2) * kWordSize);
}

}  // namespace

// The parts borrow the map of types and the list of problems, so WriteEntry checks references
// against what has been added so far. The entry's own name is registered only after it is written,
// so an entry that refers to itself is reported like one that refers to a later entry.
template <class Source>
PackageWriter& PackageWriter::AddEntry(const std::string& name, ResourceType type, const Source& source) {
  EntryParts parts{.name = name, .earlierEntries = types_, .problems = problems_};
  WriteEntry(parts, source);
  entries_.push_back(
      {name, type, Append(records_, parts.records.Contents()), Append(data_, parts.data.Contents())});
  // For a repeated name, emplace keeps the first type, and later references are checked against
  // that one. The second entry is stored in the table all the same.
  if (!types_.emplace(name, type).second) problems_.push_back(name + ": the name is used twice");
  return *this;
}

PackageWriter& PackageWriter::Add(const std::string& name, const TextureSource& source) {
  return AddEntry(name, ResourceType::Texture, source);
}

PackageWriter& PackageWriter::Add(const std::string& name, const ShaderSource& source) {
  return AddEntry(name, ResourceType::Shader, source);
}

PackageWriter& PackageWriter::Add(const std::string& name, const MaterialSource& source) {
  return AddEntry(name, ResourceType::RenderMaterial, source);
}

PackageWriter& PackageWriter::Add(const std::string& name, const MeshSource& source) {
  return AddEntry(name, ResourceType::RenderMesh, source);
}

PackageWriter& PackageWriter::Add(const std::string& name, const SkeletonSource& source) {
  return AddEntry(name, ResourceType::Skeleton, source);
}

PackageWriter& PackageWriter::Add(const std::string& name, const MorphSource& source) {
  return AddEntry(name, ResourceType::Morph, source);
}

PackageWriter& PackageWriter::Add(const std::string& name, const ClipSource& source) {
  return AddEntry(name, ResourceType::Animation, source);
}

PackageWriter& PackageWriter::Add(const std::string& name, const AnimationSystemSource& source) {
  return AddEntry(name, ResourceType::AnimationSystem, source);
}

PackageWriter& PackageWriter::Add(const std::string& name, const PhysicSystemSource& source) {
  return AddEntry(name, ResourceType::PhysicSystem, source);
}

PackageWriter& PackageWriter::Add(const std::string& name, const PackageLevelSource& source) {
  return AddEntry(name, ResourceType::Level, source);
}

PackageWriter& PackageWriter::Add(const std::string& name, const SubLevelSource& source) {
  return AddEntry(name, ResourceType::SubLevel, source);
}

PackageWriter& PackageWriter::Add(const std::string& name, const GoModelSource& source) {
  return AddEntry(name, ResourceType::GoModel, source);
}

PackageWriter& PackageWriter::Add(const std::string& name, const ParticleSystemSource& source) {
  return AddEntry(name, ResourceType::ParticleSystem, source);
}

PackageWriter& PackageWriter::Add(const std::string& name, const FontSource& source) {
  return AddEntry(name, ResourceType::Font, source);
}

PackageWriter& PackageWriter::Add(const std::string& name, const SpriteSetSource& source) {
  return AddEntry(name, ResourceType::SpriteSet, source);
}

Bytes PackageWriter::BuildTable() const {
  ByteWriter table;
  WriteSize(table, entries_.size());
  table.WriteU32(0);
  // Names follow the fixed-size entries, so their offsets, counted from the start of the table,
  // can be worked out before any name is written. For the names "a" and "bc", the second offset is
  // 2 above the first: one letter and its terminator.
  size_t nameOffset = table.Size() + entries_.size() * kTableEntrySize;
  for (const Entry& entry : entries_) {
    table.WriteU32(static_cast<uint32_t>(entry.type));
    table.WriteU32(kRecordVersion);
    WriteBlockWords(table, entry.recordOffset, entry.dataOffset);
    WriteSize(table, nameOffset);
    nameOffset += entry.name.size() + 1;
  }
  // Must visit the entries in the same order as the loop above, or the name offsets point to the
  // wrong text.
  for (const Entry& entry : entries_) table.WriteTerminatedText(entry.name);
  return table.Take();
}

Bytes PackageWriter::Build(Packing packing) const {
  const auto pack = [packing](const Bytes& item) {
    return packing == Packing::Compressed ? CompressIfSmaller(item) : item;
  };
  const Bytes table = BuildTable();
  // Each item is packed on its own. The offsets inside the table refer to the unpacked blocks, so
  // packing does not change them.
  const Bytes storedTable = pack(table);
  const Bytes storedRecords = pack(records_);
  const Bytes storedData = pack(data_);

  ByteWriter file;
  file.WriteU32(kMagic);
  file.WriteU32(kVersion);
  // Sizes come in pairs, stored and unpacked, first for the table and then for the blocks. They
  // are equal for an item that is kept plain.
  WriteSize(file, storedTable.size());
  WriteSize(file, table.size());
  WriteBlockWords(file, storedRecords.size(), storedData.size());
  WriteBlockWords(file, records_.size(), data_.size());
  file.WriteBytes(storedTable);
  file.WriteBytes(storedRecords);
  file.WriteBytes(storedData);
  return file.Take();
}

}  // namespace Authoring
