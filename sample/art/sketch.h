#pragma once

#include <vector>

#include "sample/art/image.h"

namespace Sample {

/// Paints on an image in units of its own choosing, so that one drawing serves at any size.
class Sketch {
 public:
  /// The image's width spans `width` units, from `origin` at its top left.
  Sketch(Image& image, float width, Vector2 origin = {});

  /// Each shape takes the colour that was set last.
  Sketch& Ink(const Color& color);
  Sketch& Disc(Vector2 center, float radius) { return Oval(center, {radius, radius}); }
  Sketch& Oval(Vector2 center, Vector2 radii);
  Sketch& Ring(Vector2 center, float radius, float thickness);
  Sketch& Box(Vector2 low, Vector2 high, float cornerRadius = 0);
  Sketch& Shape(std::vector<Vector2> corners);
  /// A line through the points, with round ends and joints.
  Sketch& Stroke(const std::vector<Vector2>& points, float thickness);
  /// Degrees run clockwise from the right.
  Sketch& Arc(Vector2 center, Vector2 radii, float fromDegrees, float toDegrees, float thickness);
  /// The area between that arc and its chord.
  Sketch& Segment(Vector2 center, Vector2 radii, float fromDegrees, float toDegrees);
  /// The first point is straight up.
  Sketch& Star(Vector2 center, float outerRadius, float innerRadius, int points);

 private:
  Vector2 ToPixels(Vector2 point) const { return (point - origin_) * scale_; }

  Image& image_;
  float scale_ = 1;
  Vector2 origin_;
  Color ink_ = Color::White;
};

}  // namespace Sample
