/*
 * Steps one particle effect on its own clock, a child of the scene's. Each step kills, fires timed
 * events, applies affectors, moves and emits, and then turns the bounds gathered on the way into a
 * world box and sphere. The layers share two pools, one for sprites and quads and one for meshes,
 * so all emission requests are gathered and fitted to the free records before any layer emits.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <limits>

#include "engine/core/math/matrix.h"
#include "engine/scene/objects/particle_object.h"
#include "engine/scene/scene.h"

namespace Tresk {
namespace {

// The first layer of that name decides, even when it has no emitter; later layers of the same name
// are not tried.
ParticleEmitter* FindEmitterOfLayer(const ParticleSystem& system, NameView layerName) {
  for (const auto& layer : system.layers) {
    if (layer->name == layerName) return layer->emitter.get();
  }
  return nullptr;
}

ParticleEmitter* FindEmitter(const ParticleSystem& system, NameView name) {
  for (const auto& layer : system.layers) {
    if (layer->emitter && layer->emitter->name == name) return layer->emitter.get();
  }
  return nullptr;
}

ParticleAffector* FindAffector(const ParticleSystem& system, NameView name) {
  for (const auto& layer : system.layers) {
    for (const auto& affector : layer->affectors) {
      if (affector->name == name) return affector.get();
    }
  }
  return nullptr;
}

}  // namespace

// The pools must exist before the layers, because each layer keeps a reference to the free list of
// one of them.
ParticleSystem::ParticleSystem(ParticleObject& object, const ParticleSystemResource& source)
    : owner(&object),
      resource(&source),
      name(source.name),
      clock(Clock::CreateChild(&*object.scene->clock)),
      localSpace(source.localSpace),
      spriteQuadPool(source.spriteQuadPoolSize),
      meshPool(source.meshPoolSize) {
  layers.Reserve(source.layers.size());
  for (const ParticleLayerDefinition& layer : source.layers) {
    layers.PushBack(MakePooled<ParticleLayer>(Pools::particle, layer, *this));
  }
  emitCounts_.Resize(layers.Size());
}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Update() {
  const float dt = clock->delta;
  // Inverted bounds, low at the top of the range and high at the bottom, so that the first
  // particle replaces both.
  boundsMin = Vector3::One * std::numeric_limits<float>::max();
  boundsMax = -boundsMin;

  // Each stage finishes for all layers before the next begins. Records freed here by one layer are
  // thus available to every layer that emits from the same pool in this step.
  for (const auto& layer : layers) layer->KillExpired(dt);
  // Ahead of the affectors and the emission, so that a switch takes effect within the same step.
  FireEvents();
  for (const auto& layer : layers) layer->ApplyAffectors(dt);
  for (const auto& layer : layers) layer->Integrate(dt);
  // After Integrate, so that newborns get only their head start and not a full step of movement
  // and ageing.
  EmitParticles(dt);
  UpdateWorldBounds();
}

void ParticleSystem::Reset(bool reload) {
  for (const auto& layer : layers) layer->Reset(reload);
  // With both times at zero, the next step's span begins at 0 and events set there fire again.
  clock->time = clock->previousTime = 0;
  clock->delta = 0;
}

void ParticleSystem::SetEmitting(bool on) {
  for (const auto& layer : layers) {
    if (layer->emitter) layer->emitter->SetEmitting(on);
  }
}

bool ParticleSystem::IsEmitting() const {
  // One layer without an emitter makes this false, while a system without layers counts as
  // emitting.
  return std::ranges::all_of(layers,
                             [](const auto& layer) { return layer->emitter && layer->emitter->enabled; });
}

bool ParticleSystem::HasLiveParticles() const { return !spriteQuadPool.AllFree() || !meshPool.AllFree(); }

void ParticleSystem::SortLayers(const Vector3& direction) {
  for (const auto& layer : layers) layer->SortByDepth(direction);
}

void ParticleSystem::FireEvents() {
  for (const ParticleEvent& event : resource->events) {
    // Both ends of the step count: going from 0.5 to 0.75 fires events at 0.5, 0.6 and 0.75.
    if (event.time == clock->time || (event.time >= clock->previousTime && event.time < clock->time))
      Fire(event);
  }
}

void ParticleSystem::Fire(const ParticleEvent& event) {
  const bool on = event.action == ParticleEventAction::Start;
  if (!on && event.action != ParticleEventAction::Stop) return;

  switch (event.targetKind) {
    case ParticleEventTarget::System:
      // An event for another system's name is ignored. In the cases below, a name that is not
      // found does nothing.
      if (event.targetName == name) SetEmitting(on);
      break;
    case ParticleEventTarget::Layer:
      if (ParticleEmitter* emitter = FindEmitterOfLayer(*this, event.targetName)) emitter->SetEmitting(on);
      break;
    case ParticleEventTarget::Emitter:
      if (ParticleEmitter* emitter = FindEmitter(*this, event.targetName)) emitter->SetEmitting(on);
      break;
    case ParticleEventTarget::Affector:
      if (ParticleAffector* affector = FindAffector(*this, event.targetName)) affector->SetEnabled(on);
      break;
  }
}

void ParticleSystem::EmitParticles(float dt) {
  for (size_t i = 0; i < layers.Size(); ++i) {
    emitCounts_[i] = layers[i]->emitter ? layers[i]->emitter->ComputeEmissionCount(dt) : 0;
  }
  FitCountsToPool(/*forMeshes=*/false);
  FitCountsToPool(/*forMeshes=*/true);

  // Without a node there is no transform to emit with. The counts are dropped and do not go
  // towards the emission limits.
  if (!owner->node) return;
  const Transform& nodeToWorld = owner->node->GetWorldTransform();
  for (size_t i = 0; i < layers.Size(); ++i) {
    if (emitCounts_[i] > 0) layers[i]->Emit(emitCounts_[i], dt, nodeToWorld);
  }
}

