#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/resource/package_ledger.h"
#include "engine/resource/resource_name_table.h"

namespace Tresk {

struct TableEntry {
  ResourceType type = ResourceType::Morph;
  uint32_t version = 0;
  uint32_t recordOffset = 0;
  uint32_t dataOffset = 0;
  std::string_view name{};
};

/// What the entries of one package share while it is registered.
struct DecodingContext {
  std::span<const uint8_t> records{};
  std::span<const uint8_t> data{};
  const ResourceNameTable& earlierEntries;
  PackageLedger& ledger;
  /// How many more stored bytes may be visited.
  uint64_t budget = 0;
};

/// The state of decoding one entry. The first damage found stands; from then on every read gives zero, null
/// or nothing, so a handler can run to its end and needs to ask only before it relies on what it has read.
class EntryDecoder {
 public:
  struct Damage {
    const char* problem = nullptr;
    /// Of the field, in the record block, after which it came to light.
    size_t offset = 0;
  };

  EntryDecoder(DecodingContext& context, const TableEntry& entry) : context_(context), entry_(entry) {}

  bool Ok() const { return !damage_.problem; }
  const Damage& FirstDamage() const { return damage_; }
  void Fail(const char* problem, size_t offset) {
    if (Ok()) damage_ = {problem, offset};
  }

  const TableEntry& Entry() const { return entry_; }
  DecodingContext& Context() const { return context_; }
  PackageLedger& Ledger() const { return context_.ledger; }

 private:
  DecodingContext& context_;
  const TableEntry& entry_;
  Damage damage_;
};

}  // namespace Tresk
