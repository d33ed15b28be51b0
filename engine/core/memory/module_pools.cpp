/*
 * Forwards allocation calls to a heap that exists only between Create and Destroy, and whose own
 * object lives in the default allocator.
 */
#include "engine/core/memory/module_pools.h"

#include <memory>
#include <utility>

#include "engine/core/memory/heap_memory_pool.h"
#include "engine/core/memory/pool_ptr.h"
#include "host/system/fatal_error.h"

namespace Tresk {

void ModulePool::Create(const PoolSizes& sizes) {
  if (heap_) Host::FatalError("The memory pool \"%s\" exists already.", name_);
  // Held bare, so that exiting with the engine up destroys no pool under a thread that still runs.
  heap_ = MakePooled<HeapMemoryPool>(Default(), name_, sizes).release();
  leakedBytes_ = 0;
}

void ModulePool::Destroy() {
  if (!heap_) return;
  // Taken while the heap still exists; it counts whole payloads, so padding is included.
  leakedBytes_ = heap_->UsedBytes();
  PoolDeleter<HeapMemoryPool>{Default()}(std::exchange(heap_, nullptr));
}

HeapMemoryPool& ModulePool::Heap() const {
  if (!heap_) Host::FatalError("The memory pool \"%s\" is used while its module is down.", name_);
  return *heap_;
}

void* ModulePool::Allocate(size_t size) { return Heap().Allocate(size); }

void* ModulePool::Reallocate(void* memory, size_t size) { return Heap().Reallocate(memory, size); }

void ModulePool::Free(void* memory) {
  // Null is dropped before Heap(), so freeing it is no fatal error while the module is down.
  if (memory) Heap().Free(memory);
}

}  // namespace Tresk
