#pragma once

#include "game/actors/mechanisms/clip_mechanism.h"

/// Scenery that opens and closes with On. It has no output.
class CMechanismAnimated final : public COpeningMechanism {
 public:
  static constexpr MechanismKind kKind = MechanismKind::Animated;

  explicit CMechanismAnimated(int id) : COpeningMechanism(id, kKind) {}

  /// A model without a closing clip snaps shut.
  void Update() override;
};
