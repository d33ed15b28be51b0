#pragma once

#include <span>

#include "engine/core/containers/array.h"
#include "engine/core/math/transform.h"
#include "game/actors/enemies/enemy_format.h"
#include "game/world/elements/section_element.h"

class CCommonGameObject;

/// The base of a guard, and of the points that it walks to and looks at.
class CEnemyElement : public CSectionElement {
 public:
  void MoveBy(int dx, int dz, bool wholeLevel) override;
  bool IsAtCell(GridCell cell) const override { return cell == cell_; }

  /// Turns the stored ids into elements once all are loaded; a wrong id gives null. In the editor the ids are
  /// first brought into line with where things are.
  virtual void ResolveLinks();
  virtual void PlaceVisuals() = 0;

  GridCell Cell() const { return cell_; }
  /// Where the level puts it. A guard walks away from there: see CEnemySpawn::Position.
  Tresk::Vector3 WorldPosition() const { return CellCentre(cell_); }
  int DangerZoneId() const { return dangerZoneId_; }

 protected:
  using CSectionElement::CSectionElement;

  bool LoadCommon(CTaggedStream& stream);
  void SaveCommon(CTaggedStream& stream) const;

  static bool IsEditing();
  /// Null unless the section has an element with that id and of that type.
  static CSectionElement* FindLinked(int id, SectionElementType type);
  static int IdOf(const CSectionElement* element) { return element ? element->Id() : EnemyFormat::kNoId; }

 private:
  GridCell cell_;
  int dangerZoneId_ = EnemyFormat::kNoId;
};

/// A point of a guard's route. Only the editor shows it.
class CEnemyPoint : public CEnemyElement {
 public:
  struct MarkerStyle {
    int asset = 0;
    Tresk::Color color;
    float yaw = 0;
    Tresk::Vector3 scale;
  };

  ~CEnemyPoint() override;

  void ApplyViewMode(ViewMode mode) override;
  void SetSelected(bool selected) override;
  std::optional<float> RayTest(const Tresk::Vector3& origin, const Tresk::Vector3& direction) override;
  void CreateVisuals() override;
  void ReleaseVisuals() final;
  void PlaceVisuals() override;

 protected:
  CEnemyPoint(SectionElementType type, int id, const MarkerStyle& style)
      : CEnemyElement(type, id), style_(style) {}

 private:
  const MarkerStyle& style_;
  CCommonGameObject* marker_ = nullptr;
};

/// What a guard faces during a stop.
class CEnemyLookAt final : public CEnemyPoint {
 public:
  explicit CEnemyLookAt(int id);

  bool Load(CTaggedStream& stream) override;
  void Save(CTaggedStream& stream) const override;
  std::string_view GetTypeName() const override { return "LookAt"; }
};

struct WaypointStop {
  int lookAtId = EnemyFormat::kNoId;
  /// A look-at or a waypoint. With none the guard keeps its facing.
  const CEnemyElement* lookAt = nullptr;
  /// In seconds.
  float wait = 0;
};

/// A point of a patrol route, with the stops that a guard makes there.
class CEnemyWaypoint final : public CEnemyPoint {
 public:
  explicit CEnemyWaypoint(int id);

  bool Load(CTaggedStream& stream) override;
  void Save(CTaggedStream& stream) const override;
  std::string_view GetTypeName() const override { return "Waypoint"; }
  void ResolveLinks() override;

  /// Null at the ends of a route.
  CEnemyWaypoint* Next() const { return next_; }
  CEnemyWaypoint* Previous() const { return previous_; }
  CEnemyWaypoint* Neighbour(bool forward) const { return forward ? next_ : previous_; }
  std::span<const WaypointStop> Stops() const { return stops_; }
  bool HasStops() const { return !stops_.Empty(); }
  /// The way in which a guard turns about here.
  bool UTurnsRight() const { return uTurnsRight_; }

  /// From the route's first waypoint; negative until the first trail through here has measured it.
  float routeDistance = -1;

 private:
  bool LoadStops(CTaggedStream& stream, uint32_t count);
  void ForgetBrokenLinks();

  Tresk::Array<WaypointStop> stops_;
  int nextId_ = EnemyFormat::kNoId;
  int previousId_ = EnemyFormat::kNoId;
  CEnemyWaypoint* next_ = nullptr;
  CEnemyWaypoint* previous_ = nullptr;
  bool uTurnsRight_ = true;
};
