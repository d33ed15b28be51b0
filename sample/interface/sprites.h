#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sample/art/image.h"
#include "sample/generator/source_file.h"

namespace Sample {

/// The interface's colours; sample/sources/layouts/style.txt has the same for layouts.
namespace Ink {
inline constexpr Color kDark = Rgb(0x2A1A22);
inline constexpr Color kPlum = Rgb(0x4A2C3A);
inline constexpr Color kGold = Rgb(0xF6C25B);
inline constexpr Color kCream = Rgb(0xFFF3D9);
}  // namespace Ink

/// What a sprite is painted on. The drawing operations run from 0 to 100 across the picture, on either axis;
/// radii and thicknesses are hundredths of its shorter side. White takes the colour that a layout gives it.
struct Canvas {
  Vector2 Size() const { return {static_cast<float>(image.Width()), static_cast<float>(image.Height())}; }
  Vector2 At(Vector2 point) const { return point * Size() / 100; }
  float Length(float hundredths) const { return hundredths * std::min(Size().x, Size().y) / 100; }

  void Box(Vector2 low, Vector2 high, float cornerRadius = 0, const Color& color = Color::White) const;
  void Disc(Vector2 centre, float radius, const Color& color = Color::White) const;
  void Ring(Vector2 centre, float radius, float thickness, const Color& color = Color::White) const;
  void Stroke(const std::vector<Vector2>& points, float thickness, const Color& color = Color::White) const;
  void Shape(std::vector<Vector2> corners, const Color& color = Color::White) const;
  void Star(Vector2 centre, int points, float outerRadius, float innerRadius,
            const Color& color = Color::White) const;
  /// Bold and centred.
  void Write(std::string_view text, Vector2 centre, float height, const Color& color = Color::White) const;

  Image& image;
  float fineness = 1;      ///< Pixels of the image to one of the design screen.
  std::string variant;     ///< What follows the colon in "sprite=name:variant".
  const SourceLine& line;  ///< The first that asks for it, for reporting a bad variant.
};

struct SpriteRecipe {
  std::string_view name;
  void (*paint)(const Canvas& canvas) = nullptr;
  /// For a sprite that looks the same however it is stretched: the one size at which it is painted.
  int fixedSize = 0;
};

using SpriteRecipes = std::span<const SpriteRecipe>;

/// Null when no family has it.
const SpriteRecipe* FindSprite(std::string_view name);

SpriteRecipes FrameSprites();
SpriteRecipes IconSprites();
SpriteRecipes TitleSprites();

}  // namespace Sample
