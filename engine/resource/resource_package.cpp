/*
 * Turns a package image in memory into typed objects that can be found by name. Read fills image_;
 * RegisterResources then walks the table, has the handler for each entry's type decode the record
 * into a slot, and adds the name to names_. The slots live in the ledger. A failure in either step
 * empties the package, so it is never left half registered.
 */
#include "engine/resource/resource_package.h"

#include "engine/core/byte_reader.h"
#include "engine/resource/decoding/entry_decoder.h"
#include "engine/resource/decoding/resource_handlers.h"
#include "host/system/log.h"

namespace Tresk {

namespace {

using namespace PackageFormat;

constexpr size_t kFirstEntryOffset = 8;

/// Records may share their parts, so a small file could ask for endless work and memory. No honest package
/// reads its blocks this many times over.
constexpr uint64_t kMaxReadsPerByte = 64;

/// Empty when the name lies outside the table.
std::optional<TableEntry> ReadTableEntry(std::span<const uint8_t> table, size_t index) {
  ByteReader reader(table);
  reader.Seek(kFirstEntryOffset + index * kTableEntrySize);
  TableEntry entry{.type = ResourceType{reader.ReadU32()},
                   .version = reader.ReadU32(),
                   .recordOffset = reader.ReadU32(),
                   .dataOffset = reader.ReadU32()};
  // Of the block offsets only the first two are kept. The word after the last one is the name's
  // offset from the start of the table.
  reader.Skip((kBlockCount - 2) * kWordSize);
  reader.Seek(reader.ReadU32());
  entry.name = reader.ReadTerminatedText();
  return reader.Ok() ? std::optional(entry) : std::nullopt;
}

std::optional<size_t> ReadEntryCount(std::span<const uint8_t> table) {
  ByteReader reader(table);
  const uint32_t count = reader.ReadU32();
  reader.Seek(kFirstEntryOffset);
  return reader.Ok() && reader.CanHold(count, kTableEntrySize) ? std::optional<size_t>(count) : std::nullopt;
}

RegistrationResult RegisterEntry(const char* fileName, DecodingContext& context, const TableEntry& entry,
                                 ResourceSlot& slot) {
  // A name from the table is followed by its terminator.
  const char* name = entry.name.data();
  if (entry.version != kRecordVersion) {
    Host::Log("Package \"%s\", entry \"%s\": record version %u is not supported (block 0, offset %u)",
              fileName, name, entry.version, entry.recordOffset);
    return RegistrationResult::WrongRecordVersion;
  }
  EntryDecoder decoder(context, entry);
  slot = RunHandler(entry.type, decoder);
  if (decoder.Ok()) return RegistrationResult::Registered;

  const EntryDecoder::Damage& damage = decoder.FirstDamage();
  Host::Log("Package \"%s\", entry \"%s\": %s (block 0, offset %zu)", fileName, name, damage.problem,
            damage.offset);
  return RegistrationResult::Damaged;
}

}  // namespace

bool ResourcePackage::Read(PackageInput& input) {
  UnregisterResources();
  if (PackageReader(fileName_.c_str(), input, readProgress_).Read(image_)) return true;
  UnregisterResources();
  return false;
}

RegistrationResult ResourcePackage::RegisterResources() {
  const RegistrationResult result = RegisterEntries();
  // Both blocks are dropped even on success, so nothing that a handler makes may point into them.
  // The table stays because the entry names are views of it.
  image_.records = {};
  image_.data = {};
  registrationProgress_ = 1;
  if (result != RegistrationResult::Registered) UnregisterResources();
  return result;
}

RegistrationResult ResourcePackage::RegisterEntries() {
  const std::optional<size_t> count = ReadEntryCount(image_.table.Bytes());
  const std::span<ResourceSlot> slots = ledger_.MakeArray<ResourceSlot>(count.value_or(0));
  // An empty optional differs from 0, so an unreadable count fails here while a package with a
  // count of 0 passes.
  if (count != slots.size()) {
    Host::Log("Package \"%s\": the entries overrun the table (table offset 0)", fileName_.c_str());
    return RegistrationResult::Damaged;
  }
  names_.emplace(ContainerAllocator::Default(), slots.size());
  // Blocks of 1,000 bytes in total give a reading budget of 64,000.
  DecodingContext context{image_.records.Bytes(), image_.data.Bytes(), *names_, ledger_,
                          kMaxReadsPerByte * (image_.table.size + image_.records.size + image_.data.size)};

  RegistrationResult lastError = RegistrationResult::Registered;
  for (size_t i = 0; i < slots.size(); ++i) {
    registrationProgress_ = static_cast<float>(i) / static_cast<float>(slots.size());
    const std::optional<TableEntry> entry = ReadTableEntry(image_.table.Bytes(), i);
    if (!entry) {
      Host::Log("Package \"%s\", entry %zu: its name lies outside the table (table offset %zu)",
                fileName_.c_str(), i, kFirstEntryOffset + i * kTableEntrySize);
      return RegistrationResult::Damaged;
    }
    const RegistrationResult result = RegisterEntry(fileName_.c_str(), context, *entry, slots[i]);
    if (result == RegistrationResult::Registered) {
      // The context shares names_, so an entry is decoded when only the sound entries before it
      // have been added. The slot array never grows, which keeps this address stable.
      names_->Insert(entry->name, &slots[i]);
    } else {
      // The loop goes on so that later damage is logged too. If entry 2 is damaged and entry 5 has
      // a wrong version, the result is WrongRecordVersion.
      lastError = result;
    }
  }
  return lastError;
}

void ResourcePackage::UnregisterResources() {
  // The objects go first, while the table that holds their names still exists.
  ledger_.Unwind();
  names_.reset();
  image_ = {};
}

const ResourceSlot* ResourcePackage::FindData(std::string_view name) const {
  // names_ already exists during registration, so a hit does not prove that the package is
  // complete; ResourceManager checks for Loaded first.
  return names_ ? names_->FindOr(name) : nullptr;
}

}  // namespace Tresk
