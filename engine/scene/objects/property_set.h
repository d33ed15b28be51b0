#pragma once

#include "engine/core/memory/pool_ptr.h"
#include "engine/core/properties/property_list.h"

namespace Tresk {

struct ObjectDefinition;
struct ObjectDescription;

/// The settings that a path or zone object carries for the game.
struct PropertySet {
  explicit PropertySet(const ObjectDescription& description);

  /// Null without a definition or when it has no description.
  static PoolPtr<PropertySet> Of(const ObjectDefinition* definition);

  InternedString name;  ///< The type name of the description.
  PropertyList properties;
};

}  // namespace Tresk
