/*
 * Bakes light into one byte colour for each corner of the ground's cells. FillWithDaylight
 * overwrites the whole light grid, so it has to run before AddPointLight, which adds to what is
 * there. ComputeShade fills a separate grid from the level grid, and CombineColours multiplies a
 * light with a shade into the final colour.
 */
#include "game/world/ground/ground_lighting.h"

#include <algorithm>

#include "engine/core/math/game_random.h"
#include "game/world/grid/voxel.h"

using Tresk::Vector3;

namespace {

constexpr float kFull = 255;
constexpr float kShortestDistance = 0.001f;

uint8_t LowByte(float value) { return static_cast<uint8_t>(Tresk::TruncateToInt(value)); }

// Sums stop at 255: 200 plus a component of 0.5 at strength 1 is 200 + 127, stored as 255. A
// negative gain counts as 0, so adding a light can't darken.
void AddLight(GroundColour& light, const Tresk::Color& colour, float strength) {
  const auto add = [strength](uint8_t had, float component) {
    const int more = std::clamp(Tresk::TruncateToInt(component * (strength * kFull)), 0, UINT8_MAX);
    return static_cast<uint8_t>(std::min(had + more, UINT8_MAX));
  };
  light = {add(light.r, colour.r), add(light.g, colour.g), add(light.b, colour.b), UINT8_MAX};
}

/// The share of light from that way that level ground catches.
float Incidence(const Vector3& towardsLight) {
  const float distance = Length(towardsLight);
  return distance < kShortestDistance ? 1 : std::max(towardsLight.y / distance, 0.0f);
}

struct VertexRange {
  int first = 0;
  int last = 0;
};

/// The last of the vertices is never among them.
VertexRange VerticesAround(float centre, float reach, int vertexCount) {
  // std::clamp needs a low bound no higher than the high one, so vertexCount must be at least 2.
  const auto limit = [vertexCount](float vertex) {
    return std::clamp(Tresk::TruncateToInt(vertex), 0, vertexCount - 2);
  };
  return {limit(std::floor((centre - reach) / kGroundCellSize)),
          limit(std::ceil((centre + reach) / kGroundCellSize))};
}

}  // namespace

void FillWithDaylight(GroundGrid<GroundColour>& light, const GroundDaylight& daylight) {
  const Tresk::Color ambient = daylight.ambientColour * kFull;
  GroundColour colour{LowByte(ambient.r), LowByte(ambient.g), LowByte(ambient.b)};
  AddLight(colour, daylight.sunColour, Incidence(-daylight.sunDirection));
  std::ranges::fill(light.Items(), colour);
}

void AddPointLight(GroundGrid<GroundColour>& light, const Vector3& position, const Tresk::Color& colour,
                   float radius) {
  // The sphere of light cuts the ground's plane in a circle: radius 5 at height 3 reaches 4 units.
  // A light as high as its radius or higher reaches nothing.
  const float reachSquared = Tresk::Square(radius) - Tresk::Square(position.y);
  if (!(reachSquared > 0) || light.Width() < 2 || light.Height() < 2) return;
  const VertexRange columns = VerticesAround(position.x, Tresk::SqrtF(reachSquared), light.Width());
  const VertexRange rows = VerticesAround(position.z, Tresk::SqrtF(reachSquared), light.Height());
  for (int row = rows.first; row <= rows.last; ++row) {
    for (int column = columns.first; column <= columns.last; ++column) {
      const Vector3 vertex =
          Vector3{static_cast<float>(column), 0, static_cast<float>(row)} * kGroundCellSize;
      // Half the radius away leaves 1 - 0.25 = 0.75 of the light. The min gives 0 to vertices of
      // the rectangle that lie outside the circle.
      const float falloff = 1 - Tresk::Square(std::min(Distance(position, vertex) / radius, 1.0f));
      AddLight(light.At(column, row), colour, falloff * Incidence(position - vertex));
    }
  }
}

void ComputeShade(GroundGrid<GroundColour>& shade, const CVoxel& grid, Tresk::GameRandom& random) {
  for (int row = 0; row < shade.Height(); ++row) {
    for (int column = 0; column < shade.Width(); ++column) {
      // Looking only towards -x makes the shade fall on the +x side of things.
      const int x = column * kCellsPerGroundCell;
      const int z = row * kCellsPerGroundCell;
      const float solidity = grid.AverageOverRect(x - 4, x, z - 1, z + 1);
      // Full solidity leaves 0.45 to 0.5 of the brightness, a grey of 114 to 127. A random number
      // is drawn even where nothing is solid, so how many are drawn depends on the grid's size
      // alone.
      const float brightness = Tresk::Saturate(1 - (1 + 0.1f * RandomFloat01(random)) * solidity * 0.5f);
      const uint8_t grey = LowByte(brightness * kFull);
      shade.At(column, row) = {grey, grey, grey, 0};
    }
  }
}

GroundColour CombineColours(GroundColour light, GroundColour shade) {
  const auto multiply = [](float a, float b) {
    return static_cast<uint8_t>((a / kFull) * (b / kFull) * kFull);
  };
  return {multiply(light.r, shade.r), multiply(light.g, shade.g), multiply(light.b, shade.b),
          multiply(light.a, shade.a)};
}
