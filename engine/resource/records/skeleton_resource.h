/*
 * Keeps a skeleton's bones beside their inverse bind poses, so one bone index, parentIndex
 * included, serves both spans.
 */
#pragma once

#include <span>
#include <string_view>

#include "engine/core/math/transform.h"
#include "engine/resource/records/node_definition.h"

namespace Tresk {

struct SkeletonResource {
  std::string_view entryName{};
  std::span<const NodeDefinition> bones{};
  float rootLengthFactor = 1;
  std::span<const Transform> inverseBindPoses{};  ///< One for each bone.
};

}  // namespace Tresk
