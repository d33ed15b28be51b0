#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math/color.h"

namespace Authoring {
struct TextureSource;
}

namespace Sample {

using Tresk::Color;
using Tresk::Vector2;

/// From 0xRRGGBB.
constexpr Color Rgb(std::uint32_t rgb, float alpha = 1) {
  const Color color = Tresk::UnpackArgb(rgb);
  return {color.r, color.g, color.b, alpha};
}
/// Darker below 1, lighter above.
constexpr Color Shade(const Color& color, float factor) { return color * Color{factor, factor, factor, 1}; }
constexpr Color WithAlpha(const Color& color, float alpha) { return {color.r, color.g, color.b, alpha}; }

/// A value from 0 to 1 that looks random and depends only on its arguments.
float Noise(int x, int y = 0, int seed = 0);

/// A picture to paint on, with straight alpha. Positions are in pixels from the top left; edges are smoothed.
class Image {
 public:
  Image(int width, int height, const Color& color = {1, 1, 1, 0});

  int Width() const { return width_; }
  int Height() const { return height_; }
  Color& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  const Color& At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

  /// Paints over one pixel, if it is in the picture.
  void Blend(int x, int y, const Color& color, float coverage = 1);

  /// Sets every pixel to `shader(uv)`, where uv runs from 0 to 1 across the picture.
  template <class Shader>
  void Fill(Shader shader) {
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) At(x, y) = shader(Vector2{(x + 0.5f) / width_, (y + 0.5f) / height_});
    }
  }

  /// Paints, between two corners, the shape for which `distance(point)` is negative.
  template <class Distance>
  void Paint(Vector2 low, Vector2 high, const Color& color, Distance distance) {
    for (int y = Tresk::FloorToInt(low.y) - 1; y < high.y + 1; ++y) {
      for (int x = Tresk::FloorToInt(low.x) - 1; x < high.x + 1; ++x) {
        Blend(x, y, color, Tresk::Saturate(0.5f - distance(Vector2{x + 0.5f, y + 0.5f})));
      }
    }
  }

  void Rectangle(Vector2 low, Vector2 high, const Color& color, float cornerRadius = 0);
  void Disc(Vector2 center, float radius, const Color& color) { Line(center, center, 2 * radius, color); }
  void Ring(Vector2 center, float radius, float thickness, const Color& color);
  /// With round ends.
  void Line(Vector2 from, Vector2 to, float thickness, const Color& color);
  void Polygon(const std::vector<Vector2>& corners, const Color& color);
  void Draw(const Image& other, int left, int top);

  /// The bytes red, green, blue and alpha of each pixel, top row first.
  std::vector<std::uint8_t> ToRgba() const;
  Authoring::TextureSource ToTexture(bool mips = false) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Color> pixels_;
};

/// White, fading from opaque at the centre to clear at the edge: shadows, halos and sparks.
Image SoftSpot(int size = 32);

}  // namespace Sample
