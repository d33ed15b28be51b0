/*
 * Turns drawing units into pixels and passes each shape to the image in the current ink. Curves
 * become lists of points: Arc strokes them, while Segment fills them as a polygon. One scale,
 * taken from the width, serves both axes, so circles stay round at any aspect. The sketch refers
 * to the image, which must outlive it.
 */
#include "sample/art/sketch.h"

#include <algorithm>

namespace Sample {
namespace {

// With y downwards, growing angles turn clockwise.
Vector2 Direction(float degrees) {
  return {Tresk::CosF(degrees * Tresk::DegToRad), Tresk::SinF(degrees * Tresk::DegToRad)};
}

std::vector<Vector2> ArcPoints(Vector2 center, Vector2 radii, float fromDegrees, float toDegrees) {
  constexpr int kSteps = 24;
  std::vector<Vector2> points;
  // Both ends are included, giving 25 points. Angles may pass 360, and a smaller end angle runs
  // the arc backwards.
  for (int i = 0; i <= kSteps; ++i) {
    points.push_back(center +
                     radii * Direction(Tresk::Lerp(fromDegrees, toDegrees, static_cast<float>(i) / kSteps)));
  }
  return points;
}

}  // namespace

Sketch::Sketch(Image& image, float width, Vector2 origin)
    : image_(image), scale_(static_cast<float>(image.Width()) / width), origin_(origin) {}

Sketch& Sketch::Ink(const Color& color) {
  ink_ = color;
  return *this;
}

Sketch& Sketch::Oval(Vector2 center, Vector2 radii) {
  const Vector2 middle = ToPixels(center);
  const Vector2 half = radii * scale_;
  image_.Paint(middle - half, middle + half, ink_, [&](Vector2 point) {
    // Roughly the distance to the edge in pixels, negative inside. With radii 10 and 5, a point 12
    // to the right gives (1.2 - 1) * 5 = 1. Both radii must be above zero.
    return (Length((point - middle) * Vector2{1 / half.x, 1 / half.y}) - 1) * std::min(half.x, half.y);
  });
  return *this;
}

Sketch& Sketch::Ring(Vector2 center, float radius, float thickness) {
  image_.Ring(ToPixels(center), radius * scale_, thickness * scale_, ink_);
  return *this;
}

Sketch& Sketch::Box(Vector2 low, Vector2 high, float cornerRadius) {
  image_.Rectangle(ToPixels(low), ToPixels(high), ink_, cornerRadius * scale_);
  return *this;
}

Sketch& Sketch::Shape(std::vector<Vector2> corners) {
  for (Vector2& corner : corners) corner = ToPixels(corner);
  image_.Polygon(corners, ink_);
  return *this;
}

Sketch& Sketch::Stroke(const std::vector<Vector2>& points, float thickness) {
  // Fewer than two points draw nothing.
  for (std::size_t i = 1; i < points.size(); ++i) {
    image_.Line(ToPixels(points[i - 1]), ToPixels(points[i]), thickness * scale_, ink_);
  }
  return *this;
}

Sketch& Sketch::Arc(Vector2 center, Vector2 radii, float fromDegrees, float toDegrees, float thickness) {
  return Stroke(ArcPoints(center, radii, fromDegrees, toDegrees), thickness);
}

Sketch& Sketch::Segment(Vector2 center, Vector2 radii, float fromDegrees, float toDegrees) {
  return Shape(ArcPoints(center, radii, fromDegrees, toDegrees));
}

Sketch& Sketch::Star(Vector2 center, float outerRadius, float innerRadius, int points) {
  std::vector<Vector2> corners;
  for (int i = 0; i < 2 * points; ++i) {
    // Corners alternate between tip and notch. Four points make eight corners 45 degrees apart,
    // starting at -90, which is up.
    const float degrees = 180.0f * static_cast<float>(i) / static_cast<float>(points) - 90;
    corners.push_back(center + Direction(degrees) * (i % 2 == 0 ? outerRadius : innerRadius));
  }
  return Shape(corners);
}

}  // namespace Sample
