#pragma once

#include <cstddef>
#include <cstdint>

namespace Tresk {

/// The groups in which draws are sorted and made, in drawing order. Each has the blend preset of its number.
enum class RenderBucket : uint32_t {
  DepthOnly,
  Opaque,
  CutOut,
  AlphaBlended,
  Additive,
  Multiplicative,
  Custom,  ///< Drawn with the custom settings of the pass.
  None,    ///< Of a material whose technique belongs to no bucket.
};
inline constexpr size_t kRenderBucketCount = static_cast<size_t>(RenderBucket::None);

}  // namespace Tresk
