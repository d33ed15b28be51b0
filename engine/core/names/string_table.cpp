/*
 * Maps each text to a single copy that has its counts in a header just in front. Lookups, counting
 * and erasing share one lock, so no thread can find a copy that is about to be erased.
 */
#include "engine/core/names/string_table.h"

#include <new>

namespace Tresk {
namespace {

InternedHeader& HeaderOf(NameView name) { return const_cast<InternedHeader&>(name.Header()); }

int32_t& CountOf(NameView name, NameReference kind) {
  InternedHeader& header = HeaderOf(name);
  return kind == NameReference::Static ? header.staticReferences : header.dynamicReferences;
}

}  // namespace

StringTable::StringTable(ContainerAllocator& allocator, size_t bucketRequest, size_t entryRoom)
    : allocator_(allocator), names_(allocator, bucketRequest) {
  names_.Reserve(entryRoom);
}

NameView StringTable::Intern(std::string_view text, NameReference kind) {
  const std::lock_guard lock(lock_);
  NameView name = names_.FindOr(text);
  if (!name) name = Insert(text);
  ++CountOf(name, kind);
  return name;
}

// The caller must hold a reference already, or the copy could be gone.
void StringTable::AddRef(NameView name, NameReference kind) {
  const std::lock_guard lock(lock_);
  ++CountOf(name, kind);
}

void StringTable::ReleaseRef(NameView name, NameReference kind) {
  const std::lock_guard lock(lock_);
  --CountOf(name, kind);
  // Both counts start at 1, so that value means no handles: two dynamic references make 3 and 1,
  // and releasing both erases the copy.
  if (name.Header().dynamicReferences == 1 && name.Header().staticReferences == 1) Erase(name);
}

size_t StringTable::Size() const {
  const std::lock_guard lock(lock_);
  return names_.Size();
}

NameView StringTable::Insert(std::string_view text) {
  void* memory = allocator_.AllocateOrStop(sizeof(InternedHeader) + text.size() + 1);
  auto* header = new (memory) InternedHeader{.length = static_cast<uint32_t>(text.size())};
  char* copy = reinterpret_cast<char*>(header + 1);
  copy[text.copy(copy, text.size())] = '\0';

  const NameView name(copy);
  // The key views the new copy, not `text`, which may not outlive the call.
  names_.Insert(name.Text(), name);
  return name;
}

void StringTable::Erase(NameView name) {
  // Must precede the free, as Text() reads the header and characters.
  names_.Remove(name.Text());
  allocator_.Free(&HeaderOf(name));
}

}  // namespace Tresk
