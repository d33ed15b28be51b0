#pragma once

#include <optional>

#include "engine/core/math/vector.h"

class CVoxel;

/// What lies ahead of a hero who is steered with the stick.
struct StickProbe {
  /// Looks along `direction` for a place to stand. From a rotating platform, the ground beyond its deck
  /// comes first when it is within reach. Nothing when the hero stands on a platform and faces its edge, so
  /// that he stays.
  static std::optional<StickProbe> Cast(const CVoxel& grid, const Tresk::Vector3& hero,
                                        const Tresk::Vector3& direction);

  /// The first free or blocked point, or the last within reach.
  Tresk::Vector3 point;
  bool startsOnPlatform = false;
  /// The hero cannot stop in either of these.
  bool passesOpening = false;
  bool passesPlatform = false;
};
