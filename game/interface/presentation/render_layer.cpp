/*
 * Writes a render layer into each material that a mesh or a particle effect draws with, skipping
 * empty material slots.
 */
#include "game/interface/presentation/render_layer.h"

#include "engine/graphics/material/render_material.h"
#include "engine/graphics/material/render_mesh_instance.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/objects/particle_object.h"

// Covers all levels of detail, so the layer stays the same when the mesh switches between them.
void SetMeshRenderLayer(Tresk::RenderMeshInstance* mesh, uint32_t layer) {
  if (!mesh) return;
  for (auto& lod : mesh->lods) {
    for (Tresk::SubMeshInstance& subMesh : lod) {
      for (auto& material : subMesh.materials) {
        if (material) material->layer = layer;
      }
    }
  }
}

void SetEffectRenderLayer(Tresk::ParticleObject& effect, uint32_t layer) {
  if (!effect.system) return;
  for (const auto& particleLayer : effect.system->layers) {
    if (particleLayer->material) particleLayer->material->layer = layer;
    if (particleLayer->kind != Tresk::ParticleKind::Mesh) continue;
    // Mesh particles carry mesh instances of their own, so the layer's material is not enough.
    // Only particles alive at the time of the call are reached.
    for (Tresk::Particle* particle : particleLayer->live) {
      SetMeshRenderLayer(static_cast<Tresk::ParticleMesh*>(particle)->mesh_instance.get(), layer);
    }
  }
}
