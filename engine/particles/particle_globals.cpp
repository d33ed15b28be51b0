/*
 * Keeps the module's one state, made by Init and dropped by Shutdown; the other calls are valid
 * only in between. Layers create their modules through it, and affectors leave entries that the
 * next flush runs.
 */
#include "engine/particles/particle_globals.h"

#include "engine/core/memory/module_pools.h"
#include "engine/particles/particle_affector.h"
#include "engine/particles/particle_emitter.h"
#include "engine/particles/particle_factories.h"

namespace Tresk {
namespace {

struct ModuleState {
  ParticleFactories factories;
  Array<AffectorPrepareEntry> pending_preparations{Pools::particle};
};

PoolPtr<ModuleState> state;

}  // namespace

bool ParticleGlobals::Init() {
  state = MakePooled<ModuleState>(Pools::particle);
  return true;
}

void ParticleGlobals::Shutdown() { state.reset(); }

PoolPtr<ParticleEmitter> ParticleGlobals::CreateEmitter(std::string_view typeName, ParticleLayer& layer) {
  const ParticleEmitterCreator create = state->factories.emitters.FindOr(typeName);
  // An unknown name finds a null function, which becomes a null object for the layer to handle.
  return create ? create(layer) : nullptr;
}

PoolPtr<ParticleAffector> ParticleGlobals::CreateAffector(std::string_view typeName, ParticleLayer& layer) {
  const ParticleAffectorCreator create = state->factories.affectors.FindOr(typeName);
  return create ? create(layer) : nullptr;
}

AffectorPrepareEntry& ParticleGlobals::PushPrepareEntry() {
  return state->pending_preparations.EmplaceBack();
}

void ParticleGlobals::CancelRenderPreparations(const ParticleAffector& affector) {
  Array<AffectorPrepareEntry>& pending = state->pending_preparations;
  // Going backwards, an erase shifts only entries already checked; going forwards, the one after
  // it would be skipped.
  for (size_t i = pending.Size(); i-- > 0;) {
    if (pending[i].affector == &affector) pending.Erase(i);
  }
}

void ParticleGlobals::FlushRenderPreparations() {
  for (const AffectorPrepareEntry& entry : state->pending_preparations) {
    // Entries carry no kind, so each runs as Mesh. PrepareRender must not push or cancel entries,
    // since this loop is walking the list.
    entry.affector->PrepareRender(entry.particles, ParticleKind::Mesh, entry.frame_time);
  }
  state->pending_preparations.Clear();
}

}  // namespace Tresk
