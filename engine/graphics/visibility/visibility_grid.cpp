/*
 * Hashes zones into cubic cells by their bounding boxes and finds the ones that a sphere touches.
 * A query visits the cells under the sphere's own box, tests each zone listed there first against
 * its box and then against its planes, and finally drops zones that enclose a better match. The
 * map holds the addresses of the zones, so they must not move between adding and removing.
 */
#include "engine/graphics/visibility/visibility_grid.h"

#include "engine/graphics/visibility/containment.h"
#include "engine/resource/records/level_resource.h"

namespace Tresk {
namespace {

Aabb BoxOf(const VisibilityZone& zone) { return {zone.center, zone.halfExtents}; }

/// A zone's planes face outwards.
Plane Inward(const ZonePlane& plane) { return {-plane.normal, -plane.offset}; }

// The shape must be relative to the zone's center, as the planes are. Each plane is judged alone,
// so a shape past a corner of the zone but not wholly outside one plane is still Partial.
template <class Shape>
Containment ClassifyInZone(const VisibilityZone& zone, const Shape& shape) {
  Containment result = Containment::Inside;
  for (const ZonePlane& plane : zone.planes) {
    const Containment side = Classify(std::array{Inward(plane)}, shape);
    if (side == Containment::Outside) return side;
    if (side == Containment::Partial) result = side;
  }
  return result;
}

Containment BoxVisibilityTest(const VisibilityZone& zone, const Aabb& box) {
  if (zone.planes.empty()) return Containment::Partial;
  std::array<Vector3, 8> corners;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // The bits of i pick the signs: i = 5 gives (1, -1, 1).
    const Vector3 signs{i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f};
    corners[i] = box.center + box.halfExtents * signs - zone.center;
  }
  return ClassifyInZone(zone, corners);
}

Containment TestZone(const VisibilityZone& zone, const Sphere& sphere, const Aabb* box) {
  const Vector3 offset = sphere.center - zone.center;
  // With a half extent of 10, an offset of 14 and a radius of 3, the gap of 4 exceeds the radius.
  if (MaxComponent(Abs(offset) - zone.halfExtents) > sphere.radius) return Containment::Outside;
  const Containment result = ClassifyInZone(zone, Sphere{offset, sphere.radius});
  // Only an undecided sphere is worth the box test, which may still turn the answer into Outside.
  return result == Containment::Partial && box != nullptr ? BoxVisibilityTest(zone, *box) : result;
}

}  // namespace

VisibilityGrid::VisibilityGrid(uint32_t bucketRequest, float cellSize)
    : cells_(Pools::visibility, bucketRequest, DuplicateKeys::Allow), inverseCellSize_(1 / cellSize) {}

template <class Visitor>
void VisibilityGrid::ForEachCell(const Aabb& box, Visitor visit) const {
  const Vector3 low = box.MinCorner() * inverseCellSize_;
  const Vector3 high = box.MaxCorner() * inverseCellSize_;
  // The end is exclusive: with cells of 10, a box from 5 to 20 covers cells 0 and 1, not 2.
  const auto end = [](float edge) { return TruncateToInt(std::ceil(edge)); };
  for (int32_t x = FloorToInt(low.x); x < end(high.x); ++x) {
    for (int32_t y = FloorToInt(low.y); y < end(high.y); ++y) {
      for (int32_t z = FloorToInt(low.z); z < end(high.z); ++z) visit(VisibilityCell{x, y, z});
    }
  }
}

void VisibilityGrid::AddZoneSet(ZoneSet zones) {
  for (const VisibilityZone& zone : zones) {
    ForEachCell(BoxOf(zone), [&](const VisibilityCell& cell) { cells_.Insert(cell, &zone); });
  }
}

void VisibilityGrid::RemoveZoneSet(ZoneSet zones) {
  for (const VisibilityZone& zone : zones) {
    for (const CellHashMap::Entry& entry : cells_) {
      // Zones are matched by address, so the caller must pass the same array that was added, not a
      // copy.
      if (entry.value == &zone) cells_.RemoveEntry(entry);
    }
  }
}

void VisibilityGrid::FindZones(const Sphere& sphere, const Aabb* box, ZoneList& found) const {
  found.Clear();
  Array<const VisibilityZone*> excludedZones{Pools::visibility};
  ForEachCell({sphere.center, Vector3::One * sphere.radius}, [&](const VisibilityCell& cell) {
    for (auto* entry = cells_.FindEntry(cell); entry != nullptr; entry = cells_.NextDuplicate(*entry)) {
      const VisibilityZone* zone = entry->value;
      // A zone is listed in each cell that it overlaps, so a sphere spanning several cells can
      // meet it again.
      if (found.IndexOf(zone) != kNoIndex) continue;
      const Containment result = TestZone(*zone, sphere, box);
      if (result != Containment::Outside) found.Add(zone);
      if (result == Containment::Inside && zone->outerZone != nullptr)
        excludedZones.PushBack(zone->outerZone);
    }
  });
  // Exclusion waits until the walk is over, because an outer zone may turn up after the inner one.
  // Two inner zones may name the same outer zone, so it may already be gone.
  for (const VisibilityZone* zone : excludedZones) {
    if (const int slot = found.IndexOf(zone); slot != kNoIndex) found.RemoveAt(slot);
  }
}

}  // namespace Tresk
