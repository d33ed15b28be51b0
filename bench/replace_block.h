#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/memory/heap_memory_pool.h"

namespace Tresk {

inline constexpr int kLargestSmallSize = 173;
inline constexpr int kLargestReplacedSize = 1024;

/// Another heap behind the pool's interface, with the fills that the pool makes done by the pool's own code,
/// so that only the heaps differ. `Heap` gives `Take` (size) and `Give` (memory).
template <class Heap>
struct FilledHeap : Heap {
  void* Allocate(size_t size) {
    void* memory = Heap::Take(size);
    HeapMemoryPool::FillWords(memory, size, HeapMemoryPool::kAllocatedFill);
    return memory;
  }
  void Free(void* memory, size_t size) {
    if (!memory) return;
    HeapMemoryPool::FillWords(memory, size, HeapMemoryPool::kFreedFill);
    Heap::Give(memory);
  }
};

/// Each iteration replaces a random one of 1,024 live blocks with one of a random size up to the argument.
template <class Heap>
void ReplaceBlock(benchmark::State& state) {
  constexpr size_t kLiveBlocks = 1024;
  constexpr size_t kRequests = 1 << 16;
  // Heaps skip their atomics in a process that never had a second thread, which the game always has.
  std::thread([] {}).join();

  std::mt19937 random(1);
  std::vector<std::pair<uint16_t, uint16_t>> requests(kRequests);
  for (auto& [slot, size] : requests) {
    slot = static_cast<uint16_t>(random() % kLiveBlocks);
    size = static_cast<uint16_t>(1 + random() % state.range(0));
  }

  Heap heap;
  std::vector<std::pair<void*, size_t>> live(kLiveBlocks);
  size_t next = 0;
  for (auto _ : state) {
    const auto [slot, size] = requests[next++ % kRequests];
    heap.Free(live[slot].first, live[slot].second);
    live[slot] = {heap.Allocate(size), size};
    benchmark::DoNotOptimize(live[slot].first);
  }
  for (const auto& [memory, size] : live) heap.Free(memory, size);
}

}  // namespace Tresk
