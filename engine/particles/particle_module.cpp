/*
 * Gives emitters and affectors their seed, names and `enabled` binding. A module keeps only a view
 * of its definition's properties, which is how a reload can apply them again.
 */
#include "engine/particles/particle_module.h"

#include <bit>

#include "engine/core/memory/module_pools.h"
#include "engine/core/properties/property_list.h"
#include "engine/core/time/time_globals.h"

namespace Tresk {

ParticleModule::ParticleModule(ParticleLayer& owner) : owner_layer(&owner) {
  // The seed is the bit pattern of the elapsed time as a float, so modules made at the same
  // reading share one sequence.
  random.seed = std::bit_cast<uint32_t>(static_cast<float>(TimeGlobals::Elapsed()));
}

void ParticleModule::Configure(const ParticleModuleDefinition& definition) {
  name = definition.name;
  type_name = definition.typeName;
  definedProperties_ = definition.properties;
  ReloadProperties();
}

void ParticleModule::ReloadProperties() {
  SetProperties(PropertyList::Build(Pools::particle, definedProperties_));
}

const PropertyTable& ParticleModule::Properties() const {
  static constexpr PropertyBinding kBindings[] = {Bind<&ParticleModule::enabled>("enabled")};
  static constexpr PropertyTable kTable{kBindings};
  return kTable;
}

}  // namespace Tresk
