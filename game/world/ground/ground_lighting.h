#pragma once

#include <cstdint>

#include "engine/core/math/color.h"
#include "game/world/ground/ground_grid.h"

class CVoxel;
namespace Tresk {
struct GameRandom;
}

// The light that is baked into the ground. Its grids have an item for each corner of the cells.

struct GroundColour {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const GroundColour&) const = default;
};
inline constexpr GroundColour kGroundWhite{255, 255, 255, 255};

/// What lights the whole ground alike.
struct GroundDaylight {
  Tresk::Color ambientColour = Tresk::Color::Black;
  /// The way in which the light travels.
  Tresk::Vector3 sunDirection;
  Tresk::Color sunColour = Tresk::Color::Black;

  bool operator==(const GroundDaylight&) const = default;
};

void FillWithDaylight(GroundGrid<GroundColour>& light, const GroundDaylight& daylight);
void AddPointLight(GroundGrid<GroundColour>& light, const Tresk::Vector3& position,
                   const Tresk::Color& colour, float radius);
/// Darkens the ground by up to a half around what is solid in the level grid.
void ComputeShade(GroundGrid<GroundColour>& shade, const CVoxel& grid, Tresk::GameRandom& random);
GroundColour CombineColours(GroundColour light, GroundColour shade);
