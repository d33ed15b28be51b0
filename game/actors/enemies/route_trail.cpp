/*
 * Lays footprints along a guard's whole route once, then each update fades them by their distance
 * from him. Two alphas work together: one for the entire trail, which drops when the guard is
 * hidden, turns back or has no footprint in view, and one for each marker, which follows nearness.
 * The lower of the two is shown. Build must come before Update, since it measures the route and
 * marks the markers as needing a first alpha.
 */
#include "game/actors/enemies/route_trail.h"

#include <algorithm>

#include "engine/scene/scene_node.h"
#include "game/actors/characters/facing.h"
#include "game/actors/enemies/enemy_elements.h"
#include "game/actors/enemies/enemy_tuning.h"
#include "game/framework/resources/asset_table.h"
#include "game/framework/view/spawn.h"
#include "game/world/visuals/common_game_object.h"

using Tresk::Vector3;

namespace {

constexpr float kStride = 0.5f;
constexpr Vector3 kFootprintLift{0, 0.02f, 0};
constexpr float kFadeInRate = 2;
/// No level is as wide as this: a longer segment comes from a damaged file, and gets no footprints.
constexpr float kLongestSegment = 200;

/// The waypoints from `first` on, up to the end of the route or to one that has been met before.
Tresk::Array<CEnemyWaypoint*> FollowLinks(CEnemyWaypoint& first, bool forward) {
  // Remembering what was visited ends the walk on a looped route.
  Tresk::Array<CEnemyWaypoint*> visited;
  for (CEnemyWaypoint* at = &first; at && !visited.Contains(at); at = at->Neighbour(forward)) {
    visited.PushBack(at);
  }
  return visited;
}

CEnemyWaypoint& FirstOfRoute(CEnemyWaypoint& start) {
  CEnemyWaypoint& farthest = *FollowLinks(start, false).Back();
  // On a closed loop the backward walk ends just after `start`, whose own place is then as good as
  // any, so `start` is kept. On an open route the walk ends at the true beginning.
  return farthest.Previous() == &start ? start : farthest;
}

}  // namespace

RouteTrail::RouteTrail() : markers_(LevelPool()) {}

void RouteTrail::Build(CEnemyWaypoint& start, bool hidden) {
  Destroy();
  CEnemyWaypoint& first = FirstOfRoute(start);
  cyclic_ = first.Previous() != nullptr;
  leftFootNext_ = true;
  routeLength_ = 0;
  for (CEnemyWaypoint* waypoint : FollowLinks(first, true)) {
    // A negative distance means not yet measured; a waypoint that already has one keeps it.
    if (waypoint->routeDistance < 0) waypoint->routeDistance = routeLength_;
    if (waypoint->Next()) LaySegment(*waypoint, *waypoint->Next());
  }
  shownBackward_ = false;
  alpha_ = hidden ? 0 : 1;
  dirty_ = true;
  Reorient();
}

void RouteTrail::Destroy() {
  while (!markers_.Empty()) DespawnSceneObject(markers_.PopBack().footprint);
}

void RouteTrail::LaySegment(const CEnemyWaypoint& from, const CEnemyWaypoint& to) {
  const Vector3 span = to.WorldPosition() - from.WorldPosition();
  const float length = Length(span);
  // Added before the length check, so a segment without footprints still counts towards the
  // route's length.
  routeLength_ += length;
  if (length < kStride || length > kLongestSegment) return;

  const Vector3 direction = Normalized(span);
  const int strides = Tresk::FloorToInt((length - kStride) / kStride);
  // Centres the row. For a length of 2.2, strides is 3 and the margin (2.2 - 1.5) / 2 = 0.35, so
  // the prints lie at 0.35, 0.85, 1.35 and 1.85, the last again 0.35 from the end.
  const float margin = (length - kStride * static_cast<float>(strides)) / 2;
  for (int i = 0; i <= strides; ++i) {
    CCommonGameObject* footprint =
        SpawnGameObject(leftFootNext_ ? Asset::kFootprintLeft : Asset::kFootprintRight);
    // Flipped before the null check, so a failed spawn leaves a gap but keeps left and right in
    // turn.
    leftFootNext_ = !leftFootNext_;
    if (!footprint) continue;
    footprint->SetShown(false);
    const float offset = margin + kStride * static_cast<float>(i);
    const Vector3 position = from.WorldPosition() + direction * offset + kFootprintLift;
    markers_.PushBack({footprint, {position, LookRotation(direction)}, from.routeDistance + offset});
  }
}

void RouteTrail::Reorient() {
  for (const TrailMarker& marker : markers_) {
    Tresk::Transform placement = marker.placement;
    // Starts from the stored forward placement each time, so repeated calls do not add up half
    // turns.
    if (shownBackward_) placement.rotation = placement.rotation * YawRotation(Tresk::Pi);
    marker.footprint->node->SetWorldTransform(placement);
  }
}

bool RouteTrail::AnyMarkerInView() const {
  return std::ranges::any_of(markers_,
                             [](const TrailMarker& marker) { return marker.footprint->IsInView(); });
}

void RouteTrail::Update(float routePosition, bool backward, bool hidden, float dt) {
  const bool turning = backward != shownBackward_;
  const bool inView = AnyMarkerInView();
  const bool wanted = !turning && !hidden && inView;
  const float oldAlpha = alpha_;
  if (wanted) {
    alpha_ = std::min(alpha_ + kFadeInRate * dt, 1.0f);
  } else {
    // A turn that nobody can see needs no fade: alpha drops to zero and the prints flip in this
    // same update.
    alpha_ = turning && !inView ? 0 : std::max(alpha_ - TrailTuning().globalRate * dt, 0.0f);
  }
  if (turning && alpha_ == 0) {
    shownBackward_ = backward;
    Reorient();
  }

  const bool faded = alpha_ != oldAlpha;
  // While the trail is wanted this runs even at a steady alpha, because the guard's progress
  // changes which markers are near.
  if (dirty_ || wanted || faded) UpdateMarkers(routePosition, dt, faded);
  dirty_ = false;
}

bool RouteTrail::IsNear(const TrailMarker& marker, float routePosition) const {
  float ahead = marker.routeDistance - routePosition;
  // Takes the shorter way round a loop. With a length of 20, a marker at 1 and the guard at 19
  // give -18, which becomes 2 ahead.
  if (cyclic_ && Tresk::AbsF(ahead) > routeLength_ / 2) ahead += ahead > 0 ? -routeLength_ : routeLength_;
  if (shownBackward_) ahead = -ahead;
  return ahead > 0 ? ahead <= TrailTuning().appearFront : -ahead <= TrailTuning().appearBehind;
}

void RouteTrail::UpdateMarkers(float routePosition, float dt, bool repaintAll) {
  const EnemyTrailTuning& tuning = TrailTuning();
  for (TrailMarker& marker : markers_) {
    const float target = IsNear(marker, routePosition) ? 1 : 0;
    if (dirty_) {
      // The first pass sets the alpha outright, so the trail does not fade in marker by marker.
      marker.alpha = target;
    } else if (marker.alpha != target) {
      marker.alpha = Tresk::Saturate(marker.alpha + dt * (target > 0 ? tuning.onRate : -tuning.offRate));
    } else if (!repaintAll) {
      continue;
    }
    const float alpha = std::min(alpha_, marker.alpha);
    marker.footprint->SetColorScale({1, 1, 1, alpha});
    marker.footprint->SetShown(alpha > 0);
  }
}
