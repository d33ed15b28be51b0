#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

#include "engine/core/memory/heap_memory_pool.h"

namespace {

using Tresk::HeapMemoryPool;

constexpr size_t kLiveBlocks = 1024;
constexpr size_t kRequests = 1 << 16;
constexpr int kLargestSmallSize = 173;

struct PoolHeap {
  void* Allocate(size_t size) { return pool.Allocate(size); }
  void Free(void* memory, size_t) { pool.Free(memory); }

  HeapMemoryPool pool{"Bench", {4 * Tresk::kMegabyte, Tresk::kMegabyte}};
};

/// The C library's heap, with the fills that the pool makes.
struct SystemHeap {
  static void Fill(void* memory, size_t size, uint32_t word) {
    std::fill_n(static_cast<uint32_t*>(memory), size / sizeof(word), word);
    benchmark::DoNotOptimize(memory);
  }
  void* Allocate(size_t size) {
    void* memory = std::malloc(size);
    Fill(memory, size, HeapMemoryPool::kAllocatedFill);
    return memory;
  }
  void Free(void* memory, size_t size) {
    Fill(memory, size, HeapMemoryPool::kFreedFill);
    std::free(memory);
  }
};

/// Each iteration replaces a random live block with one of a random size up to the argument.
template <class Heap>
void ReplaceBlock(benchmark::State& state) {
  // Both heaps skip their atomics in a process that never had a second thread, which the game always has.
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
  }
  for (const auto& [memory, size] : live) heap.Free(memory, size);
}

BENCHMARK(ReplaceBlock<PoolHeap>)->Arg(kLargestSmallSize)->Arg(1024);
BENCHMARK(ReplaceBlock<SystemHeap>)->Arg(kLargestSmallSize)->Arg(1024);

}  // namespace
