#include <algorithm>

#include "sample/interface/sprites.h"

namespace Sample {
namespace {

using Tresk::Saturate;

// In design pixels.
constexpr float kCornerRadius = 18;
constexpr float kRimWidth = 3;

/// The variant is the radius of the corners in design pixels, or "round".
float CornerRadius(const Canvas& canvas) {
  const float largest = std::min(canvas.Size().x, canvas.Size().y) / 2;
  if (canvas.variant == "round") return largest;
  const float radius = canvas.variant.empty() ? kCornerRadius : canvas.line.ToNumber(canvas.variant);
  return std::min(radius * canvas.fineness, largest);
}

/// Sets each pixel from its depth inside the rounded outline, in design pixels, and its height from 0 to 1.
template <class Shader>
void FillRounded(const Canvas& canvas, Shader shader) {
  const float radius = CornerRadius(canvas);
  const Vector2 half = canvas.Size() / 2;
  canvas.image.Fill([&](Vector2 uv) {
    const Vector2 offset = uv * canvas.Size() - half;
    const Vector2 beyond =
        Vector2{Tresk::AbsF(offset.x), Tresk::AbsF(offset.y)} - half + Vector2{radius, radius};
    const float depth = radius - Tresk::Length(Vector2{std::max(beyond.x, 0.0f), std::max(beyond.y, 0.0f)}) -
                        std::min(std::max(beyond.x, beyond.y), 0.0f);
    const Color color = shader(depth / canvas.fineness, uv.y);
    return WithAlpha(color, color.a * Saturate(depth));
  });
}

/// 1 between the two depths, with soft edges.
float Band(float depth, float from, float to) {
  return Saturate(depth - from + 0.5f) * Saturate(to - depth + 0.5f);
}

void Plate(const Canvas& canvas) {
  FillRounded(canvas, [](float, float) { return Color::White; });
}

void Face(const Canvas& canvas) {
  FillRounded(canvas, [](float, float y) { return Shade(Color::White, 1 - 0.22f * y); });
}

void Rim(const Canvas& canvas) {
  FillRounded(canvas, [](float depth, float y) {
    return WithAlpha(Shade(Color::White, 1 - 0.25f * y), Band(depth, -1, kRimWidth));
  });
}

void Halo(const Canvas& canvas) {
  FillRounded(canvas, [](float depth, float) {
    return WithAlpha(Color::White, Tresk::Square(Saturate(depth / 16)));
  });
}

void Panel(const Canvas& canvas) {
  FillRounded(canvas, [](float depth, float y) {
    const Color ground = WithAlpha(Lerp(Ink::kPlum, Ink::kDark, y), 0.94f);
    return Lerp(ground, Shade(Ink::kGold, 1 - 0.25f * y),
                Band(depth, -1, kRimWidth) + 0.3f * Band(depth, 7, 8));
  });
}

void Solid(const Canvas& canvas) {
  canvas.image.Fill([](Vector2) { return Color::White; });
}

/// Opaque at the edge that the variant names, and clear at the opposite one.
void Gradient(const Canvas& canvas) {
  const int edge = canvas.line.ToChoice(canvas.variant, {"left", "right", "top", "bottom"});
  canvas.image.Fill([edge](Vector2 uv) {
    const float strengths[] = {1 - uv.x, uv.x, 1 - uv.y, uv.y};
    const float t = strengths[edge];
    return WithAlpha(Color::White, t * t * (3 - 2 * t));
  });
}

void Spot(const Canvas& canvas) { canvas.image = SoftSpot(canvas.image.Width()); }

/// A line that thins out to both sides of a diamond.
void Divider(const Canvas& canvas) {
  const auto [width, height] = canvas.Size();
  Sketch pen(canvas.image, width, canvas.Size() / -2);
  for (const float side : {-width, width}) {
    pen.Shape({{side / 2, 0}, {side * 0.04f, -0.09f * height}, {side * 0.04f, 0.09f * height}});
  }
  pen.Star({}, height / 2, height / 4, 4);
}

constexpr SpriteRecipe kSprites[] = {
    {"plate", Plate},
    {"face", Face},
    {"rim", Rim},
    {"halo", Halo},
    {"panel", Panel},
    {"solid", Solid, 4},
    {"gradient", Gradient, 64},
    {"spot", Spot, 128},
    {"divider", Divider},
};

}  // namespace

SpriteRecipes FrameSprites() { return kSprites; }

}  // namespace Sample
