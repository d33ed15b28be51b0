#pragma once

#include <cstdint>

#include "engine/core/math/vector.h"

class CEnemyWaypoint;
struct WaypointStop;

/// How far a guard has come on its route: it is on the segment from `current` to `next`.
struct EnemyRoute {
  /// Starts the segment that leaves `waypoint` in the present direction, at the waypoint's first stop.
  void SetCurrentWaypoint(const CEnemyWaypoint& waypoint);
  /// Heads for the current waypoint's other neighbour.
  void Reverse();

  /// Null once the current waypoint's stops are done.
  const WaypointStop* CurrentStop() const;
  /// On the straight segment. This and the next two need a current waypoint.
  Tresk::Vector3 PlaceOnRoute() const;
  /// Like PlaceOnRoute, but cuts the corner of each waypoint that has no stops and is not `halt`.
  Tresk::Vector3 PlaceWithRoundedCorners(const CEnemyWaypoint* halt) const;
  /// Measured like CEnemyWaypoint::routeDistance.
  float RoutePosition() const;

  const CEnemyWaypoint* current = nullptr;
  const CEnemyWaypoint* next = nullptr;
  /// Along the waypoints' next links.
  bool forward = true;
  uint32_t stopIndex = 0;
  /// Seconds spent at the current stop.
  float stopTimer = 0;
  float travelled = 0;
  float segmentLength = 0;
};
