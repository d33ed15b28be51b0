#include "sample/interface/sprites.h"

#include "sample/art/typeface.h"

namespace Sample {
namespace {

constexpr SpriteRecipes (*kFamilies[])() = {
    FrameSprites,  // Panels and the faces of buttons.
    IconSprites,   // Symbols in one colour.
    TitleSprites,  // The logo and the landscape behind the menus.
};

}  // namespace

const SpriteRecipe* FindSprite(std::string_view name) {
  for (const auto family : kFamilies) {
    for (const SpriteRecipe& recipe : family()) {
      if (recipe.name == name) return &recipe;
    }
  }
  return nullptr;
}

void Canvas::Box(Vector2 low, Vector2 high, float cornerRadius, const Color& color) const {
  image.Rectangle(At(low), At(high), color, Length(cornerRadius));
}

void Canvas::Disc(Vector2 centre, float radius, const Color& color) const {
  image.Disc(At(centre), Length(radius), color);
}

void Canvas::Ring(Vector2 centre, float radius, float thickness, const Color& color) const {
  image.Ring(At(centre), Length(radius), Length(thickness), color);
}

void Canvas::Stroke(const std::vector<Vector2>& points, float thickness, const Color& color) const {
  for (size_t i = 1; i < points.size(); ++i)
    image.Line(At(points[i - 1]), At(points[i]), Length(thickness), color);
}

void Canvas::Shape(std::vector<Vector2> corners, const Color& color) const {
  for (Vector2& corner : corners) corner = At(corner);
  image.Polygon(corners, color);
}

void Canvas::Star(Vector2 centre, int points, float outerRadius, float innerRadius,
                  const Color& color) const {
  std::vector<Vector2> corners;
  for (int i = 0; i < 2 * points; ++i) {
    const float angle = Tresk::Pi * i / points;
    corners.push_back(At(centre) + Vector2{Tresk::SinF(angle), -Tresk::CosF(angle)} *
                                       Length(i % 2 ? innerRadius : outerRadius));
  }
  image.Polygon(corners, color);
}

void Canvas::Write(std::string_view text, Vector2 centre, float height, const Color& color) const {
  Typeface(Typeface::Weight::Bold, static_cast<int>(Length(height))).Write(image, text, At(centre), color);
}

}  // namespace Sample
