// A program of its own, since linking this heap replaces the C library's in the whole process.
#include <mimalloc.h>

#include "bench/replace_block.h"

namespace Tresk {
namespace {

struct Mimalloc {
  static void* Take(size_t size) { return mi_malloc(size); }
  static void Give(void* memory) { mi_free(memory); }
};

/// A general heap known for its speed, with the fills that the pool makes.
using MimallocHeap = FilledHeap<Mimalloc>;

BENCHMARK(ReplaceBlock<MimallocHeap>)->Arg(kLargestSmallSize)->Arg(kLargestReplacedSize);

}  // namespace
}  // namespace Tresk
