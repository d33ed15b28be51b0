#pragma once

#include <cstddef>

namespace Tresk {

/// Alignment of everything that a ContainerAllocator hands out.
inline constexpr size_t kDefaultAlignment = 16;

/// Where containers and pooled objects get their memory. Every heap pool is one.
class ContainerAllocator {
 public:
  /// The allocator on the system heap.
  static ContainerAllocator& Default();

  /// Null when there is no memory.
  virtual void* Allocate(size_t size) = 0;
  /// Moves the contents into a block of the new size; a null `memory` allocates. On failure the result is
  /// null and the old block stays as it was.
  virtual void* Reallocate(void* memory, size_t size) = 0;
  /// Null does nothing.
  virtual void Free(void* memory) = 0;
  virtual const char* Name() const = 0;

  /// For callers that cannot go on without the memory: a failure is a fatal error that names the allocator.
  void* AllocateOrStop(size_t count, size_t elementSize = 1);

 protected:
  ~ContainerAllocator() = default;
};

}  // namespace Tresk
