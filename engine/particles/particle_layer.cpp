/*
 * Takes particle records from the system's free list, starts them through the emitter, changes and
 * moves them, and gives them back when they expire. A record is either in a layer's live list or
 * in the shared free list, and `alive` follows that. The system runs the stages in a fixed order,
 * and the moving and emitting stages widen its bounds. Changes set dirty_, which lets SortByDepth
 * skip a layer that has not changed since its last sort.
 */
#include "engine/particles/particle_layer.h"

#include <algorithm>

#include "engine/graphics/material/render_mesh_instance.h"
#include "engine/particles/particle_depth_sorter.h"
#include "engine/particles/particle_globals.h"
#include "engine/particles/particle_system.h"

namespace Tresk {
namespace {

/// The corners of a box around a particle, relative to its position.
struct Extent {
  Vector3 low, high;
};

Extent SpriteExtent(const ParticleSpriteQuad& sprite) {
  // A whole side as the reach covers a centred sprite at any rotation: 4 by 2 reaches 4, while its
  // half diagonal is about 2.24.
  const float reach = std::max(sprite.width, sprite.height);
  return {{-reach, -reach, -reach}, {reach, reach, reach}};
}

Extent QuadExtent(const ParticleSpriteQuad& quad) {
  // Turning a quad can make any corner the lowest on an axis, so all four are compared.
  return {Min(Min(quad.corner_lt, quad.corner_rt), Min(quad.corner_lb, quad.corner_rb)),
          Max(Max(quad.corner_lt, quad.corner_rt), Max(quad.corner_lb, quad.corner_rb))};
}

Extent MeshExtent(const ParticleMesh& particle) {
  // Needs a mesh instance, which holds because Emit makes no mesh particle without a mesh.
  const RenderMeshInstance& mesh = *particle.mesh_instance;
  return {mesh.depthPoint - mesh.boxHalfExtents, mesh.depthPoint + mesh.boxHalfExtents};
}

template <class Record, Extent (*ExtentOf)(const Record&), class Visit>
void VisitRecords(ParticleSystem& system, ParticleList particles, Visit visit) {
  Vector3 low = system.boundsMin, high = system.boundsMax;
  for (Particle* particle : particles) {
    // Unchecked: the record type must match the layer's kind. It does, because free_ was chosen by
    // that kind.
    Record& record = static_cast<Record&>(*particle);
    // Comes before the extent is read, so that the bounds enclose the particle where it ends up.
    visit(record);
    const Extent extent = ExtentOf(record);
    low = Min(low, record.position + extent.low);
    high = Max(high, record.position + extent.high);
  }
  system.boundsMin = low;
  system.boundsMax = high;
}

/// Calls `visit` on each particle's full record and then grows the system's bounds by it, in one pass.
template <class Visit>
void GrowBounds(const ParticleLayer& layer, ParticleList particles, Visit visit) {
  ParticleSystem& system = *layer.system;
  switch (layer.kind) {
    case ParticleKind::Sprite:
      return VisitRecords<ParticleSpriteQuad, SpriteExtent>(system, particles, visit);
    case ParticleKind::Quad: return VisitRecords<ParticleSpriteQuad, QuadExtent>(system, particles, visit);
    case ParticleKind::Mesh: return VisitRecords<ParticleMesh, MeshExtent>(system, particles, visit);
  }
}

}  // namespace

// Members initialise in the order of their declaration, so `kind` is ready when free_ is chosen by
// it.
ParticleLayer::ParticleLayer(const ParticleLayerDefinition& layerDefinition, ParticleSystem& owner)
    : system(&owner),
      definition(&layerDefinition),
      name(layerDefinition.name),
      kind(layerDefinition.kind),
      free_(kind == ParticleKind::Mesh ? owner.meshPool.free : owner.spriteQuadPool.free) {
  if (kind != ParticleKind::Mesh) {
    material = MakePooled<RenderMaterial>(Pools::particle, definition->material);
    material->EnsureOverrides();
  }
  // One layer may come to hold the whole pool, so the list has room for that from the start.
  live.Reserve(free_.Capacity());
  CreateModules();
}

ParticleLayer::~ParticleLayer() {
  // Pending entries point at the affectors, and the next flush would call them after they are
  // gone.
  for (const auto& affector : affectors) ParticleGlobals::CancelRenderPreparations(*affector);
  KillAll();
}

void ParticleLayer::CreateModules() {
  if (definition->emitter)
    emitter = ParticleGlobals::CreateEmitter(definition->emitter->typeName.Text(), *this);
  if (emitter) emitter->Configure(*definition->emitter);

  affectors.Reserve(definition->affectors.size());
  for (const ParticleModuleDefinition& affectorDefinition : definition->affectors) {
    if (auto affector = ParticleGlobals::CreateAffector(affectorDefinition.typeName.Text(), *this)) {
      affector->Configure(affectorDefinition);
      affectors.PushBack(std::move(affector));
    }
  }
}

void ParticleLayer::Reset(bool reload) {
  const auto reset = [reload](ParticleModule& module) {
    module.Reset();
    if (reload) module.ReloadProperties();
  };
  if (emitter) reset(*emitter);
  for (const auto& affector : affectors) reset(*affector);
  KillAll();
}

void ParticleLayer::Kill(size_t liveIndex) {
  // The last particle fills the gap: killing index 0 of A, B, C leaves C, B.
  Particle* particle = live.SwapRemove(liveIndex);
  particle->alive = false;
  free_.PushBack(particle);
  dirty_ = true;
}

void ParticleLayer::KillAll() {
  while (!live.Empty()) KillFirst();
}

void ParticleLayer::KillExpired(float dt) {
  for (size_t i = 0; i < live.Size();) {
    // Tests the life that Integrate would leave after this step. With 0.25 left and a dt of 0.25
    // the particle dies now, before affectors see it. After a kill `i` stays, because another
    // particle has moved into its place.
    if (live[i]->life - dt > 0) {
      ++i;
    } else {
      Kill(i);
    }
  }
}

void ParticleLayer::ApplyAffectors(float dt) {
  if (live.Empty()) return;
  dirty_ = true;
  for (const auto& affector : affectors) {
    if (affector->enabled) affector->Apply(live, kind, dt);
  }
}

void ParticleLayer::Integrate(float dt) {
  // Or-ing keeps a change noted earlier, such as a kill that emptied the layer.
  dirty_ |= !live.Empty();
  GrowBounds(*this, live, [dt](auto& particle) {
    particle.life -= dt;
    particle.Integrate(dt);
  });
}

// Needs an emitter and a count above zero, since the count divides dt. EmitParticles ensures both.
void ParticleLayer::Emit(uint32_t count, float dt, const Transform& nodeToWorld) {
  dirty_ = true;
  emitter->emitted_count += count;
  // A mesh particle without a mesh could be neither drawn nor bounded: the request goes as if refused.
  if (kind == ParticleKind::Mesh && !definition->mesh) return;

  // Particles born later in the step start further along, so that they do not travel as one clump.
  const float interval = dt / static_cast<float>(count);
  // With a dt of 0.1 and a count of 4, the head starts are 0, 0.025, 0.05 and 0.075 seconds. A
  // refused particle uses up its turn and its interval too.
  float headStart = 0;
  const size_t firstNew = live.Size();
  for (uint32_t i = 0; i < count && !free_.Empty(); ++i, headStart += interval) {
    // The record stays in the free list until it is accepted, so a refusal needs no undoing and
    // the next turn tries the same record.
    Particle& particle = *free_.Front();
    if (!TryToInit(particle)) continue;
    // World-space particles do not follow the node after birth. The velocity is only rotated, so
    // the node's scale and position do not alter it.
    if (!system->localSpace) {
      particle.position = TransformPoint(nodeToWorld, particle.position);
      particle.velocity = Rotate(nodeToWorld.rotation, particle.velocity);
    }
    particle.position += particle.velocity * headStart;
    live.PushBack(free_.SwapRemove(0));
  }

  // Newborns have missed this step's ApplyAffectors, so affectors that ask for them run here,
  // ahead of the bounds.
  const ParticleList newParticles = ParticleList(live).subspan(firstNew);
  for (const auto& affector : affectors) {
    if (affector->enabled && affector->AppliesToNewParticles()) affector->Apply(newParticles, kind, dt);
  }
  GrowBounds(*this, newParticles, [](const Particle&) {});
}

bool ParticleLayer::TryToInit(Particle& particle) {
  if (kind == ParticleKind::Mesh) AsMesh(particle).SetMesh(definition->mesh);
  // Rises on refused tries as well, so a record's generations may skip numbers.
  ++particle.generation;
  particle.alive = true;
  const bool accepted = emitter->InitParticle(particle, kind);
  // Cleared even after a refusal, which ends the emitter's special first count.
  emitter->first_emission = false;
  particle.alive = accepted;
  return accepted;
}

void ParticleLayer::SortByDepth(const Vector3& direction) {
  if (kind == ParticleKind::Mesh || !depthSort || !dirty_ || live.Size() < 2) return;
  ParticleDepthSorter().Sort(live, direction);
  dirty_ = false;
}

}  // namespace Tresk
