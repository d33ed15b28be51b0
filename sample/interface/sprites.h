#pragma once

#include <span>
#include <string>
#include <string_view>

#include "sample/art/sketch.h"
#include "sample/generator/source_file.h"

namespace Sample {

/// The interface's colours; sample/sources/layouts/style.txt has the same for layouts.
namespace Ink {
inline constexpr Color kDark = Rgb(0x2A1A22);
inline constexpr Color kPlum = Rgb(0x4A2C3A);
inline constexpr Color kGold = Rgb(0xF6C25B);
inline constexpr Color kCream = Rgb(0xFFF3D9);
}  // namespace Ink

/// What a sprite is painted on. White takes the colour that a layout gives the picture.
struct Canvas {
  Vector2 Size() const { return {static_cast<float>(image.Width()), static_cast<float>(image.Height())}; }
  /// Draws in white, with `width` units across the picture.
  Sketch Pen(float width = 100) const { return {image, width}; }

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
SpriteRecipes HudSprites();
SpriteRecipes IconSprites();
SpriteRecipes TitleSprites();
SpriteRecipes CampaignSprites();

}  // namespace Sample
