/*
 * Decides which spheres a camera can see, working in coordinates relative to the eye. With the
 * zone grid enabled, Compute starts from the zones around the near plane and follows their
 * portals, adding a frustum for each opening and collecting the occluders of its zone; otherwise
 * it keeps the camera's frustum alone. IsSphereVisible then tests depth, the camera's frustum and
 * the frustums of the sphere's zones. Compute has to run first, as without frustums nothing is
 * visible.
 */
#include "engine/graphics/visibility/view_visibility.h"

#include <algorithm>
#include <limits>

#include "engine/resource/records/level_resource.h"
#include "engine/scene/camera.h"

namespace Tresk {
namespace {

// Portals that lead round in a circle must not be followed for ever, nor outgrow a chunk of the pool.
constexpr int kMaxPortalDepth = 16;
constexpr std::size_t kMaxFrustums = 40;
constexpr std::size_t kMaxOccluders = 80;

// The corners are rotated but not translated, which makes them relative to the eye. A near
// distance of 1, a 90 degree field of view and an aspect of 2 give half sizes of 1 high and 2
// wide.
VisibilityQuad NearQuad(const Matrix34& cameraToWorld, const Camera& camera) {
  const float halfHeight = camera.nearDist * TanF(camera.fovY / 2);
  const float halfWidth = halfHeight * camera.aspect;
  const auto [left, right, top, bottom] =
      camera.orthographic ? std::array{camera.left, camera.right, camera.top, camera.bottom}
                          : std::array{-halfWidth, halfWidth, halfHeight, -halfHeight};
  const auto corner = [&](float x, float y) {
    return TransformDirection(cameraToWorld, {x, y, -camera.nearDist});
  };
  return {corner(left, top), corner(right, top), corner(right, bottom), corner(left, bottom)};
}

VisibilityQuad Moved(VisibilityQuad quad, const Vector3& offset) {
  for (Vector3& corner : quad) corner += offset;
  return quad;
}

Sphere SphereAround(std::span<const Vector3> points) {
  Sphere sphere{Centroid(points)};
  for (const Vector3& point : points) sphere.radius = std::max(sphere.radius, Distance(point, sphere.center));
  return sphere;
}

Containment TestBoundedQuad(const VisibilityFrustum& frustum, const Sphere& bounds,
                            const VisibilityQuad& quad) {
  const Containment rough = frustum.TestSphere(bounds);
  return rough == Containment::Partial ? frustum.TestQuad(quad) : rough;
}

}  // namespace

void ViewVisibility::Clear() {
  frustums_.Clear();
  occluders_.Clear();
}

void ViewVisibility::Compute(const Matrix34& cameraToWorld, const Camera& camera) {
  Clear();
  eye_ = cameraToWorld.Translation();
  near_ = camera.nearDist;
  // A far distance of 0 means no limit; infinity lets the later comparisons work without a special
  // case.
  far_ = camera.farDist != 0 ? camera.farDist : std::numeric_limits<float>::infinity();
  lines_ = {camera.orthographic, -cameraToWorld.Column(2)};

  const VisibilityQuad nearQuad = NearQuad(cameraToWorld, camera);
  const Vector3 middle = camera.orthographic ? Vector3::Zero : Centroid(nearQuad) * 0.5f;
  // For a perspective camera the centre lies halfway to the near plane and the radius reaches a
  // corner, so the sphere covers both the eye and the near quad. The portal walk starts from the
  // zones found for it.
  nearSphere_ = {eye_ + middle, Distance(nearQuad[0], middle)};

  const VisibilityFrustum cameraFrustum(lines_, nearQuad, Normalized(lines_.viewDirection));
  if (grid_->enabled) {
    BuildPortalFrustums(cameraFrustum);
  } else {
    frustums_.PushBack(cameraFrustum);
  }
}

bool ViewVisibility::IsSphereVisible(const Sphere& sphere, const Aabb* box, ZoneQueryCache* cache) {
  if (frustums_.Empty()) return false;
  const Sphere seen{sphere.center - eye_, sphere.radius};
  const float depth = Dot(lines_.viewDirection, seen.center);
  // In perspective the near limit is the eye itself: with far_ at 100, a sphere of radius 2 passes
  // at depths from -2 to 102.
  if (depth < (lines_.orthographic ? near_ : 0) - seen.radius || depth > far_ + seen.radius) return false;
  if (frustums_.Front().TestSphere(seen) == Containment::Outside) return false;
  if (!grid_->enabled) return true;

  for (const VisibilityZone* zone : FindZones(sphere, box, cache)) {
    for (int frustum = 0; frustum < static_cast<int>(frustums_.Size()); ++frustum) {
      if (frustums_[frustum].zone == zone && IsSeenThrough(frustum, seen)) return true;
    }
  }
  return false;
}

// A filled cache is returned without comparing it to the sphere, so it must be reset when the
// object moves. Without a cache the result sits in a shared list that the next such call
// overwrites.
const ZoneList& ViewVisibility::FindZones(const Sphere& sphere, const Aabb* box, ZoneQueryCache* cache) {
  ZoneList& zones = cache != nullptr ? cache->zones : zones_;
  if (cache == nullptr || !std::exchange(cache->queried, true)) grid_->FindZones(sphere, box, zones);
  return zones;
}

// Parents are tested too, because a frustum made from a whole portal can reach outside the one it
// was seen through.
bool ViewVisibility::IsSeenThrough(int frustum, const Sphere& sphere) const {
  for (int i = frustum; i != VisibilityFrustum::kNoParent; i = frustums_[i].parent) {
    if (frustums_[i].TestSphere(sphere) == Containment::Outside) return false;
  }
  return !IsOccluded(frustum, sphere, {});
}

void ViewVisibility::BuildPortalFrustums(const VisibilityFrustum& cameraFrustum) {
  for (const VisibilityZone* zone : FindZones(nearSphere_, nullptr, nullptr)) {
    if (frustums_.Size() < kMaxFrustums) TraversePortals(AddFrustum(cameraFrustum, *zone), zone, 0);
  }
}

void ViewVisibility::TraversePortals(int frustum, const VisibilityZone* cameFrom, int depth) {
  const VisibilityZone* zone = frustums_[frustum].zone;
  for (const VisibilityPortal& portal : zone->portals) {
    if (depth == kMaxPortalDepth || frustums_.Size() == kMaxFrustums) return;
    // This refuses only the step straight back; longer circles end at the depth and frustum limits
    // above.
    if (portal.neighbour == cameFrom) continue;
    if (const auto beyond = ClipThroughPortal(portal, frustum)) {
      TraversePortals(AddFrustum(*beyond, *portal.neighbour), zone, depth + 1);
    }
  }
}

std::optional<VisibilityFrustum> ViewVisibility::ClipThroughPortal(const VisibilityPortal& portal,
                                                                   int frustum) const {
  const Vector3 offset = frustums_[frustum].zone->center - eye_;
  const VisibilityQuad quad = Moved(portal.corners, offset);
  const Sphere bounds{portal.sphereCenter + offset, portal.sphereRadius};
  // The eye is the origin here, so the sign of the second product tells its side of the portal:
  // the normal must point away from the eye.
  if (Dot(lines_.viewDirection, quad[0]) > far_ || Dot(portal.normal, quad[0]) <= 0) return std::nullopt;
  if (IsOccluded(frustum, bounds, quad)) return std::nullopt;

  const VisibilityFrustum* outermost = nullptr;
  Containment inOutermost = Containment::Outside;
  // Any frustum on the chain can reject the portal, but only the root's result survives the loop,
  // and clipping below is done against the root.
  for (int i = frustum; i != VisibilityFrustum::kNoParent; i = outermost->parent) {
    outermost = &frustums_[i];
    inOutermost = TestBoundedQuad(*outermost, bounds, quad);
    if (inOutermost == Containment::Outside) return std::nullopt;
  }
  if (inOutermost == Containment::Inside) return VisibilityFrustum(lines_, quad, portal.normal);

  const ClippedPolygon opening = outermost->ClipPolygon(quad);
  if (opening.count == 0) return std::nullopt;
  // Clipping can leave more corners than a frustum holds. The whole portal is used then, and the
  // parent link still applies the tighter limits when spheres are tested.
  const bool fits = opening.count <= VisibilityFrustum::kMaxCorners;
  if (fits && IsOccluded(frustum, SphereAround(opening.Corners()), opening.Corners())) return std::nullopt;
  VisibilityFrustum narrowed(lines_, fits ? opening.Corners() : quad, portal.normal);
  narrowed.parent = frustum;
  return narrowed;
}

int ViewVisibility::AddFrustum(VisibilityFrustum frustum, const VisibilityZone& zone) {
  frustum.zone = &zone;
  CollectOccluders(frustum);
  return static_cast<int>(frustums_.PushBack(frustum));
}

void ViewVisibility::CollectOccluders(VisibilityFrustum& frustum) {
  // The occluders of a frustum form one unbroken run, so collection must finish before another
  // frustum begins. With 5 already stored and 3 accepted, occluderFirst is 5 and occluderCount 3,
  // which is what OccludersOf reads.
  frustum.occluderFirst = static_cast<uint32_t>(occluders_.Size());
  const Vector3 offset = frustum.zone->center - eye_;
  for (const VisibilityOccluder& occluder : frustum.zone->occluders) {
    const VisibilityQuad quad = Moved(occluder.corners, offset);
    const Sphere bounds{occluder.sphereCenter + offset, occluder.sphereRadius};
    // For a unit normal this is the distance from the eye to the occluder's plane; one nearer than
    // the near sphere's radius is left out.
    const bool seenEdgeOn = AbsF(Dot(occluder.normal, quad[0])) < nearSphere_.radius;
    if (seenEdgeOn || Dot(lines_.viewDirection, quad[0]) > far_) continue;
    if (TestBoundedQuad(frustum, bounds, quad) == Containment::Outside) continue;
    if (occluders_.Size() == kMaxOccluders) return;
    occluders_.EmplaceBack(lines_, quad, occluder.normal);
    ++frustum.occluderCount;
  }
}

std::span<const ViewOccluder> ViewVisibility::OccludersOf(const VisibilityFrustum& frustum) const {
  return {occluders_.Data() + frustum.occluderFirst, frustum.occluderCount};
}

// One occluder has to hide the whole shape; two that each cover half do not count. The points
// settle a sphere that is partly in shadow, and without points such a sphere counts as not hidden
// by that occluder.
bool ViewVisibility::IsOccluded(int frustum, const Sphere& sphere, std::span<const Vector3> points) const {
  for (int i = frustum; i != VisibilityFrustum::kNoParent; i = frustums_[i].parent) {
    for (const ViewOccluder& occluder : OccludersOf(frustums_[i])) {
      const Containment inShadow = occluder.TestSphere(sphere);
      if (inShadow == Containment::Inside) return true;
      if (inShadow == Containment::Partial && !points.empty() && occluder.TestPoints(points)) return true;
    }
  }
  return false;
}

}  // namespace Tresk
