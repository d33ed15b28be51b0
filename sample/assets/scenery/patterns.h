#pragma once

#include "sample/art/image.h"

namespace Sample {

// Patterns over a texture's (u, v), from 0 to 1, that repeat without a seam.

/// 0 up to `edge - softness`, 1 from `edge + softness`.
float Step(float value, float edge, float softness);

/// From 0 to 1, with that many swells across and down.
float Swells(Vector2 uv, int across, int down, int seed);

/// The stone, tile or plank on which a point lies.
struct Piece {
  /// From 0 to 1, the same all over the piece.
  float chance = 0;
  /// From the point to the piece's edge, in heights of a piece.
  float inset = 0;
  int column = 0;
  int row = 0;
};

/// Rectangles `aspect` times as wide as high. Every other row is shifted by `stagger` of a width.
Piece Bricks(Vector2 uv, int across, int down, float aspect, float stagger);
/// Uneven stones with rounded corners.
Piece Cobbles(Vector2 uv, int across);

}  // namespace Sample
