#pragma once

#include <string_view>

#include "engine/core/containers/array.h"
#include "engine/core/memory/pool_ptr.h"

namespace Tresk {

class ParticleAffector;
class ParticleEmitter;
class ParticleLayer;
struct Particle;

/// Work that an affector leaves for the engine frame. It owns neither the affector nor the particles.
struct AffectorPrepareEntry {
  ParticleAffector* affector = nullptr;
  Array<Particle*> particles;
  float frame_time = 0;
};

/// The particle module: its emitter and affector types and its pending preparations. Main thread only.
struct ParticleGlobals {
  static bool Init();
  /// Every particle system must be gone by now.
  static void Shutdown();

  /// Both give an object with its default properties, or null for a type name that is not registered.
  static PoolPtr<ParticleEmitter> CreateEmitter(std::string_view typeName, ParticleLayer& layer);
  static PoolPtr<ParticleAffector> CreateAffector(std::string_view typeName, ParticleLayer& layer);

  /// A blank entry at the end of the pending list, valid until that list next changes.
  static AffectorPrepareEntry& PushPrepareEntry();
  /// Drops the entries of an affector that is going away.
  static void CancelRenderPreparations(const ParticleAffector& affector);
  /// Runs the pending entries in order and drops them. The first step of the engine frame.
  static void FlushRenderPreparations();
};

}  // namespace Tresk
