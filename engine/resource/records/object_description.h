#pragma once

#include <span>

#include "engine/core/names/interned_string.h"
#include "engine/core/properties/property.h"

namespace Tresk {

/// The class and the settings of a scene object. The default value of a texture property is its TTexture,
/// that of any other reference its ResourceSlot.
struct ObjectDescription {
  InternedString typeName{};
  std::span<const PropertyDefinition> properties{};
};

struct ComponentDescription {
  InternedString typeName{};
  bool enabled = true;
  std::span<const PropertyDefinition> properties{};
};

}  // namespace Tresk
