/*
 * Builds drawable instances from mesh resources or dynamic geometry and gives them colours and
 * skinning. CreateWithOverrides walks the levels of detail and has CreateLod make the geometry and
 * materials of each sub-mesh, while the dynamic path appends quad lists to level 0. AttachSkinning
 * belongs after the sub-meshes are in place, since it gives deformers only to those present at the
 * call. The deformers use the palette, which in turn is made from the skeleton.
 */
#include "engine/graphics/material/render_mesh_instance.h"

#include "engine/animation/skeleton.h"
#include "engine/graphics/geometry/geometry_data.h"
#include "engine/graphics/material/skinning_palette.h"
#include "engine/resource/records/render_mesh_resource.h"

namespace Tresk {
namespace {

// Null stands for a missing mesh, level or sub-mesh alike, so an override set may have fewer
// levels or parts than the mesh it is laid over.
const MeshGeometry* FindGeometry(MeshHandle mesh, size_t level, size_t subMesh) {
  if (!mesh || level >= mesh->lods.size()) return nullptr;
  const std::span<const SubMeshDefinition> subMeshes = mesh->lods[level].subMeshes;
  return subMesh < subMeshes.size() ? &subMeshes[subMesh].geometry : nullptr;
}

RenderMeshInstance::Lod CreateLod(const MeshLod& definition, size_t level, MeshHandle overrideSet) {
  RenderMeshInstance::Lod lod(Pools::graphic);
  lod.Reserve(definition.subMeshes.size());
  for (const SubMeshDefinition& subMesh : definition.subMeshes) {
    // lod.Size() is the index of the sub-mesh being built, as it is appended only further down:
    // with two already in place, the third looks up index 2 of the override set.
    const MeshGeometry* second = FindGeometry(overrideSet, level, lod.Size());
    PoolPtr<GeometryData> geometry =
        second ? GeometryData::InitFromMeshGeometryWithStream(subMesh.geometry, *second)
               : GeometryData::InitFromMeshGeometry(subMesh.geometry);
    // The materials come from the mesh itself, even where the override set supplies a second
    // stream.
    lod.EmplaceBack(std::move(geometry)).materials.CreateFromList(subMesh.materials);
  }
  return lod;
}

template <class Visitor>
void ForEachSubMesh(RenderMeshInstance& instance, Visitor visit) {
  for (RenderMeshInstance::Lod& lod : instance.lods) {
    for (SubMeshInstance& subMesh : lod) visit(subMesh);
  }
}

}  // namespace

SubMeshInstance::SubMeshInstance(PoolPtr<GeometryData> ownGeometry) : geometry(std::move(ownGeometry)) {}
SubMeshInstance::SubMeshInstance(SubMeshInstance&&) noexcept = default;
SubMeshInstance::~SubMeshInstance() = default;

RenderMeshInstance::RenderMeshInstance() = default;
// Members are destroyed in reverse order of declaration: lods with their deformers first, then the
// palette, then the skeleton, so no deformer outlives the palette it points at.
RenderMeshInstance::~RenderMeshInstance() = default;

PoolPtr<RenderMeshInstance> RenderMeshInstance::Create(MeshHandle mesh) {
  return CreateWithOverrides(mesh, nullptr);
}

PoolPtr<RenderMeshInstance> RenderMeshInstance::CreateWithOverrides(MeshHandle mesh, MeshHandle overrideSet) {
  PoolPtr<RenderMeshInstance> instance = MakePooled<RenderMeshInstance>(Pools::graphic);
  if (!mesh) return instance;

  instance->mesh = mesh;
  instance->boundingSphere = {mesh->sphereCenter, mesh->sphereRadius};
  instance->depthPoint = mesh->boxCenter;
  instance->boxHalfExtents = mesh->boxHalfExtents;
  instance->lods.Reserve(mesh->lods.size());
  for (size_t level = 0; level < mesh->lods.size(); ++level) {
    instance->lods.PushBack(CreateLod(mesh->lods[level], level, overrideSet));
  }
  return instance;
}

PoolPtr<RenderMeshInstance> RenderMeshInstance::CreateDynamic(DynamicGeometry& geometry,
                                                              MaterialHandle material) {
  PoolPtr<RenderMeshInstance> instance = MakePooled<RenderMeshInstance>(Pools::graphic);
  instance->AddDynamicSubMesh(geometry, material);
  return instance;
}

SubMeshInstance& RenderMeshInstance::AddDynamicSubMesh(DynamicGeometry& geometry, MaterialHandle material) {
  if (lods.Empty()) lods.EmplaceBack(Pools::graphic);
  SubMeshInstance& subMesh = lods.Front().EmplaceBack(GeometryData::CreateQuadList(geometry));
  subMesh.materials.Add(material);
  return subMesh;
}

void RenderMeshInstance::AttachSkinning(SkeletonHandle skeletonResource) {
  // The deformers of an earlier skeleton point at the palette that is about to go.
  ForEachSubMesh(*this, [](SubMeshInstance& subMesh) { subMesh.deformer.reset(); });
  palette.reset();
  skeleton = MakePooled<Skeleton>(Pools::animation, skeletonResource.Get());
  // Without bones the palette stays null and the sub-meshes are drawn undeformed, but the skeleton
  // is kept.
  if (skeleton->boneCount == 0) return;

  palette = MakePooled<SkinningPalette>(Pools::graphic, *skeleton);
  ForEachSubMesh(*this, [this](SubMeshInstance& subMesh) {
    const MeshGeometry* source = subMesh.geometry->source;
    // Geometry that has no source, or whose source is not skinned, keeps a null deformer, so
    // DrawnGeometry returns the geometry itself.
    if (!source || !source->skinned) return;
    subMesh.deformer = MakePooled<TDeformerSkinning>(Pools::graphic, *subMesh.geometry, *palette);
  });
}

void RenderMeshInstance::SetColorScale(const Color& scale) {
  ForEachSubMesh(*this, [&](SubMeshInstance& subMesh) { subMesh.colorScale = scale; });
}

void RenderMeshInstance::SetColorBias(const Color& bias) {
  ForEachSubMesh(*this, [&](SubMeshInstance& subMesh) { subMesh.colorBias = bias; });
}

}  // namespace Tresk
