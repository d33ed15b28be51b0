#pragma once

#include "game/base/hero.h"
#include "game/world/elements/section_element.h"
#include "game/world/grid/cell_flags.h"
#include "game/world/zones/zone_polygon.h"

class CCommonGameObject;

/// An area of the level. Editing and testing show a marker at its anchor.
class CZone : public CSectionElement {
 public:
  ~CZone() override;

  bool Load(CTaggedStream& stream) override;
  void Save(CTaggedStream& stream) const override;
  void SetSelected(bool selected) override;
  /// Moves only the anchor.
  void MoveBy(int dx, int dz, bool wholeLevel) override;
  std::optional<float> RayTest(const Tresk::Vector3& origin, const Tresk::Vector3& direction) override;
  void CreateVisuals() override;
  void ReleaseVisuals() override;

  /// Call it after moving the anchor.
  void PlaceMarker();
  /// Null in normal play.
  CCommonGameObject* Marker() const { return marker_; }

  GridCell anchor;
  CZonePolygon polygon;

 protected:
  CZone(SectionElementType type, int id, const Tresk::Color& colour)
      : CSectionElement(type, id), colour_(colour) {}

  void ShowMarker(bool shown);
  /// Does nothing while play is disabled.
  void StampArea(CVoxel& grid, VoxelCellFlags flag) const;

 private:
  Tresk::Color colour_;
  CCommonGameObject* marker_ = nullptr;
};

/// Bounds the point that the game's camera looks at.
class CZoneCamera final : public CZone {
 public:
  explicit CZoneCamera(int id);

  void ApplyViewMode(ViewMode mode) override;
  /// By ground cells, with its points.
  void MoveBy(int dx, int dz, bool wholeLevel) override;
};

/// Where guards raise the alarm. Those inside share its alert.
class CZoneDanger final : public CZone {
 public:
  explicit CZoneDanger(int id);

  void ApplyViewMode(ViewMode mode) override;
  void StampStaticFootprint(CVoxel& grid) override;

  /// Seconds that the alert still lasts.
  float alertTimer = 0;
  int alertHero = Hero::kNone;
};
