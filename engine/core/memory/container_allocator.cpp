/*
 * Puts the default allocator on the C heap and adds the allocation path that treats failure as
 * fatal.
 */
#include "engine/core/memory/container_allocator.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "host/system/fatal_error.h"

namespace Tresk {
namespace {

static_assert(alignof(std::max_align_t) >= kDefaultAlignment);

class SystemAllocator final : public ContainerAllocator {
 public:
  void* Allocate(size_t size) override { return Reallocate(nullptr, size); }
  void* Reallocate(void* memory, size_t size) override {
    // Asking realloc for 0 bytes may free the block or return null, so even an empty request gets
    // the minimum size.
    return std::realloc(memory, std::max(size, kDefaultAlignment));
  }
  void Free(void* memory) override { std::free(memory); }
  const char* Name() const override { return "System"; }
};

// Initialised at compile time, so constructors of other static objects can already use it.
constinit SystemAllocator systemAllocator;

}  // namespace

ContainerAllocator& ContainerAllocator::Default() { return systemAllocator; }

void* ContainerAllocator::AllocateOrStop(size_t count, size_t elementSize) {
  size_t size = 0;
  // On overflow `size` holds a wrapped, possibly small product; SIZE_MAX turns that into a request
  // too large to meet.
  if (__builtin_mul_overflow(count, elementSize, &size)) size = SIZE_MAX;
  void* memory = Allocate(size);
  if (!memory) Host::FatalError("The memory pool \"%s\" has no room for %zu bytes.", Name(), size);
  return memory;
}

}  // namespace Tresk
