#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/memory/container_allocator.h"
#include "engine/core/memory/free_block_bins.h"
#include "engine/core/memory/free_block_tree.h"
#include "engine/core/memory/pool_sizes.h"
#include "engine/core/memory/spin_lock.h"

namespace Tresk {

struct PoolChunk;

/// A named heap that any thread may use. Small blocks come from size classes, larger ones by best fit, with
/// free neighbours merged. Destroying the pool gives back all its memory, whatever is still allocated.
class HeapMemoryPool final : public ContainerAllocator {
 public:
  /// Signalling NaNs that make reads of uninitialised and of freed memory stand out.
  static constexpr uint32_t kAllocatedFill = 0x7FBFFFFF;
  static constexpr uint32_t kFreedFill = 0x7F800001;

  /// Fills the whole words of a range as the pool fills its blocks; for heaps that are measured beside it.
  static void FillWords(void* memory, size_t size, uint32_t word);

  /// Takes no memory until the first allocation. The name is cut to 31 characters.
  HeapMemoryPool(std::string_view name, const PoolSizes& sizes);
  HeapMemoryPool(const HeapMemoryPool&) = delete;
  HeapMemoryPool& operator=(const HeapMemoryPool&) = delete;
  ~HeapMemoryPool();

  /// `alignment` is 16 or a larger power of two. Null when the block fits neither the free space nor a new
  /// chunk.
  void* Allocate(size_t size, size_t alignment);
  void* Allocate(size_t size) override { return Allocate(size, kDefaultAlignment); }
  void* Reallocate(void* memory, size_t size) override;
  void Free(void* memory) override;
  const char* Name() const override { return name_.data(); }

  /// The payload bytes of all live blocks, padding included.
  size_t UsedBytes() const;
  /// The bytes taken from the system for chunks.
  size_t ReservedBytes() const;

  /// Compacts the free space after many frees and gives empty chunks, other than the first, back to the
  /// system.
  void RebuildFreeLists();
  /// Forgets every allocation and keeps only the first chunk.
  void Reset();

 private:
  static constexpr size_t kSizeClassCount = 11;

  PoolBlock* AllocateBlock(size_t size);
  PoolBlock* AllocateSmallBlock(size_t size);
  PoolBlock* AllocateLargeBlock(size_t size);
  void FreeBlock(PoolBlock* block);
  void FreeLargeBlock(PoolBlock* block);
  PoolBlock* FindBestFit(size_t size) const;
  void InsertFree(PoolBlock* block);
  void RemoveFree(PoolBlock* block);

  bool AddSlab(size_t blockSize);
  void PushSmallBlock(PoolBlock* block);
  void Split(PoolBlock* block, size_t size);
  void Absorb(PoolBlock* block, PoolBlock* next);
  void PassOnTail(PoolBlock* from, PoolBlock* to);

  bool MakeRoom(size_t bytes);
  bool Grow();
  bool AddChunk(size_t size);
  void CloseChunk(PoolChunk& chunk);
  void RebuildSlabs(PoolChunk& chunk);
  void TrimFreeTail(PoolChunk& chunk);
  void ReleaseEmptyChunks();

  /// Guards the chunks and the free lists; the fills run outside it.
  mutable SpinLock lock_;
  std::array<PoolBlock*, kSizeClassCount> sizeClasses_{};
  size_t usedBytes_ = 0;
  FreeBlockBins freeBins_;
  FreeBlockTree freeTree_;
  PoolChunk* currentChunk_ = nullptr;
  PoolSizes sizes_;
  std::array<char, 32> name_{};
};

}  // namespace Tresk
