#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/names/interned_string.h"
#include "engine/resource/resource_handle.h"

namespace Tresk {

struct AnimationEntryDefinition {
  InternedString name{};
  ClipHandle clip{};  ///< Never null.
  uint32_t flags = 0;
  float speed = 1;
  float weight = 1;
  uint32_t loopCount = 0;
};

struct AnimationLayerDefinition {
  InternedString name{};
  std::span<const AnimationEntryDefinition> entries{};
  uint32_t flags = 0;
  float speed = 1;
  float weight = 1;
};

struct AnimationSystemResource {
  std::string_view entryName{};
  InternedString name{};  ///< May be null.
  /// A clip that is missing from the package is a null handle.
  std::span<const ClipHandle> clips{};
  std::span<const AnimationLayerDefinition> layers{};
};

}  // namespace Tresk