void ParticleSystem::FitCountsToPool(bool forMeshes) {
  const auto usesPool = [&](size_t layer) {
    return (layers[layer]->kind == ParticleKind::Mesh) == forMeshes;
  };
  const size_t available = (forMeshes ? meshPool.free : spriteQuadPool.free).Size();
  // 64 bits wide, so that adding up several 32-bit counts does not wrap.
  uint64_t requested = 0;
  for (size_t i = 0; i < layers.Size(); ++i) {
    if (usesPool(i)) requested += emitCounts_[i];
  }
  if (requested <= available) return;

  // Rounding to the nearest could hand out more than the pool holds.
  const float ratio = static_cast<float>(available) / static_cast<float>(requested);
  // With 10 free records and three requests of 7, the ratio is about 0.476 and each layer gets 3,
  // leaving one record unused. The cut particles are not made up later, because the emitters have
  // already taken them off their accumulators.
  for (size_t i = 0; i < layers.Size(); ++i) {
    if (usesPool(i)) emitCounts_[i] = static_cast<uint32_t>(static_cast<float>(emitCounts_[i]) * ratio);
  }
}

void ParticleSystem::UpdateWorldBounds() {
  SceneNode* node = owner->node;
  Aabb box;
  // With nothing alive the bounds may still be inverted, so the box shrinks to the node's position
  // instead.
  if (HasLiveParticles()) {
    box = Aabb::FromCorners(boundsMin, boundsMax);
    // Only local-space bounds need the node's matrix; the others were gathered in world space.
    if (localSpace && node) box = TransformBox(node->GetWorldMatrix(), box);
  } else if (node) {
    box.center = node->GetWorldTransform().position;
  }
  sphereCenter = boxCenter = box.center;
  boxHalfExtents = box.halfExtents;
  // The half diagonal, so the sphere encloses the box: half extents of 1, 2, 2 give a radius of 3.
  sphereRadius = Length(box.halfExtents);
}

}  // namespace Tresk
