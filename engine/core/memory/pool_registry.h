#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

#include "engine/core/memory/heap_memory_pool.h"

namespace Tresk {

/// Takes a pool out of the registry and destroys it.
struct ReleaseOwnedPool {
  void operator()(HeapMemoryPool* pool) const;
};

using OwnedPool = std::unique_ptr<HeapMemoryPool, ReleaseOwnedPool>;

/// The list of the pools that the game has created. Main thread only.
struct PoolRegistry {
  /// The pool grows exactly when `growthSize` is not 0, and is listed for as long as it lives.
  static OwnedPool CreatePool(size_t growthSize, size_t firstChunkSize, std::string_view name);
  /// Moves the last entry into the pool's place; a pool that is not listed changes nothing.
  static void Remove(const HeapMemoryPool& pool);
  static void Reserve(size_t count);
  static std::span<HeapMemoryPool* const> All();
};

}  // namespace Tresk
