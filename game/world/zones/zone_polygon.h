#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/core/containers/array.h"
#include "game/world/elements/section_element.h"

class CCommonGameObject;

struct ZonePoint {
  GridCell cell;
  /// The centre of the cell.
  Tresk::Vector3 world;
  /// Points outwards from the edge that ends here; zero unless the polygon computes normals.
  Tresk::Vector3 normal;
  /// An editor's, by the first of which the point is picked. The polygon despawns them.
  std::array<CCommonGameObject*, 2> markers = {};
};

/// A closed border in the ground plane, through centres of cells of the level grid.
class CZonePolygon {
 public:
  static constexpr int kNoSelection = -1;

  explicit CZonePolygon(Tresk::ContainerAllocator& pool = LevelPool()) : points_(pool) {}
  ~CZonePolygon() { Clear(); }
  CZonePolygon(const CZonePolygon&) = delete;
  CZonePolygon& operator=(const CZonePolygon&) = delete;

  /// Inserts the stream's points. Those read before a failure stay.
  bool Load(CTaggedStream& stream);
  void Save(CTaggedStream& stream) const;
  /// After the selected point, and selects it. Does nothing when the cell has a point, or when there are
  /// points but none is selected. Bounds and normals are out of date until a call with `recompute`.
  void InsertPoint(GridCell cell, bool recompute = true);
  /// With `snap`, every point then goes to the middle of its ground cell.
  void MoveBy(int dx, int dz, bool snap);
  void Clear();

  /// Ignores the height. Of the border, the edges of greatest z and of greatest x are inside.
  bool Contains(const Tresk::Vector3& position) const;
  /// Writes the point of the border that stands for a position outside, moving smoothly round inward corners.
  /// Needs normals. False when there is none: `point` is then written only by a polygon of under two points.
  bool ClosestBorderPoint(const Tresk::Vector3& position, Tresk::Vector3& point) const;
  /// Selects the point whose marker the ray hits first, or none, and gives its distance.
  std::optional<float> RayTestPoints(const Tresk::Vector3& origin, const Tresk::Vector3& direction);

  std::span<const ZonePoint> Points() const { return points_; }
  std::array<CCommonGameObject*, 2>& MarkersOf(size_t point) { return points_[point].markers; }
  const Tresk::Vector3& BoundsMin() const { return boundsMin_; }
  const Tresk::Vector3& BoundsMax() const { return boundsMax_; }

  int selected = kNoSelection;
  /// Set it before the points are inserted.
  bool computeNormals = false;

 private:
  void Recompute();
  Tresk::Vector3 OutwardNormal(size_t edge) const;
  /// Edge i runs to point i from the one before it.
  const Tresk::Vector3& EdgeStart(size_t edge) const;
  bool FacesEdge(const Tresk::Vector3& position, size_t edge) const;
  Tresk::Vector3 FootOnEdge(const Tresk::Vector3& position, size_t edge) const;
  Tresk::Vector3 BlendFeetAround(const Tresk::Vector3& position, size_t edge) const;

  Tresk::Array<ZonePoint> points_;
  Tresk::Vector3 boundsMin_;
  Tresk::Vector3 boundsMax_;
};
