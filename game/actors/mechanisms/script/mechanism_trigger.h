#pragma once

#include "game/actors/mechanisms/script/script_mechanism.h"
#include "game/world/zones/zone_polygon.h"

/// An area of the ground that, while it is On, is activated as long as a hero who counts is inside.
class CMechanismTrigger final : public CScriptMechanism {
 public:
  static constexpr MechanismKind kKind = MechanismKind::Trigger;

  explicit CMechanismTrigger(int id);

  void SetSelected(bool selected) override { SelectMarkers(selected); }
  /// In ground cells.
  void MoveBy(int dx, int dz, bool wholeLevel) override;
  std::optional<float> RayTest(const Tresk::Vector3& origin, const Tresk::Vector3& direction) override;
  void CreateVisuals() override;
  void ApplyState() override;
  void Update() override;
  bool Activate(bool value) override;
  MechanismForce GetForce() const override { return {static_cast<ForceMode>(heroFilter_), currentHeroOnly_}; }

 private:
  enum class ZoneState { Idle, Armed, Occupied };

  bool LoadExtra(CTaggedStream& stream) override;
  void SaveExtra(CTaggedStream& stream) const override;
  bool IsHeroInZone() const;
  bool CheckTimer() const;
  void SetZoneState(ZoneState next);

  ZoneState zoneState_ = ZoneState::Idle;
  /// The one hero who counts, from 1; any other value for all of them.
  uint8_t heroFilter_ = 0;
  bool currentHeroOnly_ = true;
  /// From 1 to 9: it works only in that many last seconds of the first timed switch among its inputs.
  uint8_t timerCondition_ = 0;
  CZonePolygon polygon_;
};
