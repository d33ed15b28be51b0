/*
 * Runs a particle system on a node and turns its live particles into render operations. Collecting
 * first releases the mesh operations of the previous collection and then acquires one for each
 * mesh particle. The single operation for sprites and quads is kept and updated instead. Both
 * sorts point into the system, so they have to be released before it is destroyed.
 */
#include "engine/scene/objects/particle_object.h"

#include "engine/graphics/material/render_mesh_instance.h"
#include "engine/graphics/pipeline/render_operation.h"
#include "engine/graphics/pipeline/render_pipeline.h"
#include "engine/graphics/pipeline/render_view.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_node.h"

namespace Tresk {

ParticleObject::ParticleObject(const Definition* record, Scene& owningScene, SubLevelInstance* instance)
    : SceneObject(ObjectKind::Particle, record, owningScene, instance) {
  if (record) SetParticleSystem(record->system);
}

// Goes through the setter to get its order: operations first, then the system.
ParticleObject::~ParticleObject() { SetParticleSystem(nullptr); }

void ParticleObject::SetParticleSystem(ParticleSystemHandle resource) {
  // Must precede the reset, because the operations hold raw pointers to the system and to the mesh
  // instances of its particles.
  ReleaseRenderOperations();
  system.reset();
  if (resource) system = MakePooled<ParticleSystem>(Pools::particle, *this, *resource);
}

void ParticleObject::AdvanceParticles() {
  if (system) system->Update();
}

// The colour lives in the system. It is dropped when there is none, and it does not carry over to
// a system set later.
void ParticleObject::SetColorScale(const Color& scale) {
  if (system) system->colorScale = scale;
}

const Color& ParticleObject::GetColorScale() const {
  return system ? system->colorScale : SceneObject::GetColorScale();
}

void ParticleObject::SetColorBias(const Color& bias) {
  if (system) system->colorBias = bias;
}

const Color& ParticleObject::GetColorBias() const {
  return system ? system->colorBias : SceneObject::GetColorBias();
}

bool ParticleObject::GetBoundingSphere(Sphere& sphere) {
  if (!system || !node) return false;
  // The system's values are handed out as they are, with no transform by the node here.
  sphere = {system->sphereCenter, system->sphereRadius};
  return true;
}

bool ParticleObject::GetBoundingBox(Aabb& box) {
  if (!system || !node) return false;
  box = {system->boxCenter, system->boxHalfExtents};
  return true;
}

void ParticleObject::CollectRenderOperations(RenderPipeline& pipeline, RenderView& view,
                                             Array<RenderOperation*>& list) {
  ReleaseMeshOperations();
  if (!system) return;
  // Sorting comes before the loop, which adds the mesh operations in the order of each layer's
  // live particles.
  system->SortLayers(view.GetViewMatrix().Column(2));

  // Particles of a local-space system are placed relative to the node and need its matrix. For
  // others the identity leaves their positions as they are.
  const Matrix34& toWorld = system->localSpace && node ? node->GetWorldMatrix() : Matrix34::Identity;
  bool hasSpritesOrQuads = false;
  // Two mesh layers with 3 and 2 live particles and two sprite layers give 5 + 1 = 6 operations. A
  // sprite layer counts even when it has no live particles.
  for (const auto& layer : system->layers) {
    if (layer->kind != ParticleKind::Mesh) {
      hasSpritesOrQuads = true;
      continue;
    }
    for (Particle* particle : layer->live)
      list.PushBack(&AcquireMeshOperation(pipeline, AsMesh(*particle), toWorld));
  }
  if (hasSpritesOrQuads) list.PushBack(&AcquireSystemOperation(pipeline, toWorld));
}

RenderOperation& ParticleObject::AcquireMeshOperation(RenderPipeline& pipeline, ParticleMesh& particle,
                                                      const Matrix34& toWorld) {
  // The tint is the product of both scales, so a system at 0.5 and a particle at 0.5 show 0.25. It
  // is written anew at each collection and so follows changes to either.
  particle.mesh_instance->SetColorScale(system->colorScale * particle.colorScale);

  RenderOperationMesh& operation = pipeline.AcquireMeshOperation();
  operation.world = toWorld * ToMatrix34({particle.position, particle.rotation, particle.scale});
  operation.winding = Host::CullMode::Clockwise;
  operation.fogEnabled = HasFlag(ObjectOption10);
  operation.meshInstance = particle.mesh_instance.get();
  operation.lod = 0;
  operation.receiveShadows = false;
  // Remembered here because ReleaseMeshOperations() gives back only what is in this list.
  meshOperations_.PushBack(&operation);
  return operation;
}

RenderOperation& ParticleObject::AcquireSystemOperation(RenderPipeline& pipeline, const Matrix34& toWorld) {
  if (!systemOperation_) systemOperation_ = &pipeline.AcquireParticleOperation();
  // Set on each collection, since a kept operation would otherwise show the node's earlier place.
  systemOperation_->world = toWorld;
  systemOperation_->winding = Host::CullMode::None;
  systemOperation_->particleSystem = system.get();
  return *systemOperation_;
}

void ParticleObject::ReleaseRenderOperations() {
  ReleaseMeshOperations();
  // The member is cleared along with the release, so a second call does nothing and the next
  // collection acquires a new operation.
  if (systemOperation_) std::exchange(systemOperation_, nullptr)->Release();
}

void ParticleObject::ReleaseMeshOperations() {
  for (RenderOperation* operation : meshOperations_) operation->Release();
  meshOperations_.Clear();
}

}  // namespace Tresk
