/*
 * Loads, saves, links and shows the points of guards' routes, each kept as a grid cell from which
 * its world position follows. Load reads only ids from nested tagged blocks; ResolveLinks turns
 * them into pointers afterwards, when the elements that they name exist. Save writes the ids back,
 * so the editor brings them into line with the pointers. Markers are spawned only in the editor,
 * and the methods that place or change them do nothing to a marker that is absent.
 */
#include "game/actors/enemies/enemy_elements.h"

#include "engine/scene/scene_node.h"
#include "game/actors/characters/facing.h"
#include "game/framework/data/tagged_stream.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/resources/asset_table.h"
#include "game/framework/view/spawn.h"
#include "game/world/level/game_world.h"
#include "game/world/level/section.h"
#include "game/world/visuals/common_game_object.h"
#include "game/world/zones/zone.h"

using namespace EnemyFormat;
using Tresk::Vector3;

namespace {

constexpr Vector3 kMarkerLift{0, 0.01f, 0};
constexpr CEnemyPoint::MarkerStyle kLookAtStyle{Asset::kHelperBox, {0, 0.8f, 0.8f, 1}, 0, {0.2f, 0.2f, 0.2f}};
constexpr CEnemyPoint::MarkerStyle kWaypointStyle{
    Asset::kHelperCross, {0.8f, 0.4f, 0, 1}, 45 * Tresk::DegToRad, {0.6f, 0.15f, 0.6f}};

}  // namespace

void CEnemyElement::MoveBy(int dx, int dz, bool) {
  cell_ = cell_ + GridCell{dx, dz};
  PlaceVisuals();
}

void CEnemyElement::ResolveLinks() {
  // In play the id from the file stands; in the editor the element may have moved, so the zone is
  // found anew from its position.
  if (IsEditing()) dangerZoneId_ = IdOf(Game::World().Section().FindDangerZoneAt(WorldPosition()));
}

bool CEnemyElement::LoadCommon(CTaggedStream& stream) {
  const bool ok = stream.ReadBlock(kCommonTag, [&] {
    cell_.x = stream.ReadI32();
    cell_.z = stream.ReadI32();
    dangerZoneId_ = stream.ReadI32();
  });
  PlaceVisuals();
  return ok;
}

void CEnemyElement::SaveCommon(CTaggedStream& stream) const {
  stream.WriteBlock(kCommonTag, [&] {
    stream.WriteI32(cell_.x);
    stream.WriteI32(cell_.z);
    stream.WriteI32(dangerZoneId_);
  });
}

bool CEnemyElement::IsEditing() { return Game::Manager().LevelMode == PlayMode::Editor; }

CSectionElement* CEnemyElement::FindLinked(int id, SectionElementType type) {
  CSectionElement* element = Game::World().Section().FindElement(id);
  // The type check is what makes the callers' static_cast valid.
  return element && element->Type() == type ? element : nullptr;
}

CEnemyPoint::~CEnemyPoint() { ReleaseVisuals(); }

void CEnemyPoint::ApplyViewMode(ViewMode mode) {
  if (marker_) marker_->SetShown(IsShownForEditing(mode, LevelViewFlag::EnemyRoutes));
}

void CEnemyPoint::SetSelected(bool selected) {
  CEnemyElement::SetSelected(selected);
  if (!marker_) return;
  marker_->selected = selected;
  marker_->SetColorBias(SelectionHighlight());
}

std::optional<float> CEnemyPoint::RayTest(const Vector3& origin, const Vector3& direction) {
  return marker_ && marker_->IsShown() ? marker_->RayTest(origin, direction) : std::nullopt;
}

void CEnemyPoint::CreateVisuals() {
  if (marker_ || !IsEditing()) return;
  marker_ = SpawnGameObject(style_.asset);
  if (marker_) marker_->SetColorScale(style_.color);
  // Earlier calls to PlaceVisuals, such as the one in LoadCommon, did nothing while there was no
  // marker.
  PlaceVisuals();
}

void CEnemyPoint::ReleaseVisuals() {
  DespawnSceneObject(marker_);
  // Lets CreateVisuals spawn a marker again, and keeps the destructor from despawning the same one
  // twice.
  marker_ = nullptr;
}

