#pragma once

#include <optional>

#include "engine/core/math/vector.h"

/// The ray from the game's camera through a point of the screen.
struct PointerRay {
  /// Nothing when it does not come down to the ground.
  static std::optional<PointerRay> Through(const Tresk::Vector2& screen);

  Tresk::Vector3 origin;
  /// Of unit length.
  Tresk::Vector3 direction;
  Tresk::Vector3 ground;
};
