#pragma once

#include <array>
#include <string_view>

#include "sample/art/image.h"

namespace Sample {

/// A view of ridges under a sky. `place` picks the palette and what stands on the ridges as an asset's name
/// does ("forest", "caves_tibet", "temple_nuit"); each seed gives another view.
Image PaintLandscape(int width, int height, std::string_view place, int seed);

/// One ridge, about the middle of a picture. Lengths are shares of the picture's height.
struct EndlessRidge {
  std::string_view place;
  Color color;
  int peaks = 1;
  float swell = 0;
  int sceneryCount = 0;
  float scenerySize = 0;
};

/// The picture's right edge continues into its left.
void PaintEndlessRidge(Image& image, const EndlessRidge& ridge, int seed);

/// Averan, who is `height` pixels tall, Oru, and Vek with the bird.
void PaintHeroes(Image& image, const std::array<Vector2, 3>& feet, float height);
/// The three heroes and the bird, standing on the nearest ridge of a landscape with that seed.
void PaintParty(Image& image, int seed);
/// The glider in flight. `center` and `span` are in widths of the picture.
void PaintGlider(Image& image, Vector2 center, float span);

}  // namespace Sample
