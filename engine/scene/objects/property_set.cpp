/*
 * Builds an object's property set from the description in its definition, with both the set and
 * its list in the scene pool; the description is dereferenced only after both null checks.
 */
#include "engine/scene/objects/property_set.h"

#include "engine/core/memory/module_pools.h"
#include "engine/resource/records/sub_level_resource.h"

namespace Tresk {

PropertySet::PropertySet(const ObjectDescription& description)
    : name(description.typeName), properties(PropertyList::Build(Pools::scene, description.properties)) {}

PoolPtr<PropertySet> PropertySet::Of(const ObjectDefinition* definition) {
  if (!definition || !definition->description) return nullptr;
  return MakePooled<PropertySet>(Pools::scene, *definition->description);
}

}  // namespace Tresk
