#pragma once

#include <algorithm>
#include <string_view>

#include "engine/core/memory/heap_memory_pool.h"
#include "engine/core/memory/pool_registry.h"

/// The most that a pool has been seen to hold.
struct PoolPeakRecord {
  size_t peakBytes = 0;
  /// Whether a sample has been taken.
  bool valid = false;
};

/// A growable, registered heap pool of the game, with its peak use. It converts to the pool itself:
/// `MakePooled<T>(pool_)`. Declare it before the members that allocate from it.
class GamePool {
 public:
  GamePool(std::string_view name, size_t firstChunkSize, size_t growthSize)
      : heap_(Tresk::PoolRegistry::CreatePool(growthSize, firstChunkSize, name)) {}
  GamePool(std::string_view name, size_t chunkSize) : GamePool(name, chunkSize, chunkSize) {}

  Tresk::HeapMemoryPool& Heap() const { return *heap_; }
  operator Tresk::HeapMemoryPool&() const { return *heap_; }

  /// Its owner calls this once a frame.
  void RecordPeak() { peak_ = {std::max(peak_.peakBytes, heap_->UsedBytes()), true}; }

 private:
  Tresk::OwnedPool heap_;
  PoolPeakRecord peak_;
};
