#include "sample/art/landscape.h"
#include "sample/interface/sprites.h"

namespace Sample {
namespace {

using Tresk::Saturate;

constexpr Color kZenith = Rgb(0x1D2148);
constexpr Color kDusk = Rgb(0x7A4470);
constexpr Color kAfterglow = Rgb(0xFFB36B);
constexpr Color kLampLight = Rgb(0xFFE9A8);

void Glow(const Canvas& c, Vector2 centre, float radius, const Color& color) {
  const Vector2 middle = c.At(centre);
  for (int y = 0; y < c.image.Height(); ++y) {
    for (int x = 0; x < c.image.Width(); ++x) {
      const float distance = Tresk::Length(Vector2{x + 0.5f, y + 0.5f} - middle) / c.Length(radius);
      if (distance < 1) c.image.Blend(x, y, color, Tresk::Square(1 - distance));
    }
  }
}

void PaintLamp(const Canvas& c) {
  constexpr Color kRock = Rgb(0x6B4168);
  constexpr Color kTower = Rgb(0x43294F);
  Glow(c, {83, 29}, 42, WithAlpha(kLampLight, 0.6f));
  c.Shape({{64, 85}, {73, 63}, {77, 59}, {79.5f, 51}, {86.5f, 50}, {89, 57}, {94, 62}, {102, 85}}, kRock);
  c.Shape({{83, 51}, {86.5f, 50}, {89, 57}, {94, 62}, {102, 85}, {88, 85}, {84, 66}}, Shade(kRock, 0.85f));
  c.Shape({{80.8f, 52}, {81.8f, 33}, {84.2f, 33}, {85.2f, 52}}, kTower);
  c.Box({81.7f, 26}, {84.3f, 32}, 0.5f, kLampLight);
  c.Box({80.8f, 31.8f}, {85.2f, 33.4f}, 0.3f, kTower);
  c.Shape({{80.8f, 26.4f}, {83, 20}, {85.2f, 26.4f}}, kTower);
  for (const float y : {38.0f, 44.0f}) c.Box({82.7f, y}, {83.3f, y + 2.2f}, 0.5f, Ink::kGold);
  c.Star({83, 29}, 4, 8, 0.9f, WithAlpha(Color::White, 0.9f));
}

/// The variant "lamp" has the Lamp on its peak.
void Sky(const Canvas& c) {
  c.image.Fill([](Vector2 uv) {
    return uv.y < 0.4f ? Lerp(kZenith, kDusk, uv.y / 0.4f)
                       : Lerp(kDusk, kAfterglow, Saturate((uv.y - 0.4f) / 0.32f));
  });
  for (int star = 0; star < 110; ++star) {
    const float height = Noise(star, 1);
    c.Disc({100 * Noise(star), 42 * height}, 0.1f + 0.14f * Noise(star, 2),
           WithAlpha(Ink::kCream, 0.9f * (1 - height)));
  }
  if (c.variant == "lamp") PaintLamp(c);
}

void Clouds(const Canvas& c) {
  constexpr int kCount = 5;
  for (int cloud = 0; cloud < kCount; ++cloud) {
    const Vector2 at{(cloud + 0.5f) * 100 / kCount, 15 + 65 * Noise(cloud, 7)};
    const Color color = WithAlpha(Lerp(kDusk, Ink::kCream, 0.45f), 0.3f);
    c.Stroke({at - Vector2{8, 0}, at + Vector2{5, 0}}, 7, color);
    c.Stroke({at + Vector2{-2, 8}, at + Vector2{8, 8}}, 5, color);
  }
}

/// The variant runs from 1, the nearest, to 4.
void Ridge(const Canvas& c) {
  constexpr EndlessRidge kRidges[] = {
      {.place = "forest",
       .color = Rgb(0x241A33),
       .peaks = 4,
       .swell = 0.25f,
       .sceneryCount = 9,
       .scenerySize = 0.42f},
      {.place = "forest",
       .color = Rgb(0x3C2748),
       .peaks = 5,
       .swell = 0.3f,
       .sceneryCount = 30,
       .scenerySize = 0.2f},
      {.place = "temple",
       .color = Rgb(0x66395C),
       .peaks = 6,
       .swell = 0.3f,
       .sceneryCount = 4,
       .scenerySize = 0.2f},
      {.place = "", .color = Rgb(0xA85C6C), .peaks = 9, .swell = 0.5f},
  };
  const int index = c.line.ToChoice(c.variant, {"1", "2", "3", "4"});
  PaintEndlessRidge(c.image, kRidges[index], index + 11);
}

/// The heroes on a crag, which runs out at the left and the bottom.
void Lookout(const Canvas& c) {
  constexpr Color kRock = Rgb(0x1A1226);
  c.Shape({{0, 62}, {30, 60}, {62, 61}, {82, 63}, {86, 69}, {78, 78}, {84, 88}, {98, 100}, {0, 100}}, kRock);
  c.Stroke({{-2, 62}, {30, 60}, {62, 61}, {81, 63}}, 1.2f, Lerp(kRock, kAfterglow, 0.45f));
  PaintHeroes(c.image, {c.At({26, 59.5f}), c.At({45, 59.5f}), c.At({64, 60.5f})}, c.Length(38));
}

void Glider(const Canvas& c) { PaintGlider(c.image, {0.5f, 0.4f}, 0.96f); }

/// The game's name in gold, outlined.
void Logo(const Canvas& c) {
  Image letters(c.image.Width(), c.image.Height());
  Canvas{letters, c.fineness, {}, c.line}.Write("ORVANE", {50, 48}, 92);
  const auto stamp = [&](Vector2 offset, const Color& top, const Color& bottom) {
    for (int y = 0; y < letters.Height(); ++y) {
      const Color color = Lerp(top, bottom, Saturate((y / c.Size().y - 0.25f) * 2));
      for (int x = 0; x < letters.Width(); ++x) {
        if (letters.At(x, y).a > 0)
          c.image.Blend(x + std::lround(offset.x), y + std::lround(offset.y), color, letters.At(x, y).a);
      }
    }
  };
  constexpr int kOutlineSteps = 20;
  for (const float drop : {4.0f, 0.0f}) {
    for (int i = 0; i < kOutlineSteps; ++i) {
      const float angle = Tresk::TwoPi * i / kOutlineSteps;
      stamp(Vector2{Tresk::SinF(angle), Tresk::CosF(angle)} * c.Length(3) + Vector2{0, c.Length(drop)},
            Ink::kDark, Ink::kDark);
    }
  }
  stamp({0, c.Length(2.5f)}, Rgb(0xA8481F), Rgb(0xA8481F));
  stamp({}, Ink::kCream, Rgb(0xF5A230));
}

constexpr SpriteRecipe kSprites[] = {
    {"sky", Sky},         {"clouds", Clouds}, {"ridge", Ridge},
    {"lookout", Lookout}, {"glider", Glider}, {"logo", Logo},
};

}  // namespace

SpriteRecipes TitleSprites() { return kSprites; }

}  // namespace Sample
