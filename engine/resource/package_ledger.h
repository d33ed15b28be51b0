#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <utility>

#include "engine/core/memory/module_pools.h"
#include "engine/core/memory/pool_ptr.h"

namespace Tresk {

/// Owns everything that registering a package makes: its records, the names that they hold and the device
/// objects. Unloading, cancelling and failing all come down to Unwind, so none of them can miss anything.
class PackageLedger {
 public:
  PackageLedger() = default;
  PackageLedger(const PackageLedger&) = delete;
  PackageLedger& operator=(const PackageLedger&) = delete;
  ~PackageLedger() { Unwind(); }

  /// Value-initialised elements; empty when there is no memory for them.
  template <class T>
  std::span<T> MakeArray(size_t count) {
    void* memory = count > 0 ? Pools::io.Allocate(sizeof(Item) + count * sizeof(T)) : nullptr;
    return memory ? Construct<T>(memory, count) : std::span<T>();
  }

  template <class T>
  T& Keep(T value) {
    T& kept = Construct<T>(Pools::io.AllocateOrStop(sizeof(Item) + sizeof(T)), 1).front();
    kept = std::move(value);
    return kept;
  }

  template <class T>
  T* Adopt(PoolPtr<T> object) {
    return Keep(std::move(object)).get();
  }

  /// Destroys everything, newest first.
  void Unwind() {
    while (Item* item = newest_) {
      newest_ = item->older;
      item->destroy(*item);
      Pools::io.Free(item);
    }
  }

 private:
  /// Precedes its elements in one allocation.
  struct alignas(kDefaultAlignment) Item {
    template <class T>
    T* Elements() {
      return reinterpret_cast<T*>(this + 1);
    }

    Item* older = nullptr;
    size_t count = 0;
    void (*destroy)(Item&) = nullptr;
  };

  template <class T>
  std::span<T> Construct(void* memory, size_t count) {
    const auto destroy = [](Item& item) { std::destroy_n(item.Elements<T>(), item.count); };
    newest_ = ::new (memory) Item{newest_, count, destroy};
    std::uninitialized_value_construct_n(newest_->Elements<T>(), count);
    return {newest_->Elements<T>(), count};
  }

  Item* newest_ = nullptr;
};

}  // namespace Tresk
