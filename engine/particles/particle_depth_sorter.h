#pragma once

#include <cstdint>
#include <span>

#include "engine/core/containers/array.h"
#include "engine/core/math/vector.h"

namespace Tresk {

struct Particle;

/// A radix sort of particles: linear in their number, and stable.
class ParticleDepthSorter {
 public:
  /// Into ascending order of position . direction.
  void Sort(std::span<Particle*> particles, const Vector3& direction);

 private:
  struct Item {
    uint32_t key = 0;
    Particle* particle = nullptr;
  };

  void SortByByte(int shift);

  Array<Item> items_, scratch_;
};

}  // namespace Tresk
