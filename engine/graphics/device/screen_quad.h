#pragma once

#include <array>
#include <cstdint>

#include "engine/core/math/vector.h"

namespace Tresk {

class TTexture;

/// Drawn as the triangles of its corners (0, 1, 3) and (1, 2, 3).
struct ScreenQuad {
  std::array<Vector2, 4> corners = {};  ///< 0 to 1 across the viewport, y downwards.
  std::array<Vector2, 4> uvs = {};
  std::array<uint32_t, 4> colors = {};  ///< As PackRgba makes them.
  const TTexture* texture = nullptr;    ///< Null for an untextured quad.
  uint32_t settingsIndex = 0;           ///< A preset of the pipeline's table.
  float depth = 0;                      ///< The caller's own: quads are drawn in list order.
};

}  // namespace Tresk
