/*
 * Turns a distance walked between two waypoints into a place in the world. SetCurrentWaypoint
 * opens a segment and clears the stop and distance counters; the placement functions then only
 * read `travelled`, which their caller advances. Corners are rounded by one curve split over two
 * segments, so its halves have to meet at the waypoint change.
 */
#include "game/actors/enemies/enemy_route.h"

#include <optional>

#include "game/actors/enemies/enemy_elements.h"

using Tresk::Vector3;

namespace {

/// A corner's curve starts this far before the waypoint and ends this far after it.
constexpr float kCornerReach = 0.5f;

float Separation(const CEnemyWaypoint* a, const CEnemyWaypoint* b) {
  return a && b ? Distance(a->WorldPosition(), b->WorldPosition()) : 0;
}

/// The point at `t`, from 0 to 1, of the curve that cuts the corner. Null when a leg is too short for one.
std::optional<Vector3> RoundCorner(const CEnemyWaypoint* before, const CEnemyWaypoint& corner,
                                   const CEnemyWaypoint* after, float t) {
  const float legIn = Separation(before, &corner);
  const float legOut = Separation(&corner, after);
  // A missing neighbour gives a length of 0, so this test also guards the dereferences below. A
  // leg of exactly 1 still passes: the curves at its two ends then meet in its middle.
  if (legIn < 2 * kCornerReach || legOut < 2 * kCornerReach) return std::nullopt;
  const Vector3 control = corner.WorldPosition();
  const Vector3 entry = Lerp(before->WorldPosition(), control, 1 - kCornerReach / legIn);
  const Vector3 exit = Lerp(control, after->WorldPosition(), kCornerReach / legOut);
  return entry * Tresk::Square(1 - t) + control * (2 * t * (1 - t)) + exit * Tresk::Square(t);
}

}  // namespace

void EnemyRoute::SetCurrentWaypoint(const CEnemyWaypoint& waypoint) {
  current = &waypoint;
  next = waypoint.Neighbour(forward);
  segmentLength = Separation(current, next);
  stopIndex = 0;
  stopTimer = 0;
  travelled = 0;
}

// Leaves `travelled` and the stop counters as they were; only the far end and the length change.
void EnemyRoute::Reverse() {
  forward = !forward;
  next = current->Neighbour(forward);
  segmentLength = Separation(current, next);
}

const WaypointStop* EnemyRoute::CurrentStop() const {
  return current && stopIndex < current->Stops().size() ? &current->Stops()[stopIndex] : nullptr;
}

Vector3 EnemyRoute::PlaceOnRoute() const {
  if (travelled <= 0 || !next || segmentLength <= 0) return current->WorldPosition();
  return Lerp(current->WorldPosition(), next->WorldPosition(), travelled / segmentLength);
}

Vector3 EnemyRoute::PlaceWithRoundedCorners(const CEnemyWaypoint* halt) const {
  const auto isPassed = [halt](const CEnemyWaypoint* at) { return at && at != halt && !at->HasStops(); };
  std::optional<Vector3> onCurve;
  if (travelled < kCornerReach && isPassed(current)) {
    const float progress = Tresk::Saturate(travelled / kCornerReach);
    // The second half of the curve: 0.25 past the waypoint gives progress 0.5 and t = 0.75.
    onCurve = RoundCorner(current->Neighbour(!forward), *current, next, 0.5f + 0.5f * progress);
  } else if (travelled > segmentLength - kCornerReach && isPassed(next)) {
    // The first half: on a segment of 4, having travelled 3.75 gives progress 0.5 and t = 0.25.
    const float progress = Tresk::Saturate(1 - (segmentLength - travelled) / kCornerReach);
    onCurve = RoundCorner(current, *next, next->Neighbour(forward), 0.5f * progress);
  }
  return onCurve.value_or(PlaceOnRoute());
}

float EnemyRoute::RoutePosition() const {
  // Walking back from a waypoint at 10, after 3 travelled, gives 7.
  return current->routeDistance + (forward ? travelled : -travelled);
}
