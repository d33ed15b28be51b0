/*
 * Serves memory from chunks that fill from both ends: large blocks are carved upward from the
 * start, slabs of equal small blocks downward from the end. Allocate pads each request, then
 * AllocateBlock sends padded sizes up to 192 bytes to the size class lists and larger ones to a
 * best-fit search, which falls back on carving and then on a new chunk. Freed large blocks merge
 * with free neighbours, so no two free ones touch; small ones just return to their list.
 * RebuildFreeLists moves both ends of each chunk back over free space.
 */
#include "engine/core/memory/heap_memory_pool.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <utility>

#ifdef TRESK_POISON_POOLS
#include <sanitizer/asan_interface.h>
#endif

namespace Tresk {

/// System memory from which large blocks are carved upward and slabs of small blocks downward.
struct PoolChunk {
  std::byte* start = nullptr;
  std::byte* end = nullptr;
  std::byte* cursor = nullptr;
  // Start of the lowest slab. The space from `cursor` up to here belongs to no block.
  std::byte* slabLimit = nullptr;
  /// Kept up to date only in the current chunk; TrimFreeTail finds it again in the others.
  PoolBlock* lastBlock = nullptr;
  PoolChunk* older = nullptr;

  size_t Gap() const { return static_cast<size_t>(slabLimit - cursor); }
  bool IsEmpty() const { return cursor == start && slabLimit == end; }
  PoolBlock* FirstBlock() const { return cursor == start ? nullptr : reinterpret_cast<PoolBlock*>(start); }

