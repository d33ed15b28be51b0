#pragma once

#include <algorithm>

#include "engine/core/memory/module_pools.h"
#include "engine/particles/particle.h"

namespace Tresk {

/// A fixed number of particle records, whose addresses never change.
template <class Record>
class ParticlePool {
 public:
  explicit ParticlePool(size_t size) : size_(size) {
    free.Reserve(size);
    blocks_.Reserve(size / kBlockSize + 1);
    while (free.Size() < size) {
      Array<Record>& block = blocks_.EmplaceBack(Pools::particle);
      block.Resize(std::min(kBlockSize, size - free.Size()));
      for (Record& particle : block) particle.poolIndex = static_cast<uint32_t>(free.PushBack(&particle));
    }
  }

  size_t Size() const { return size_; }
  bool AllFree() const { return free.Size() == size_; }

  /// The records that are not alive. The layers take from it and give back to it.
  Array<Particle*> free;

 private:
  // The module's heap hands out nothing larger than one of its chunks. So the records come in blocks, and
  // lists that are as long as the pool live on the system heap.
  static constexpr size_t kBlockSize = 64;

  Array<Array<Record>> blocks_;
  size_t size_ = 0;
};

}  // namespace Tresk
