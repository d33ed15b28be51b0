#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/containers/array.h"
#include "engine/core/math/matrix.h"
#include "engine/core/memory/module_pools.h"

namespace Tresk {

class Skeleton;

/// The most bones that one draw can use.
inline constexpr size_t kMaxSkinningBones = 75;

/// The matrices that take the vertices of a mesh from its bind pose to the present pose of a skeleton.
class SkinningPalette {
 public:
  /// The skeleton must outlive the palette.
  explicit SkinningPalette(const Skeleton& skeleton);

  /// Follows the bones' local transforms, at most once for each value of the device's frame counter.
  void Update();

  /// One for each bone, in bone order.
  std::span<const Matrix34> Matrices() const { return matrices_; }

 private:
  const Skeleton& skeleton_;
  std::optional<uint32_t> lastFrame_;
  Array<Transform> worldPose_{Pools::graphic};
  Array<Matrix34> matrices_{Pools::graphic};
};

}  // namespace Tresk