  // The caller must make sure that Gap() covers the header and `size`.
  PoolBlock* CarveBlock(size_t size) {
    auto* block = new (cursor) PoolBlock{static_cast<uint32_t>(size), false, true, lastBlock};
    if (lastBlock) lastBlock->last = false;
    cursor = block->End();
    return lastBlock = block;
  }
};

namespace {

constexpr size_t kWordSize = sizeof(uint32_t);
constexpr size_t kMaxBlockSize = size_t{1} << 30;
// Closing a chunk can turn nearly all of it into one block, whose size field has 32 bits.
constexpr size_t kMaxChunkSize = UINT32_MAX;
constexpr size_t kSmallestClass = 32;
constexpr size_t kLargestClass = 192;
constexpr size_t kClassStep = 16;
constexpr size_t kBlocksPerSlab = 20;
// With 8-byte pointers a header takes 16 bytes, so a remainder is split off from 52 bytes on and
// has a payload of at least 36, enough for the links of a free block.
constexpr size_t kSplitThreshold = sizeof(PoolBlock) + 36;
static_assert(kSplitThreshold >= sizeof(FreeBlockNode));

#ifdef TRESK_POISON_POOLS
void Poison(void* memory, size_t size) { __asan_poison_memory_region(memory, size); }
void Unpoison(void* memory, size_t size) { __asan_unpoison_memory_region(memory, size); }
#else
void Poison(void*, size_t) {}
void Unpoison(void*, size_t) {}
#endif

// `multiple` must be a power of two, or the mask does not round.
constexpr size_t RoundDown(size_t value, size_t multiple) { return value & ~(multiple - 1); }
constexpr size_t RoundUp(size_t value, size_t multiple) { return RoundDown(value + multiple - 1, multiple); }

// Rounds up to the class that fits: 120 gives (120 - 32 + 15) / 16 = 6, whose blocks hold 32 + 6 *
// 16 = 128 bytes. `size` must not exceed kLargestClass.
size_t ClassOf(size_t size) {
  return size <= kSmallestClass ? 0 : (size - kSmallestClass + kClassStep - 1) / kClassStep;
}
size_t SlabBytes(size_t blockSize) { return kBlocksPerSlab * (sizeof(PoolBlock) + blockSize); }
PoolBlock* After(PoolBlock* block) { return block->last ? nullptr : block->Next(); }

/// Fills the whole words of a range, which need only be aligned to a word. Each copy of the four-word line
/// compiles to one unaligned vector store.
void Fill(std::byte* memory, size_t size, uint32_t word) {
  size = RoundDown(size, kWordSize);
  const std::array<uint32_t, 4> line = {word, word, word, word};
  if (size < sizeof(line)) {
    for (size_t at = 0; at < size; at += kWordSize) std::memcpy(memory + at, &word, kWordSize);
    return;
  }
  const size_t lastLine = size - sizeof(line);
  for (size_t at = 0; at < lastLine; at += sizeof(line)) std::memcpy(memory + at, line.data(), sizeof(line));
  // Ends exactly at the end of the range and may overlap the line before: 40 bytes take lines at
  // 0, 16 and 24. The overlap rewrites the same words.
  std::memcpy(memory + lastLine, line.data(), sizeof(line));
}

/// The word in front of a user pointer holds that pointer's offset in its payload.
uint32_t& PayloadOffset(void* memory) { return static_cast<uint32_t*>(memory)[-1]; }

PoolBlock* BlockOf(void* memory) {
  return reinterpret_cast<PoolBlock*>(static_cast<std::byte*>(memory) - PayloadOffset(memory)) - 1;
}

bool IsSlabFree(PoolBlock* block) {
  for (size_t i = 0; i < kBlocksPerSlab; ++i, block = block->Next()) {
    if (!block->free) return false;
  }
  return true;
}

/// Returns the next older chunk.
PoolChunk* FreeChunk(PoolChunk* chunk) {
  // Read before the free, because the PoolChunk lies at the front of the memory it describes.
  PoolChunk* older = chunk->older;
  Unpoison(chunk->start, static_cast<size_t>(chunk->end - chunk->start));
  std::free(chunk);
  return older;
}

}  // namespace

void HeapMemoryPool::FillWords(void* memory, size_t size, uint32_t word) {
  Fill(static_cast<std::byte*>(memory), size, word);
}

HeapMemoryPool::HeapMemoryPool(std::string_view name, const PoolSizes& sizes)
    : sizes_{RoundDown(sizes.firstChunk, kWordSize), RoundDown(sizes.growth, kWordSize)} {
  name.copy(name_.data(), name_.size() - 1);
}

HeapMemoryPool::~HeapMemoryPool() {
  while (currentChunk_) currentChunk_ = FreeChunk(currentChunk_);
}

void* HeapMemoryPool::Allocate(size_t size, size_t alignment) {
  // With both below 2^30 the padded sum cannot overflow.
  if (size >= kMaxBlockSize || alignment >= kMaxBlockSize) return nullptr;
  // Payloads lie on words, so the offset below is between 4 and `alignment`. For 100 bytes at 16,
  // 122 rounds down to 120; a payload on a 16-byte boundary gets offset 16, which leaves at least
  // 104 bytes.
  PoolBlock* block = AllocateBlock(RoundDown(size + alignment + 6, kWordSize));
  if (!block) return nullptr;

  const auto payload = reinterpret_cast<uintptr_t>(block->Payload());
  const size_t offset = RoundUp(payload + kWordSize, alignment) - payload;
  std::byte* memory = block->Payload() + offset;
  PayloadOffset(memory) = static_cast<uint32_t>(offset);
  Fill(memory, size, kAllocatedFill);
  Unpoison(memory, size);
  return memory;
}

// Always moves, even to shrink, and the new block has only the default alignment. When there is no
// room the old block stays valid.
void* HeapMemoryPool::Reallocate(void* memory, size_t size) {
  void* moved = Allocate(size);
  if (!moved || !memory) return moved;
  const size_t usable = BlockOf(memory)->size - PayloadOffset(memory);
  // The copy may read past the size once asked for, and Allocate unpoisoned no more than that.
  Unpoison(memory, usable);
  std::memcpy(moved, memory, std::min(size, usable));
  Free(memory);
  return moved;
}

void HeapMemoryPool::Free(void* memory) {
  if (!memory) return;
  PoolBlock* block = BlockOf(memory);
  // The sanitizer tracks 8 bytes at a time; the excess falls in the next header, which is poisoned anyway.
  Poison(memory, RoundUp(block->size - PayloadOffset(memory), 8));
  FreeBlock(block);
}

size_t HeapMemoryPool::UsedBytes() const {
  const std::lock_guard lock(lock_);
  return usedBytes_;
}

size_t HeapMemoryPool::ReservedBytes() const {
  const std::lock_guard lock(lock_);
  size_t bytes = 0;
  for (PoolChunk* chunk = currentChunk_; chunk; chunk = chunk->older) bytes += chunk->end - chunk->start;
  return bytes;
}

void HeapMemoryPool::RebuildFreeLists() {
  const std::lock_guard lock(lock_);
  if (!currentChunk_) return;
  // Emptied before RebuildSlabs pushes the free blocks again; otherwise they would be listed
  // twice, and blocks of dissolved slabs would stay listed.
  sizeClasses_ = {};
  for (PoolChunk* chunk = currentChunk_; chunk; chunk = chunk->older) {
    RebuildSlabs(*chunk);
    TrimFreeTail(*chunk);
  }
  ReleaseEmptyChunks();
  // Trimming reopened the middle of the older chunks. The current one stays open for carving.
  for (PoolChunk* chunk = currentChunk_->older; chunk; chunk = chunk->older) CloseChunk(*chunk);
}

void HeapMemoryPool::Reset() {
  const std::lock_guard lock(lock_);
  if (!currentChunk_) return;
  while (currentChunk_->older) currentChunk_ = FreeChunk(currentChunk_);
  PoolChunk& chunk = *currentChunk_;
  chunk = {chunk.start, chunk.end, chunk.start, chunk.end};
  Poison(chunk.start, chunk.Gap());
  freeBins_.Clear();
  freeTree_.Clear();
  sizeClasses_ = {};
  usedBytes_ = 0;
}

inline PoolBlock* HeapMemoryPool::AllocateBlock(size_t size) {
  const std::lock_guard lock(lock_);
  if (!currentChunk_ && !AddChunk(sizes_.firstChunk)) return nullptr;
  PoolBlock* block = size <= kLargestClass ? AllocateSmallBlock(size) : AllocateLargeBlock(size);
  if (block) usedBytes_ += block->size;
  return block;
}

inline PoolBlock* HeapMemoryPool::AllocateSmallBlock(size_t size) {
  const size_t sizeClass = ClassOf(size);
  if (!sizeClasses_[sizeClass] && !AddSlab(kSmallestClass + kClassStep * sizeClass)) return nullptr;
  PoolBlock* block = sizeClasses_[sizeClass];
  sizeClasses_[sizeClass] = block->link;
  block->free = false;
  return block;
}

PoolBlock* HeapMemoryPool::AllocateLargeBlock(size_t size) {
  // Padding can lift a size that passed the check in Allocate over the limit.
  if (size >= kMaxBlockSize) return nullptr;
  PoolBlock* block = FindBestFit(size);
  if (!block) return MakeRoom(sizeof(PoolBlock) + size) ? currentChunk_->CarveBlock(size) : nullptr;
  RemoveFree(block);
  block->free = false;
  // A free block of 400 bytes cut to 300 leaves 100, which becomes a header and 84 bytes of
  // payload. Cut to 360 it would leave 40, so it is handed out whole.
  if (block->size - size >= kSplitThreshold) Split(block, size);
  return block;
}

inline void HeapMemoryPool::FreeBlock(PoolBlock* block) {
  // Must come before the block is listed, since a free large block keeps its links in the payload.
  Fill(block->Payload(), block->size, kFreedFill);
  const std::lock_guard lock(lock_);
  usedBytes_ -= block->size;
  // Size alone tells the kinds apart: a live large block is over 192 bytes, as Split cuts it no
  // shorter than the request.
  if (block->size <= kLargestClass) {
    PushSmallBlock(block);
  } else {
    FreeLargeBlock(block);
  }
}

void HeapMemoryPool::FreeLargeBlock(PoolBlock* block) {
  block->free = true;
  if (PoolBlock* previous = block->link; previous && previous->free) {
    // Bins and tree are chosen by size, so a neighbour has to leave its list before Absorb changes
    // its size.
    RemoveFree(previous);
    Absorb(previous, block);
    block = previous;
  }
  if (PoolBlock* next = After(block); next && next->free) {
    RemoveFree(next);
    Absorb(block, next);
  }
  InsertFree(block);
}

/// The bins hold only blocks smaller than any in the tree, so a fit among them is the best one.
inline PoolBlock* HeapMemoryPool::FindBestFit(size_t size) const {
  if (PoolBlock* block = freeBins_.FindBestFit(size)) return block;
  return freeTree_.FindBestFit(size);
}

inline void HeapMemoryPool::InsertFree(PoolBlock* block) {
  if (FreeBlockBins::Holds(block->size)) {
    freeBins_.Insert(block);
  } else {
    freeTree_.Insert(block);
  }
}

inline void HeapMemoryPool::RemoveFree(PoolBlock* block) {
  if (FreeBlockBins::Holds(block->size)) {
    freeBins_.Remove(block);
  } else {
    freeTree_.Remove(block);
  }
}

bool HeapMemoryPool::AddSlab(size_t blockSize) {
  if (!MakeRoom(SlabBytes(blockSize))) return false;
  // Read only after MakeRoom, which may have replaced the current chunk.
  std::byte* at = currentChunk_->slabLimit -= SlabBytes(blockSize);
  for (size_t i = 0; i < kBlocksPerSlab; ++i) {
    auto* block = new (at) PoolBlock{static_cast<uint32_t>(blockSize)};
    PushSmallBlock(block);
    at = block->End();
  }
  return true;
}

inline void HeapMemoryPool::PushSmallBlock(PoolBlock* block) {
  PoolBlock*& head = sizeClasses_[ClassOf(block->size)];
  block->free = true;
  block->link = head;
  head = block;
}

void HeapMemoryPool::Split(PoolBlock* block, size_t size) {
  // Needs the old size of the block, which is overwritten below.
  const auto restSize = static_cast<uint32_t>(block->size - size - sizeof(PoolBlock));
  auto* rest = new (block->Payload() + size) PoolBlock{restSize, true, false, block};
  block->size = static_cast<uint32_t>(size);
  PassOnTail(block, rest);
  InsertFree(rest);
}

void HeapMemoryPool::Absorb(PoolBlock* block, PoolBlock* next) {
  // Grows first, because PassOnTail finds the following block through the new size. Absorbing 300
  // bytes into 200 gives 516 with a 16-byte header.
  block->size += static_cast<uint32_t>(sizeof(PoolBlock) + next->size);
  PassOnTail(next, block);
}

/// `to` now ends where `from` used to, so it precedes what followed that, or is the chunk's last block.
void HeapMemoryPool::PassOnTail(PoolBlock* from, PoolBlock* to) {
  to->last = from->last;
  from->last = false;
  if (PoolBlock* next = After(to)) next->link = to;
  if (currentChunk_->lastBlock == from) currentChunk_->lastBlock = to;
}

// `bytes` includes headers. With a growth of 0 the second test fails for any block.
bool HeapMemoryPool::MakeRoom(size_t bytes) {
  return bytes <= currentChunk_->Gap() || (bytes <= sizes_.growth && Grow());
}

// If the system has no memory, the closed chunk stays current and its middle remains available in
// the free lists.
bool HeapMemoryPool::Grow() {
  CloseChunk(*currentChunk_);
  return AddChunk(sizes_.growth);
}

bool HeapMemoryPool::AddChunk(size_t size) {
  if (size > kMaxChunkSize) return false;
  void* memory = std::malloc(sizeof(PoolChunk) + size);
  if (!memory) return false;
  std::byte* start = static_cast<std::byte*>(memory) + sizeof(PoolChunk);
  currentChunk_ = new (memory) PoolChunk{start, start + size, start, start + size, nullptr, currentChunk_};
  Poison(start, size);
  return true;
}

/// Turns the chunk's free middle into a free block, since nothing is carved from any chunk but the current
/// one.
void HeapMemoryPool::CloseChunk(PoolChunk& chunk) {
  // Calls FreeLargeBlock directly: the block may be small enough for FreeBlock to take it for a
  // slab block, and it was never counted in usedBytes_. A gap too small for a tree node is left
  // alone.
  if (chunk.Gap() >= sizeof(FreeBlockNode)) FreeLargeBlock(chunk.CarveBlock(chunk.Gap() - sizeof(PoolBlock)));
}

// Gives back free slabs from the lowest upward and stops at the first with a live block. Slabs
// above that one stay, even if wholly free, and their free blocks are listed singly.
void HeapMemoryPool::RebuildSlabs(PoolChunk& chunk) {
  auto* block = reinterpret_cast<PoolBlock*>(chunk.slabLimit);
  while (chunk.slabLimit != chunk.end && IsSlabFree(block)) {
    chunk.slabLimit += SlabBytes(block->size);
    block = reinterpret_cast<PoolBlock*>(chunk.slabLimit);
  }
  for (; block != reinterpret_cast<PoolBlock*>(chunk.end); block = block->Next()) {
    if (block->free) PushSmallBlock(block);
  }
}

void HeapMemoryPool::TrimFreeTail(PoolChunk& chunk) {
  PoolBlock* lastUsed = nullptr;
  for (PoolBlock* block = chunk.FirstBlock(); block; block = After(block)) {
    if (!block->free) lastUsed = block;
  }
  for (PoolBlock* block = lastUsed ? After(lastUsed) : chunk.FirstBlock(); block; block = After(block)) {
    // Unlisted, because this space returns to the gap and its chunk may soon be freed.
    RemoveFree(block);
  }
  // Set only after the walk above, which needs the old flag to step past this block.
  if (lastUsed) lastUsed->last = true;
  chunk.lastBlock = lastUsed;
  chunk.cursor = lastUsed ? lastUsed->End() : chunk.start;
}

void HeapMemoryPool::ReleaseEmptyChunks() {
  // Stops at the oldest chunk, so currentChunk_ never becomes null. If the current chunk goes, an
  // older one takes its place, with the `lastBlock` that TrimFreeTail restored.
  for (PoolChunk** link = &currentChunk_; (*link)->older;) {
    if ((*link)->IsEmpty()) {
      *link = FreeChunk(*link);
    } else {
      link = &(*link)->older;
    }
  }
}

}  // namespace Tresk
