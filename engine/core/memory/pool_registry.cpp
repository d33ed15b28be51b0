/*
 * Keeps a list of pool pointers that CreatePool adds to and the deleter of OwnedPool takes from,
 * so a pool leaves the list before it is destroyed.
 */
#include "engine/core/memory/pool_registry.h"

#include "engine/core/containers/array.h"

namespace Tresk {
namespace {

Array<HeapMemoryPool*>& Registered() {
  constexpr uint32_t kGrowBy = 20;
  // Never destroyed: pools in static storage take themselves out while the process exits.
  static union Storage {
    // The empty body leaves the array undestroyed, as a union does not destroy its members.
    ~Storage() {}
    Array<HeapMemoryPool*> pools{ContainerAllocator::Default(), kGrowBy};
  } storage;
  return storage.pools;
}

}  // namespace

void ReleaseOwnedPool::operator()(HeapMemoryPool* pool) const {
  PoolRegistry::Remove(*pool);
  std::default_delete<HeapMemoryPool>()(pool);
}

OwnedPool PoolRegistry::CreatePool(size_t growthSize, size_t firstChunkSize, std::string_view name) {
  OwnedPool pool(std::make_unique<HeapMemoryPool>(name, PoolSizes{firstChunkSize, growthSize}).release());
  Registered().PushBack(pool.get());
  return pool;
}

void PoolRegistry::Remove(const HeapMemoryPool& pool) {
  const int index = Registered().IndexOf(&pool);
  if (index != kNoIndex) Registered().SwapRemove(index);
}

void PoolRegistry::Reserve(size_t count) { Registered().Reserve(count); }

// A view of the live list: destroying a pool while walking it moves the last entry into the gap.
std::span<HeapMemoryPool* const> PoolRegistry::All() { return Registered(); }

}  // namespace Tresk
