/*
 * Gives zones their anchor, their polygon and an optional marker, which is the only part that is
 * drawn here. Load and Save handle the anchor and the polygon, while CreateVisuals makes the
 * marker only where HasMarkers allows it, so the other methods work without one. Camera and danger
 * zones differ in when their marker shows and how they move, and danger zones also stamp their
 * polygon into the voxel grid.
 */
#include "game/world/zones/zone.h"

#include <utility>

#include "engine/scene/scene_node.h"
#include "game/framework/data/tagged_stream.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/resources/asset_table.h"
#include "game/framework/view/spawn.h"
#include "game/world/level/editing.h"
#include "game/world/level/game_world.h"
#include "game/world/level/section.h"
#include "game/world/visuals/common_game_object.h"
#include "game/world/zones/zone_format.h"

using namespace ZoneFormat;

namespace {

constexpr Tresk::Color kCameraColour{0, 1, 0, 1};
constexpr Tresk::Color kDangerColour{0, 0, 1, 1};
constexpr Tresk::Vector3 kMarkerLift{0, 0.01f, 0};
constexpr Tresk::Vector3 kMarkerScale{0.2f, 2, 0.2f};

}  // namespace

CZone::~CZone() { DespawnSceneObject(marker_); }

bool CZone::Load(CTaggedStream& stream) {
  GridCell stored;
  const bool ok = stream.ReadBlock(kBlockTag, [&] {
    return stream.ReadBlock(kAnchorTag, [&] {
      // Braces guarantee that the two reads run from left to right, which matches the x and z
      // order in Save.
      stored = {stream.ReadI32(), stream.ReadI32()};
    }) && polygon.Load(stream);
  });
  if (!ok) return false;
  // The anchor is taken over only once both parts have been read, so a failed load leaves the old
  // anchor and the marker's place alone.
  anchor = stored;
  PlaceMarker();
  return true;
}

void CZone::Save(CTaggedStream& stream) const {
  stream.WriteBlock(kBlockTag, [&] {
    stream.WriteBlock(kAnchorTag, [&] {
      stream.WriteI32(anchor.x);
      stream.WriteI32(anchor.z);
    });
    polygon.Save(stream);
  });
}

void CZone::SetSelected(bool selected) {
  // Comes before the marker test, so that the base class hears of the selection even without a
  // marker.
  CSectionElement::SetSelected(selected);
  if (!marker_) return;
  marker_->SetColorBias(SelectionHighlight());
  marker_->selected = selected;
}

void CZone::MoveBy(int dx, int dz, bool /*wholeLevel*/) {
  anchor = anchor + GridCell{dx, dz};
  PlaceMarker();
}

std::optional<float> CZone::RayTest(const Tresk::Vector3& origin, const Tresk::Vector3& direction) {
  // A hidden marker makes the whole zone impossible to hit, its points included.
  if (!marker_ || !marker_->IsShown()) return std::nullopt;
  const std::optional<float> onPoint = polygon.RayTestPoints(origin, direction);
  // A hit on a point wins over the marker, even if the marker is nearer.
  return onPoint ? onPoint : marker_->RayTest(origin, direction);
}

void CZone::CreateVisuals() {
  if (marker_ || !HasMarkers()) return;
  marker_ = SpawnGameObject(Asset::kHelperBox);
  if (marker_) marker_->SetColorScale(colour_);
  PlaceMarker();
}

// Clearing marker_ lets CreateVisuals make a new one later.
void CZone::ReleaseVisuals() { DespawnSceneObject(std::exchange(marker_, nullptr)); }

void CZone::PlaceMarker() {
  if (marker_)
    marker_->node->SetLocalTransform({.position = CellCentre(anchor) + kMarkerLift, .scale = kMarkerScale});
}

void CZone::ShowMarker(bool shown) {
  if (marker_) marker_->SetShown(shown);
}

void CZone::StampArea(CVoxel& grid, VoxelCellFlags flag) const {
  if (!Game::Manager().PlayDisabled()) grid.StampPolygon(polygon, flag);
}

CZoneCamera::CZoneCamera(int id) : CZone(SectionElementType::ZoneCamera, id, kCameraColour) {
  polygon.computeNormals = true;
}

void CZoneCamera::ApplyViewMode(ViewMode mode) {
  // Of the camera zones, only the section's current one can show its marker. A change of that zone
  // shows at the next call.
  ShowMarker(IsShownForEditing(mode, LevelViewFlag::CameraZones) &&
             Game::World().Section().CameraZone() == this);
}

void CZoneCamera::MoveBy(int dx, int dz, bool wholeLevel) {
  // The arguments count ground cells, while the anchor counts finer ones, so both the anchor and
  // the polygon get the scaled distance.
  CZone::MoveBy(dx * kCellsPerGroundCell, dz * kCellsPerGroundCell, wholeLevel);
  polygon.MoveBy(dx * kCellsPerGroundCell, dz * kCellsPerGroundCell, true);
}

CZoneDanger::CZoneDanger(int id) : CZone(SectionElementType::ZoneDanger, id, kDangerColour) {}

void CZoneDanger::ApplyViewMode(ViewMode mode) {
  ShowMarker(IsShownForEditing(mode, LevelViewFlag::DangerZones));
}

// Only the polygon decides which cells are stamped; the anchor plays no part.
void CZoneDanger::StampStaticFootprint(CVoxel& grid) { StampArea(grid, CellFlag::DangerZone); }
