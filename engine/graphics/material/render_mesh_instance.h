#pragma once

#include "engine/core/containers/array.h"
#include "engine/core/math/color.h"
#include "engine/core/math/shapes.h"
#include "engine/core/memory/pool_ptr.h"
#include "engine/graphics/material/deformer.h"
#include "engine/graphics/material/render_material.h"
#include "engine/resource/resource_handle.h"

namespace Tresk {

class DynamicGeometry;
class Skeleton;

/// One part of a mesh instance: what is drawn, and with what.
struct SubMeshInstance {
  explicit SubMeshInstance(PoolPtr<GeometryData> ownGeometry);
  SubMeshInstance(SubMeshInstance&&) noexcept;
  ~SubMeshInstance();

  GeometryData& DrawnGeometry() const { return deformer ? deformer->GetGeometry() : *geometry; }

  PoolPtr<GeometryData> geometry;
  MaterialArray materials;
  PoolPtr<Deformer> deformer;
  Color colorBias;
  Color colorScale = Color::White;
  bool visible = true;
};

/// A mesh as one scene object or particle draws it, with materials, colours and a pose of its own. It borrows
/// the buffers of its mesh resource or dynamic geometry, and must not outlive them.
class RenderMeshInstance {
 public:
  using Lod = Array<SubMeshInstance>;

  /// A null mesh gives an instance without levels of detail.
  static PoolPtr<RenderMeshInstance> Create(MeshHandle mesh);
  /// Each sub-mesh takes its vertex layout and a second vertex stream from the sub-mesh in the same place of
  /// `overrideSet`, if there is one.
  static PoolPtr<RenderMeshInstance> CreateWithOverrides(MeshHandle mesh, MeshHandle overrideSet);
  /// One level of detail with one sub-mesh. The caller sets the bounds.
  static PoolPtr<RenderMeshInstance> CreateDynamic(DynamicGeometry& geometry, MaterialHandle material);

  RenderMeshInstance();
  ~RenderMeshInstance();

  /// Appends a sub-mesh to the first level of detail, which may move the others.
  SubMeshInstance& AddDynamicSubMesh(DynamicGeometry& geometry, MaterialHandle material);

  /// Makes the skeleton and, if it has bones, lets it deform every skinned sub-mesh.
  void AttachSkinning(SkeletonHandle skeletonResource);

  /// These write to every sub-mesh of every level of detail.
  void SetColorScale(const Color& scale);
  void SetColorBias(const Color& bias);

  MeshHandle mesh;  ///< Null for a dynamic instance.
  PoolPtr<Skeleton> skeleton;
  PoolPtr<SkinningPalette> palette;
  Array<Lod> lods{Pools::graphic};

  /// Bounds in object space. `depthPoint` is the centre of the box, by which draws are sorted.
  Sphere boundingSphere;
  Vector3 depthPoint;
  Vector3 boxHalfExtents;
};

}  // namespace Tresk
