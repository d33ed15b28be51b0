/*
 * Describes a particle system as plain values: layers with their modules, and timed events, which
 * the package writer turns into one entry.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "authoring/package/property_source.h"
#include "engine/resource/records/particle_system_resource.h"

namespace Authoring {

/// An emitter or an affector.
struct ParticleModuleSource {
  std::string typeName{};
  Properties properties{};
  std::string name{};
};

// A layer without an emitter is allowed and is stored as such.
struct ParticleLayerSource {
  std::string name{};
  Tresk::ParticleKind kind = Tresk::ParticleKind::Sprite;
  std::string material{};  ///< For mesh particles, a mesh.
  // Left empty, it differs from a module with default values, which would still be written.
  std::optional<ParticleModuleSource> emitter{};
  std::vector<ParticleModuleSource> affectors{};
};

// The target's kind and name are stored as given; writing does not match the name against the
// layers or modules.
struct ParticleEventSource {
  float time = 0;
  Tresk::ParticleEventAction action = Tresk::ParticleEventAction::Start;
  Tresk::ParticleEventTarget targetKind = Tresk::ParticleEventTarget::System;
  std::string targetName{};
};

struct ParticleSystemSource {
  uint32_t spriteQuadPoolSize = 0;
  uint32_t meshPoolSize = 0;
  bool localSpace = false;
  std::vector<ParticleLayerSource> layers{};
  std::vector<ParticleEventSource> events{};
  std::string name{};  ///< By default the entry's.
};

}  // namespace Authoring
