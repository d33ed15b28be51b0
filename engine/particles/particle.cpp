/*
 * Manages the mesh instance behind a mesh particle. SetMesh replaces it and fits the scroll
 * offsets to its sub-meshes; the accessors look only at the first level of detail and answer 0 or
 * null when there is no instance.
 */
#include "engine/particles/particle.h"

#include "engine/graphics/material/render_mesh_instance.h"

namespace Tresk {
namespace {

void GiveMaterialsTheirOwnProperties(RenderMeshInstance& instance) {
  for (RenderMeshInstance::Lod& lod : instance.lods) {
    for (SubMeshInstance& subMesh : lod) {
      // Emitters and affectors set parameters for one particle at a time, so the materials of all
      // levels of detail get overrides here, before any such write.
      for (const PoolPtr<RenderMaterial>& material : subMesh.materials) material->EnsureOverrides();
    }
  }
}

}  // namespace

ParticleMesh::ParticleMesh() = default;
ParticleMesh::ParticleMesh(ParticleMesh&&) noexcept = default;
ParticleMesh::~ParticleMesh() = default;

void ParticleMesh::SetMesh(MeshHandle mesh) {
  mesh_instance.reset();
  if (mesh) {
    mesh_instance = RenderMeshInstance::Create(mesh);
    GiveMaterialsTheirOwnProperties(*mesh_instance);
  }
  colorScale = Color::White;
  for (Array<float>* offsets : {&u_offsets, &v_offsets}) {
    // Clearing first makes every offset restart at 0 instead of keeping the old mesh's scroll. The
    // new size comes from mesh_instance, so that must be set by now.
    offsets->Clear();
    offsets->Resize(SubMeshCount(), 0);
  }
}

size_t ParticleMesh::SubMeshCount() const {
  return mesh_instance && !mesh_instance->lods.Empty() ? mesh_instance->lods.Front().Size() : 0;
}

RenderMaterial* ParticleMesh::SubMeshMaterial(size_t subMesh) const {
  return subMesh < SubMeshCount() ? mesh_instance->lods.Front()[subMesh].materials.First() : nullptr;
}

}  // namespace Tresk
