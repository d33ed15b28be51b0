#pragma once

#include <span>

#include "engine/core/containers/array.h"
#include "engine/core/math/transform.h"

class CCommonGameObject;
class CEnemyWaypoint;

struct TrailMarker {
  CCommonGameObject* footprint = nullptr;
  /// Pointing forward along the route.
  Tresk::Transform placement;
  float routeDistance = 0;
  float alpha = 0;
};

/// The footprints along a guard's route, of which only those near the guard show. It owns them.
class RouteTrail {
 public:
  RouteTrail();
  ~RouteTrail() { Destroy(); }
  RouteTrail(const RouteTrail&) = delete;
  RouteTrail& operator=(const RouteTrail&) = delete;

  /// Lays the footprints of the whole route through `start`, and gives its waypoints their route distances.
  void Build(CEnemyWaypoint& start, bool hidden);
  /// When the guard has turned back, the footprints fade out, turn about and fade in again.
  void Update(float routePosition, bool backward, bool hidden, float dt);

  std::span<const TrailMarker> Markers() const { return markers_; }

 private:
  void Destroy();
  void LaySegment(const CEnemyWaypoint& from, const CEnemyWaypoint& to);
  void Reorient();
  bool AnyMarkerInView() const;
  bool IsNear(const TrailMarker& marker, float routePosition) const;
  void UpdateMarkers(float routePosition, float dt, bool repaintAll);

  Tresk::Array<TrailMarker> markers_;
  float routeLength_ = 0;
  float alpha_ = 0;
  bool cyclic_ = false;
  bool shownBackward_ = false;
  bool leftFootNext_ = true;
  /// The markers have not been given an alpha yet.
  bool dirty_ = true;
};
