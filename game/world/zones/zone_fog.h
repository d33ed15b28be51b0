#pragma once

#include "engine/core/memory/pool_ptr.h"
#include "game/world/zones/zone.h"

class FogCurtain;

/// Hides its area under a dark curtain until the current hero walks in.
class CZoneFog final : public CZone {
 public:
  explicit CZoneFog(int id);
  ~CZoneFog() override;

  void ApplyViewMode(ViewMode mode) override;
  void StampStaticFootprint(CVoxel& grid) override;
  void CreateVisuals() override;
  void ReleaseVisuals() override;

  /// Lifts the fog when the hero is inside, and moves the curtain's strength towards `active`.
  void UpdateFade(float seconds);
  void SaveCheckpoint() { checkpointActive_ = active; }
  /// Without a fade. Does nothing before the first SaveCheckpoint.
  void RestoreCheckpoint();

  /// How strongly the curtain shows, from 0 to 1.
  float Alpha() const { return alpha_; }
  /// Null without visuals, in the editor, and for a polygon that cannot have one.
  const FogCurtain* Curtain() const { return curtain_.get(); }

  /// Whether the fog still covers its area.
  bool active = true;

 private:
  bool HoldsCurrentHero() const;
  void ApplyFade();

  float alpha_ = 1;
  std::optional<bool> checkpointActive_;
  Tresk::PoolPtr<FogCurtain> curtain_;
};
