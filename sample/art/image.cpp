/*
 * Draws smoothed shapes from distances. Each shape gives Paint a box and a function that is
 * negative inside; Paint turns the distance at a pixel's centre into coverage, and Blend mixes the
 * colour in. Blend also does the clipping, so shapes may hang over the picture's edges.
 */
#include "sample/art/image.h"

#include <algorithm>

#include "authoring/package/graphics_sources.h"

namespace Sample {
namespace {

using namespace Tresk;

float DistanceToSegment(Vector2 point, Vector2 from, Vector2 to) {
  const Vector2 along = to - from;
  // A segment of no length, which is how Disc asks for a circle, would divide zero by zero.
  const float t = along == Vector2{} ? 0 : Saturate(Dot(point - from, along) / LengthSquared(along));
  return Distance(point, from + along * t);
}

// Needs at least one corner.
float DistanceToPolygon(Vector2 point, const std::vector<Vector2>& corners) {
  float nearest = INFINITY;
  bool inside = false;
  Vector2 from = corners.back();
  for (const Vector2& to : corners) {
    nearest = std::min(nearest, DistanceToSegment(point, from, to));
    // An edge counts when it crosses the point's row to the right of it, and an odd count means
    // inside. A corner on the row itself falls to one side, so two edges that pass through it
    // count once. Level edges drop out here, before the division.
    const bool spansRow = (from.y > point.y) != (to.y > point.y);
    if (spansRow && point.x < Lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y))) inside = !inside;
    from = to;
  }
  return inside ? -nearest : nearest;
}

std::pair<Vector2, Vector2> BoundsOf(const std::vector<Vector2>& points, float margin) {
  const auto [left, right] = std::ranges::minmax(points, {}, &Vector2::x);
  const auto [top, bottom] = std::ranges::minmax(points, {}, &Vector2::y);
  return {{left.x - margin, top.y - margin}, {right.x + margin, bottom.y + margin}};
}

}  // namespace

float Noise(int x, int y, int seed) {
  // The 1 keeps all-zero arguments from hashing to 0, which the rounds below would leave at 0.
  std::uint32_t hash = static_cast<std::uint32_t>(x) * 0x9E3779B1u +
                       static_cast<std::uint32_t>(y) * 0x85EBCA77u +
                       static_cast<std::uint32_t>(seed) * 0xC2B2AE3Du + 1;
  for (int round = 0; round < 2; ++round) hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
  // 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(hash >> 8) * 0x1p-24f;
}

Image::Image(int width, int height, const Color& color)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, color) {}

void Image::Blend(int x, int y, const Color& color, float coverage) {
  const float alpha = color.a * coverage;
  // Leaving at zero alpha also keeps `total` from being zero in the division below.
  if (alpha <= 0 || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Color& under = At(x, y);
  const float total = alpha + under.a * (1 - alpha);
  // Half-opaque paint on a half-opaque pixel gives a total of 0.75 and takes 0.5 / 0.75, two
  // thirds, of the colour. On a clear pixel the share is 1, so its hidden colour does not show
  // through.
  under = WithAlpha(Lerp(under, color, alpha / total), total);
}

void Image::Rectangle(Vector2 low, Vector2 high, const Color& color, float cornerRadius) {
  Paint(low, high, color, [&](Vector2 point) {
    const float x = std::max(low.x - point.x, point.x - high.x) + cornerRadius;
    const float y = std::max(low.y - point.y, point.y - high.y) + cornerRadius;
    return (x > 0 && y > 0 ? Length(Vector2{x, y}) : std::max(x, y)) - cornerRadius;
  });
}

void Image::Ring(Vector2 center, float radius, float thickness, const Color& color) {
  const auto [low, high] = BoundsOf({center}, radius + thickness);
  // The band straddles the radius: radius 10 and thickness 4 paint from 8 to 12.
  Paint(low, high, color,
        [&](Vector2 point) { return AbsF(Distance(point, center) - radius) - thickness / 2; });
}

void Image::Line(Vector2 from, Vector2 to, float thickness, const Color& color) {
  const auto [low, high] = BoundsOf({from, to}, thickness / 2);
  Paint(low, high, color, [&](Vector2 point) { return DistanceToSegment(point, from, to) - thickness / 2; });
}

void Image::Polygon(const std::vector<Vector2>& corners, const Color& color) {
  const auto [low, high] = BoundsOf(corners, 0);
  Paint(low, high, color, [&](Vector2 point) { return DistanceToPolygon(point, corners); });
}

void Image::Draw(const Image& other, int left, int top) {
  for (int y = 0; y < other.height_; ++y) {
    for (int x = 0; x < other.width_; ++x) Blend(left + x, top + y, other.At(x, y));
  }
}

std::vector<std::uint8_t> Image::ToRgba() const {
  std::vector<std::uint8_t> bytes(pixels_.size() * 4);
  auto next = bytes.begin();
  for (const Color& pixel : pixels_) {
    for (const float component : {pixel.r, pixel.g, pixel.b, pixel.a})
      *next++ = static_cast<std::uint8_t>(Saturate(component) * 255 + 0.5f);
  }
  return bytes;
}

Authoring::TextureSource Image::ToTexture(bool mips) const {
  return Authoring::TextureSource::FromRgba(width_, height_, ToRgba(), mips);
}

Image SoftSpot(int size) {
  Image image(size, size);
  image.Fill([](Vector2 uv) {
    // Reaches zero about 0.488 from the centre, just inside the edge at 0.5, so no rim shows.
    return WithAlpha(Color::White, Square(Saturate(1 - 4.2f * DistanceSquared(uv, {0.5f, 0.5f}))));
  });
  return image;
}

}  // namespace Sample
