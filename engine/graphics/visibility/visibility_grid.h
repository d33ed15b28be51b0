#pragma once

#include <cstdint>
#include <span>

#include "engine/core/containers/hash_map.h"
#include "engine/core/containers/sparse_array.h"
#include "engine/core/math/shapes.h"
#include "engine/core/memory/module_pools.h"

namespace Tresk {

struct VisibilityZone;
using ZoneSet = std::span<const VisibilityZone>;
using ZoneList = SparseArray<const VisibilityZone*>;

/// The zones that an object lies in, found once and kept for as long as it lives.
struct ZoneQueryCache {
  bool queried = false;
  ZoneList zones{Pools::visibility};
};

struct VisibilityCell {
  int32_t cellX = 0, cellY = 0, cellZ = 0;

  bool operator==(const VisibilityCell&) const = default;
};

constexpr uint32_t HashKey(const VisibilityCell& cell) {
  return static_cast<uint32_t>(cell.cellX) * 73856093u ^ static_cast<uint32_t>(cell.cellY) * 19349663u ^
         static_cast<uint32_t>(cell.cellZ) * 83492791u;
}

/// One entry for each zone in each cell that its box overlaps.
using CellHashMap = HashMap<VisibilityCell, const VisibilityZone*>;

/// A scene's zones, hashed by position. The zones belong to their level resource and must outlive their stay.
class VisibilityGrid {
 public:
  VisibilityGrid(uint32_t bucketRequest, float cellSize);

  void AddZoneSet(ZoneSet zones);
  void RemoveZoneSet(ZoneSet zones);

  /// Replaces `found` with the zones that the sphere touches, less those that enclose a zone that holds it
  /// whole. A `box` around the same object sharpens the answer.
  void FindZones(const Sphere& sphere, const Aabb* box, ZoneList& found) const;

  /// Views see only through zones and portals; when off, they test the camera's frustum alone.
  bool enabled = true;

 private:
  template <class Visitor>
  void ForEachCell(const Aabb& box, Visitor visit) const;

  CellHashMap cells_;
  float inverseCellSize_ = 1;
};

}  // namespace Tresk