void CEnemyPoint::PlaceVisuals() {
  if (!marker_) return;
  marker_->node->SetWorldTransform({WorldPosition() + kMarkerLift, YawRotation(style_.yaw), style_.scale});
}

CEnemyLookAt::CEnemyLookAt(int id) : CEnemyPoint(SectionElementType::EnemyLookAt, id, kLookAtStyle) {}

bool CEnemyLookAt::Load(CTaggedStream& stream) {
  return stream.ReadBlock(kLookAtTag, [&] { return LoadCommon(stream); });
}

void CEnemyLookAt::Save(CTaggedStream& stream) const {
  stream.WriteBlock(kLookAtTag, [&] { SaveCommon(stream); });
}

CEnemyWaypoint::CEnemyWaypoint(int id)
    : CEnemyPoint(SectionElementType::EnemyWaypoint, id, kWaypointStyle), stops_(LevelPool()) {}

bool CEnemyWaypoint::Load(CTaggedStream& stream) {
  uint32_t stopCount = 0;
  const auto readLinks = [&] {
    nextId_ = stream.ReadI32();
    previousId_ = stream.ReadI32();
    uTurnsRight_ = stream.ReadU8() != 0;
    stopCount = stream.ReadU32();
  };
  // The order matters: the links block supplies stopCount, which LoadStops needs, and a failed
  // block stops the ones after it from being read.
  return stream.ReadBlock(kWaypointTag, [&] {
    return LoadCommon(stream) && stream.ReadBlock(kLinksTag, readLinks) &&
           stream.ReadBlock(kStopsTag, [&] { return LoadStops(stream, stopCount); });
  });
}

bool CEnemyWaypoint::LoadStops(CTaggedStream& stream, uint32_t count) {
  for (uint32_t i = 0; i < count; ++i) {
    WaypointStop stop;
    const auto readStop = [&] {
      stop.lookAtId = stream.ReadI32();
      stop.wait = stream.ReadF32();
    };
    // Stops read before a failure stay in stops_.
    if (!stream.ReadBlock(kStopTag, readStop)) return false;
    stops_.PushBack(stop);
  }
  return true;
}

void CEnemyWaypoint::Save(CTaggedStream& stream) const {
  // Fields and blocks are written in the order in which Load reads them, with the stop count in
  // the links block ahead of the stops, so the two methods must change together.
  stream.WriteBlock(kWaypointTag, [&] {
    SaveCommon(stream);
    stream.WriteBlock(kLinksTag, [&] {
      stream.WriteI32(nextId_);
      stream.WriteI32(previousId_);
      stream.WriteU8(uTurnsRight_);
      stream.WriteU32(static_cast<uint32_t>(stops_.Size()));
    });
    stream.WriteBlock(kStopsTag, [&] {
      for (const WaypointStop& stop : stops_) {
        stream.WriteBlock(kStopTag, [&] {
          stream.WriteI32(stop.lookAtId);
          stream.WriteF32(stop.wait);
        });
      }
    });
  });
}

void CEnemyWaypoint::ResolveLinks() {
  CEnemyElement::ResolveLinks();
  const auto findWaypoint = [](int id) {
    return static_cast<CEnemyWaypoint*>(FindLinked(id, SectionElementType::EnemyWaypoint));
  };
  next_ = findWaypoint(nextId_);
  previous_ = findWaypoint(previousId_);
  for (WaypointStop& stop : stops_) {
    stop.lookAt = static_cast<CEnemyLookAt*>(FindLinked(stop.lookAtId, SectionElementType::EnemyLookAt));
    // Look-ats are tried first; an id that names a waypoint instead is found here, and any other
    // leaves null.
    if (!stop.lookAt) stop.lookAt = findWaypoint(stop.lookAtId);
  }
  // This comes after all the pointers are set, because the ids are rewritten from them: done
  // earlier, it would lose good links. An id that finds no fitting element becomes kNoId and is
  // saved as such.
  if (IsEditing()) ForgetBrokenLinks();
}

void CEnemyWaypoint::ForgetBrokenLinks() {
  nextId_ = IdOf(next_);
  previousId_ = IdOf(previous_);
  for (WaypointStop& stop : stops_) stop.lookAtId = IdOf(stop.lookAt);
}
