#pragma once

#include <string_view>

#include "sample/art/image.h"

namespace Sample {

/// A view of ridges under a sky. `place` picks the palette and what stands on the ridges as an asset's name
/// does ("forest", "caves_tibet", "temple_nuit"); each seed gives another view.
Image PaintLandscape(int width, int height, std::string_view place, int seed);

/// The three heroes and the bird, standing on the nearest ridge of a landscape with that seed.
void PaintParty(Image& image, int seed);
/// The glider in flight. `center` and `span` are in widths of the picture.
void PaintGlider(Image& image, Vector2 center, float span);

}  // namespace Sample
