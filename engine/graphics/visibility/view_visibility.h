#pragma once

#include <optional>

#include "engine/core/containers/array.h"
#include "engine/core/math/matrix.h"
#include "engine/graphics/visibility/visibility_frustum.h"
#include "engine/graphics/visibility/visibility_grid.h"

namespace Tresk {

struct Camera;
struct VisibilityPortal;

/// What one view can see this frame: the camera's frustum and, while the grid is enabled, the frustums
/// through its zones' portals and their occluders. The grid must outlive every call but Clear.
class ViewVisibility {
 public:
  explicit ViewVisibility(const VisibilityGrid& grid) : grid_(&grid) {}

  /// Until the next Compute, nothing is visible.
  void Clear();
  void Compute(const Matrix34& cameraToWorld, const Camera& camera);

  /// `sphere` and `box` are in world space. The box and the cache serve the zone test only.
  bool IsSphereVisible(const Sphere& sphere, const Aabb* box = nullptr, ZoneQueryCache* cache = nullptr);

 private:
  void BuildPortalFrustums(const VisibilityFrustum& cameraFrustum);
  void TraversePortals(int frustum, const VisibilityZone* cameFrom, int depth);
  std::optional<VisibilityFrustum> ClipThroughPortal(const VisibilityPortal& portal, int frustum) const;
  int AddFrustum(VisibilityFrustum frustum, const VisibilityZone& zone);
  void CollectOccluders(VisibilityFrustum& frustum);

  std::span<const ViewOccluder> OccludersOf(const VisibilityFrustum& frustum) const;
  /// Whether an occluder of the frustum, or of one that it was narrowed from, hides the sphere or the points
  /// in it.
  bool IsOccluded(int frustum, const Sphere& sphere, std::span<const Vector3> points) const;
  bool IsSeenThrough(int frustum, const Sphere& sphere) const;
  const ZoneList& FindZones(const Sphere& sphere, const Aabb* box, ZoneQueryCache* cache);

  const VisibilityGrid* grid_ = nullptr;
  Vector3 eye_;
  Sphere nearSphere_;  ///< Around the eye and the camera's near quad, in world space.
  float near_ = 0;
  float far_ = 0;
  SightLines lines_;
  Array<VisibilityFrustum> frustums_{Pools::visibility, 20};  ///< The first is the camera's.
  Array<ViewOccluder> occluders_{Pools::visibility, 20};
  ZoneList zones_{Pools::visibility};
};

}  // namespace Tresk
