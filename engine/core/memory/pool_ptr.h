#pragma once

#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/core/memory/container_allocator.h"

namespace Tresk {

/// Destroys an object and returns its memory to the pool that it came from.
template <class T>
struct PoolDeleter {
  PoolDeleter() = default;
  explicit PoolDeleter(ContainerAllocator& owner) : pool(&owner) {}

  template <class Derived>
  requires std::is_convertible_v<Derived*, T*> PoolDeleter(const PoolDeleter<Derived>& other)
      : pool(other.pool) {
    static_assert(std::is_same_v<const Derived, const T> || std::has_virtual_destructor_v<T>,
                  "An object can be owned through its base only if the base has a virtual destructor");
  }

  void operator()(T* object) const {
    const void* memory = object;
    // A second base class does not lie at the start of the block.
    if constexpr (std::is_polymorphic_v<T>) memory = dynamic_cast<const void*>(object);
    object->~T();
    pool->Free(const_cast<void*>(memory));
  }

  ContainerAllocator* pool = nullptr;
};

/// Owns an object in a pool, which must outlive it.
template <class T>
using PoolPtr = std::unique_ptr<T, PoolDeleter<T>>;

/// Never null: a pool without room is a fatal error.
template <class T, class... Args>
PoolPtr<T> MakePooled(ContainerAllocator& pool, Args&&... args) {
  static_assert(alignof(T) <= kDefaultAlignment);
  void* memory = pool.AllocateOrStop(sizeof(T));
  return PoolPtr<T>(::new (memory) T(std::forward<Args>(args)...), PoolDeleter<T>(pool));
}

/// Passes ownership to a pointer of the derived class that the object is known to have.
template <class Derived, class Base>
PoolPtr<Derived> StaticPoolCast(PoolPtr<Base> object) {
  if (!object) return nullptr;
  const PoolDeleter<Derived> deleter(*object.get_deleter().pool);
  return PoolPtr<Derived>(static_cast<Derived*>(object.release()), deleter);
}

}  // namespace Tresk
