#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/names/interned_string.h"
#include "engine/core/properties/property.h"
#include "engine/resource/resource_handle.h"

namespace Tresk {

enum class ParticleKind : uint32_t { Sprite, Quad, Mesh };

/// An emitter or an affector.
struct ParticleModuleDefinition {
  InternedString typeName{};
  InternedString name{};
  std::span<const PropertyDefinition> properties{};
};

struct ParticleLayerDefinition {
  ParticleKind kind = ParticleKind::Sprite;  ///< Always one of the three.
  InternedString name{};
  /// Sprites and quads have a material, mesh particles a mesh. Either is null when its entry is missing.
  MaterialHandle material{};
  MeshHandle mesh{};
  const ParticleModuleDefinition* emitter = nullptr;  ///< May be null.
  std::span<const ParticleModuleDefinition> affectors{};
};

/// Stored events may carry other actions and targets than these; such an event does nothing.
enum class ParticleEventAction : uint32_t { Start, Stop };
enum class ParticleEventTarget : uint32_t { System, Layer, Emitter, Affector };

struct ParticleEvent {
  float time = 0;  ///< Seconds of the system's clock.
  ParticleEventAction action = ParticleEventAction::Start;
  ParticleEventTarget targetKind = ParticleEventTarget::System;
  InternedString targetName{};
};

struct ParticleSystemResource {
  /// Every instance allocates its pools in full, so a larger stored size counts as damage.
  static constexpr uint32_t kMaxPoolSize = 1 << 20;

  std::string_view entryName{};
  InternedString name{};
  uint32_t spriteQuadPoolSize = 0;
  uint32_t meshPoolSize = 0;
  bool localSpace = false;
  std::span<const ParticleLayerDefinition> layers{};
  std::span<const ParticleEvent> events{};
};

}  // namespace Tresk
