/*
 * Follows offsets for the record readers. At and Text go through Seek, which finds the place in
 * the right block, then check the range and charge the visited bytes to the package's budget
 * through Spend. Readers are cheap views: damage is kept in the entry's decoder, so a failure in a
 * nested reader also silences the readers above it.
 */
#include "engine/resource/decoding/record_reader.h"

namespace Tresk {

using namespace PackageFormat;

RecordReader RecordReader::Root(EntryDecoder& entry, size_t size) {
  // The first reader has no fields and serves only to call At, so the entry's own record is
  // checked and charged like any other.
  return RecordReader(entry, {}, entry.Entry().recordOffset).At(0, size);
}

// The result is false after earlier damage even if this condition holds. For a record at 200 whose
// last field was read at 12, the offset reported is 212.
bool RecordReader::Check(bool condition, const char* problem) const {
  if (!condition) entry_->Fail(problem, start_ + lastField_);
  return Ok();
}

Transform RecordReader::PaddedTransform() {
  return {.position = PaddedVector(), .rotation = {F32(), F32(), F32(), F32()}, .scale = PaddedVector()};
}

void RecordReader::SkipOffset() {
  // Asks for zero bytes, which costs no budget but still checks that the offset lies in the block.
  if (HasOffset()) Bytes(PackageArea::Record, U32(), 0);
}

std::string_view RecordReader::EntryName() {
  fields_.Skip(kWordSize);
  return entry_->Entry().name;
}

InternedString RecordReader::Name() {
  const std::string_view text = Text(PackageArea::Data, U32());
  return Check(text.size() <= kLongestName, "a name is too long") ? InternedString(text) : InternedString();
}

InternedString RecordReader::OptionalName() { return HasOffset() ? Name() : InternedString(); }

const ResourceSlot* RecordReader::AnyReference(PackageArea area) {
  const std::string_view name = HasOffset() ? Text(area, U32()) : std::string_view();
  return name.empty() ? nullptr : entry_->Context().earlierEntries.FindOr(name);
}

const ResourceSlot* RecordReader::Reference(ResourceType type, PackageArea area) {
  const ResourceSlot* slot = AnyReference(area);
  // An entry that was registered without an object gives null before its type is compared, so it
  // is not damage.
  if (!slot || !slot->object) return nullptr;
  return Check(slot->type == type, "a reference names an entry of the wrong type") ? slot : nullptr;
}

bool RecordReader::HasOffset() {
  // Peeks through a copy, which leaves a present offset for the caller to read. After damage the
  // answer is false, so callers take the path for an absent field.
  if (Ok() && ByteReader(fields_).ReadU32() != kAbsent) return true;
  U32();
  return false;
}

std::span<const uint8_t> RecordReader::Bytes(PackageArea area, uint64_t offset, uint64_t size) const {
  ByteReader block = Seek(area, offset);
  const std::span<const uint8_t> bytes = block.ReadBytes(size);
  const char* problem = area == PackageArea::Record ? "an offset or a count leads outside the records"
                                                    : "an offset or a count leads outside the data";
  // The range is checked before the budget, so a size that leads outside the block is reported as
  // such and charges nothing.
  return Check(block.Ok(), problem) && Spend(size) ? bytes : std::span<const uint8_t>();
}

std::string_view RecordReader::Text(PackageArea area, uint32_t offset) const {
  if (!Ok()) return {};
  ByteReader block = Seek(area, offset);
  const std::string_view text = block.ReadTerminatedText();
  return Check(block.Ok(), "a text does not end inside its block") && Spend(text.size()) ? text : "";
}

RecordReader RecordReader::At(uint32_t offset, size_t size) const {
  return {*entry_, Bytes(PackageArea::Record, offset, size), size_t{entry_->Entry().recordOffset} + offset};
}

RecordReader RecordReader::Slice(size_t offset, size_t size) const {
  // Uses bytes that the spanning reader has already paid for, so a slice costs no budget.
  ByteReader fields = fields_;
  fields.Seek(offset);
  return {*entry_, fields.ReadBytes(size), start_ + offset};
}

ByteReader RecordReader::Seek(PackageArea area, uint64_t offset) const {
  const bool inRecords = area == PackageArea::Record;
  ByteReader block(inRecords ? entry_->Context().records : entry_->Context().data);
  block.Seek(offset + (inRecords ? entry_->Entry().recordOffset : entry_->Entry().dataOffset));
  return block;
}

// Bytes count again on each visit: ten offsets to the same 100 bytes cost 1000. The budget belongs
// to the context, so all entries of the package draw on it, and small records that refer to each
// other many times cannot multiply the work without limit.
bool RecordReader::Spend(uint64_t bytes) const {
  uint64_t& budget = entry_->Context().budget;
  if (!Check(bytes <= budget, "records refer to the same bytes over and over")) return false;
  budget -= bytes;
  return true;
}

}  // namespace Tresk
