/*
 * Recycles operations through a list of free pointers beside the array that owns them. Acquire
 * takes from that list and grows the pool when it is empty, so the growth must be at least 1.
 */
#pragma once

#include <cstdint>

#include "engine/core/containers/array.h"
#include "engine/core/memory/module_pools.h"
#include "engine/core/memory/pool_ptr.h"

namespace Tresk {

class RenderPipeline;

/// Owns the render operations of one kind and lends them out. It grows in batches and never shrinks.
template <class Operation>
class OperationPool {
 public:
  OperationPool(RenderPipeline& pipeline, uint32_t initialCount, uint32_t growth)
      : pipeline_(pipeline), growth_(growth) {
    Grow(initialCount);
  }

  Operation& Acquire() {
    if (free_.Empty()) Grow(growth_);
    return *free_.SwapRemove(0);
  }
  void Release(Operation& operation) { free_.PushBack(&operation); }

  size_t Size() const { return all_.Size(); }
  size_t FreeCount() const { return free_.Size(); }

 private:
  void Grow(uint32_t count) {
    all_.Reserve(all_.Size() + count);
    // With room for every operation, a Release need not allocate.
    free_.Reserve(all_.Capacity());
    for (uint32_t i = 0; i < count; ++i) {
      // The free list points at the pooled object itself, which stays put when the owning array
      // moves.
      free_.PushBack(all_.EmplaceBack(MakePooled<Operation>(Pools::graphic, pipeline_)).get());
    }
  }

  RenderPipeline& pipeline_;
  const uint32_t growth_;
  Array<PoolPtr<Operation>> all_{Pools::graphic};
  Array<Operation*> free_{Pools::graphic};
};

}  // namespace Tresk
