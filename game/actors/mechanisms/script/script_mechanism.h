#pragma once

#include "game/actors/mechanisms/mechanism.h"

/// A mechanism that the player never sees. In the editor and in test mode it shows coloured markers.
class CScriptMechanism : public CMechanism {
 public:
  /// A cube on a pole.
  void CreateVisuals() override;

 protected:
  /// Keeps a marker clear of the ground.
  static constexpr float kMarkerLift = 0.01f;

  using CMechanism::CMechanism;

  bool NeedsMarkers() const;
  void CreateMarker(int slot, float height, const Tresk::Vector3& scale);
  void SetMarkerColour(const Tresk::Color& colour);
  /// For the kinds that show their selection by a box and not by a highlight.
  void SelectMarkers(bool selected);
};
