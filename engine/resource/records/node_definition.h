#pragma once

#include <cstdint>

#include "engine/core/math/transform.h"
#include "engine/core/names/interned_string.h"

namespace Tresk {

/// A bone of a skeleton or a node of a sub-level.
struct NodeDefinition {
  static constexpr int32_t kNoParent = -1;

  InternedString name{};
  Transform transform{};  ///< Relative to the parent; the rotation is as stored, not normalised.
  float lengthFactor = 1;
  /// An earlier node of the same resource, or kNoParent. Of a skeleton's bones only the first has none.
  int32_t parentIndex = kNoParent;
  InternedString extraName{};  ///< Null for bones.
};

}  // namespace Tresk
