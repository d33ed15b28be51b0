/*
 * Keeps a closed polygon of grid points and tells where a position lies in relation to it. Edits
 * change points_ first, then Recompute renews the bounds and, if asked for, the normals. That
 * order matters, because a normal's direction is found with Contains, which reads the bounds.
 * ClosestBorderPoint rests on those normals: it looks only at edges that face the position.
 * Picking and insertion share `selected`, so a picked point is where the next one is added.
 */
#include "game/world/zones/zone_polygon.h"

#include <algorithm>
#include <vector>

#include "game/framework/data/tagged_stream.h"
#include "game/framework/view/projection.h"
#include "game/framework/view/spawn.h"
#include "game/world/visuals/common_game_object.h"
#include "game/world/zones/zone_format.h"

using namespace ZoneFormat;
using Tresk::Vector3;

namespace {

/// How far along the segment the point nearest to `position` lies, from 0 to 1.
float ShareAlong(const Vector3& position, const Vector3& from, const Vector3& to) {
  const float lengthSquared = DistanceSquared(from, to);
  // Equal ends would divide by zero; the share 0 then makes `from` the nearest point.
  return lengthSquared == 0 ? 0 : Tresk::Saturate(Dot(position - from, to - from) / lengthSquared);
}

Vector3 NearestOnSegment(const Vector3& position, const Vector3& from, const Vector3& to) {
  return Lerp(from, to, ShareAlong(position, from, to));
}

std::optional<float> RayTestMarker(CCommonGameObject* marker, const Vector3& origin,
                                   const Vector3& direction) {
  constexpr Vector3 kSmallestTarget{0.5f, 0, 0.5f};
  Tresk::Aabb box;
  if (!marker || !marker->GetBoundingBox(box)) return std::nullopt;
  // Widens a small marker to at least one unit across in x and z, so that a ray can hit it; its
  // height stays.
  box.halfExtents = Max(box.halfExtents, kSmallestTarget);
  return RayIntersectAabb(box, origin, direction);
}

}  // namespace

bool CZonePolygon::Load(CTaggedStream& stream) {
  uint32_t count = 0;
  const auto readPoints = [&] {
    // A count beyond the points present ends at the first block that cannot be read. InsertPoint
    // moves the selection along with it, so an empty polygon without a selection receives the
    // points in the stream's order.
    for (; count > 0; --count) {
      GridCell cell;
      if (!stream.ReadBlock(kPointTag, [&] { cell = {stream.ReadI32(), stream.ReadI32()}; })) return false;
      InsertPoint(cell, false);
    }
    return true;
  };
  const bool ok = stream.ReadBlock(kPolygonTag, [&] {
    return stream.ReadBlock(kPointCountTag, [&] { count = stream.ReadU32(); }) &&
           stream.ReadBlock(kPointsTag, readPoints);
  });
  // Needed after a failure too, since the points already read stay. Doing it once here spares a
  // pass over the polygon for each point.
  Recompute();
  return ok;
}

void CZonePolygon::Save(CTaggedStream& stream) const {
  const auto writePoints = [&] {
    for (const ZonePoint& point : points_) {
      stream.WriteBlock(kPointTag, [&] {
        stream.WriteI32(point.cell.x);
        stream.WriteI32(point.cell.z);
      });
    }
  };
  stream.WriteBlock(kPolygonTag, [&] {
    stream.WriteBlock(kPointCountTag, [&] { stream.WriteU32(static_cast<uint32_t>(points_.Size())); });
    stream.WriteBlock(kPointsTag, writePoints);
  });
}

void CZonePolygon::InsertPoint(GridCell cell, bool recompute) {
  if (std::ranges::find(points_, cell, &ZonePoint::cell) != points_.end()) return;
  if (selected == kNoSelection && !points_.Empty()) return;
  // With point 1 of three selected, the new point gets index 2 and the old point 2 moves to 3. The
  // minimum keeps the index within the array: an empty polygon starts at 0.
  selected = std::min(selected + 1, static_cast<int>(points_.Size()));
  points_.Insert(static_cast<size_t>(selected), {cell, CellCentre(cell), {}});
  if (recompute) Recompute();
}

void CZonePolygon::MoveBy(int dx, int dz, bool snap) {
  for (ZonePoint& point : points_) {
    point.cell = point.cell + GridCell{dx, dz};
    if (snap) point.cell = SnapToGroundCellCentre(point.cell);
    point.world = CellCentre(point.cell);
  }
  Recompute();
}

void CZonePolygon::Clear() {
  for (const ZonePoint& point : points_) {
    for (CCommonGameObject* marker : point.markers) DespawnSceneObject(marker);
  }
  points_.Clear();
  selected = kNoSelection;
  Recompute();
}

void CZonePolygon::Recompute() {
  // Starting from a real point keeps the origin out: points at x 10 and 14 give 10 to 14, not 0 to
  // 14.
  boundsMin_ = boundsMax_ = points_.Empty() ? Vector3::Zero : points_.Front().world;
  for (const ZonePoint& point : points_) {
    boundsMin_ = Min(boundsMin_, point.world);
    boundsMax_ = Max(boundsMax_, point.world);
  }
  if (!computeNormals) return;
  for (size_t edge = 0; edge < points_.Size(); ++edge) points_[edge].normal = OutwardNormal(edge);
}

