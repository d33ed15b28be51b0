#include <cstdlib>

#include "bench/replace_block.h"

namespace Tresk {
namespace {

struct PoolHeap {
  void* Allocate(size_t size) { return pool.Allocate(size); }
  void Free(void* memory, size_t) { pool.Free(memory); }

  HeapMemoryPool pool{"Bench", {4 * kMegabyte, kMegabyte}};
};

struct CLibrary {
  static void* Take(size_t size) { return std::malloc(size); }
  static void Give(void* memory) { std::free(memory); }
};

/// The C library's heap, with the fills that the pool makes.
using SystemHeap = FilledHeap<CLibrary>;

/// The C library's heap as it is, which shows what the fills cost.
struct UnfilledSystemHeap {
  void* Allocate(size_t size) { return std::malloc(size); }
  void Free(void* memory, size_t) { std::free(memory); }
};

BENCHMARK(ReplaceBlock<PoolHeap>)->Arg(kLargestSmallSize)->Arg(kLargestReplacedSize);
BENCHMARK(ReplaceBlock<SystemHeap>)->Arg(kLargestSmallSize)->Arg(kLargestReplacedSize);
BENCHMARK(ReplaceBlock<UnfilledSystemHeap>)->Arg(kLargestSmallSize)->Arg(kLargestReplacedSize);

}  // namespace
}  // namespace Tresk
