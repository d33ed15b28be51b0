#pragma once

#include <span>

#include "engine/core/names/interned_string.h"
#include "engine/core/properties/property.h"

namespace Tresk {

/// The class and the settings of a scene object. A resource reference's default value is its ResourceSlot.
struct ObjectDescription {
  InternedString typeName;
  std::span<const PropertyDefinition> properties;
};

struct ComponentDescription {
  InternedString typeName;
  bool enabled = true;
  std::span<const PropertyDefinition> properties;
};

}  // namespace Tresk