const Vector3& CZonePolygon::EdgeStart(size_t edge) const {
  return (edge == 0 ? points_.Back() : points_[edge - 1]).world;
}

Vector3 CZonePolygon::OutwardNormal(size_t edge) const {
  constexpr float kProbeDistance = 0.1f;
  const Vector3& start = EdgeStart(edge);
  const Vector3& end = points_[edge].world;
  const Vector3 normal = Normalized(Cross(Vector3::UnitY, start - end));
  // Probes just beside the middle of the edge, so the points may run round either way. For an edge
  // from (0, 0, 0) to (1, 0, 0) the first normal is (0, 0, 1); if the area lies towards greater z,
  // the probe is inside and the normal becomes (0, 0, -1).
  return Contains((start + end) * 0.5f + normal * kProbeDistance) ? -normal : normal;
}

bool CZonePolygon::Contains(const Vector3& position) const {
  const auto [x, y, z] = position;
  if (points_.Size() < 3 || x < boundsMin_.x || x > boundsMax_.x || z < boundsMin_.z || z > boundsMax_.z)
    return false;
  bool inside = false;
  for (size_t edge = 0; edge < points_.Size(); ++edge) {
    const Vector3& p = EdgeStart(edge);
    const Vector3& q = points_[edge].world;
    // Counts the edges crossed on the way towards smaller x; an odd number means inside. Edges
    // wholly at greater x are skipped, and so are those with both ends on one side of z. The
    // latter include edges of constant z, which would divide by zero below. In a square from 0 to
    // 4, the position (1, 2) crosses only the edge at x = 0, so it is inside.
    if ((x < q.x && x < p.x) || (z > q.z) == (z > p.z)) continue;
    if (x > q.x + (p.x - q.x) / (p.z - q.z) * (z - q.z)) inside = !inside;
  }
  return inside;
}

bool CZonePolygon::FacesEdge(const Vector3& position, size_t edge) const {
  return Dot(position - points_[edge].world, points_[edge].normal) >= 0;
}

Vector3 CZonePolygon::FootOnEdge(const Vector3& position, size_t edge) const {
  return NearestOnSegment(position, points_[edge].world, EdgeStart(edge));
}

bool CZonePolygon::ClosestBorderPoint(const Vector3& position, Vector3& point) const {
  if (points_.Size() < 2) {
    point = points_.Empty() ? position : points_.Front().world;
    return false;
  }
  std::optional<size_t> nearest;
  bool besideAnEdge = false;
  const auto distanceTo = [&](size_t edge) { return DistanceSquared(position, FootOnEdge(position, edge)); };
  for (size_t edge = 0; edge < points_.Size(); ++edge) {
    if (!FacesEdge(position, edge)) continue;
    const float share = ShareAlong(position, points_[edge].world, EdgeStart(edge));
    // A share strictly between 0 and 1 means the foot lies within the edge and not at a corner.
    besideAnEdge |= share > 0 && share < 1;
    if (!nearest || distanceTo(edge) < distanceTo(*nearest)) nearest = edge;
  }
  // No edge faces a position in the interior of a convex polygon, so there is no answer for it.
  if (!nearest) return false;
  // If no facing edge has its foot between its ends, the nearest foot is a corner and needs no
  // blending.
  point = besideAnEdge ? BlendFeetAround(position, *nearest) : FootOnEdge(position, *nearest);
  return true;
}

/// Reduces the feet on the run of edges that face the position, pair by pair, to one point.
Vector3 CZonePolygon::BlendFeetAround(const Vector3& position, size_t edge) const {
  const size_t count = points_.Size();
  // The run grows forwards from the given edge, then backwards, moving `edge` to its start. The
  // indices wrap round, and the limit on length stops the run after one full turn.
  size_t length = 1;
  while (length < count && FacesEdge(position, (edge + length) % count)) ++length;
  for (; length < count && FacesEdge(position, (edge + count - 1) % count); ++length)
    edge = (edge + count - 1) % count;

  std::vector<Vector3> feet;
  for (size_t i = 0; i < length; ++i) feet.push_back(FootOnEdge(position, (edge + i) % count));
  // Each pass replaces neighbouring feet by the point nearest to the position on the segment
  // between them, leaving one fewer: three feet become two, then one. Writing in place works
  // because feet[i + 1] is still the old value when feet[i] is replaced.
  for (; feet.size() > 1; feet.pop_back()) {
    for (size_t i = 0; i + 1 < feet.size(); ++i) feet[i] = NearestOnSegment(position, feet[i], feet[i + 1]);
  }
  return feet.front();
}

std::optional<float> CZonePolygon::RayTestPoints(const Vector3& origin, const Vector3& direction) {
  // A ray that hits nothing leaves no selection, and InsertPoint then refuses new points unless
  // the polygon is empty.
  selected = kNoSelection;
  std::optional<float> nearest;
  for (size_t i = 0; i < points_.Size(); ++i) {
    const std::optional<float> distance = RayTestMarker(points_[i].markers.front(), origin, direction);
    if (!distance || (nearest && *nearest <= *distance)) continue;
    nearest = distance;
    selected = static_cast<int>(i);
  }
  return nearest;
}
