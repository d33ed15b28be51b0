/*
 * Paints the pictures of the title scene. `TitleSprites` hands out a table of names and functions,
 * and the atlas calls a function with a canvas of the size that it needs. Pens count in hundredths
 * of the picture's width, and the logo in hundredths of its height, so the drawings scale with the
 * canvas. Later strokes cover earlier ones, which makes their order part of the picture.
 */
#include "sample/art/landscape.h"
#include "sample/art/typeface.h"
#include "sample/interface/sprites.h"

namespace Sample {
namespace {

using Tresk::Saturate;

constexpr Color kZenith = Rgb(0x1D2148);
constexpr Color kDusk = Rgb(0x7A4470);
constexpr Color kAfterglow = Rgb(0xFFB36B);
constexpr Color kLampLight = Rgb(0xFFE9A8);

void Glow(Image& image, Vector2 centre, float radius, const Color& color) {
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      // Measured from the middle of the pixel. The weight is 1 at the centre, 0.25 at half the
      // radius and 0 at the rim, so the glow ends without an edge.
      const float distance = Tresk::Length(Vector2{x + 0.5f, y + 0.5f} - centre) / radius;
      if (distance < 1) image.Blend(x, y, color, Tresk::Square(1 - distance));
    }
  }
}

void PaintLamp(const Canvas& c) {
  constexpr Color kRock = Rgb(0xA05A72);
  constexpr Vector2 kLight{85, 16.3f};
  // `Glow` works in pixels, so the position is scaled up from hundredths of the width.
  Glow(c.image, kLight * (c.Size().x / 100), 0.42f * c.Size().y, WithAlpha(kLampLight, 0.65f));
  // Shifts the pen so that 0, 0 is the light, and the shapes below are placed around it.
  Sketch pen(c.image, 100, -kLight);
  pen.Ink(kRock).Shape({{-19, 32}, {-10, 19}, {-6, 17}, {-3.5f, 12.3f}, {1, 12}, {1, 21}, {6, 32}});
  pen.Ink(Shade(kRock, 0.88f)).Shape({{0, 12}, {3.5f, 12}, {6, 16}, {11, 18.5f}, {19, 32}, {5, 32}, {1, 21}});
  pen.Ink(kLampLight).Box({-1.3f, -1.7f}, {1.3f, 1.7f}, 0.3f);
  pen.Ink(Rgb(0x55315A)).Shape({{-2.2f, 12.8f}, {-1.2f, 2}, {1.2f, 2}, {2.2f, 12.8f}});
  pen.Box({-2.2f, 1.6f}, {2.2f, 2.5f}, 0.2f).Shape({{-2.2f, -1.5f}, {0, -5}, {2.2f, -1.5f}});
  pen.Ink(Ink::kGold).Stroke({{0, 5}, {0, 5.7f}}, 0.6f).Stroke({{0, 8.5f}, {0, 9.2f}}, 0.6f);
  pen.Ink(WithAlpha(Color::White, 0.9f)).Star({}, 4.5f, 0.5f, 4);
}

/// The variant "lamp" has the Lamp on its peak.
void Sky(const Canvas& c) {
  c.image.Fill([](Vector2 uv) {
    // Reaches the dusk colour at 0.4 of the height and the afterglow at 0.72, which then holds to
    // the bottom. At 0.56 the two mix evenly.
    return uv.y < 0.4f ? Lerp(kZenith, kDusk, uv.y / 0.4f)
                       : Lerp(kDusk, kAfterglow, Saturate((uv.y - 0.4f) / 0.32f));
  });
  for (int star = 0; star < 110; ++star) {
    // One value sets both place and strength, so stars fade as they get lower.
    const float height = Noise(star, 1);
    c.Pen()
        .Ink(WithAlpha(Ink::kCream, 0.9f * (1 - height)))
        .Disc({100 * Noise(star), 24 * height}, 0.06f + 0.08f * Noise(star, 2));
  }
  // Comes last, or stars would be painted over the peak.
  if (c.variant == "lamp") PaintLamp(c);
}

void Clouds(const Canvas& c) {
  constexpr int kCount = 5;
  Sketch pen = c.Pen();
  pen.Ink(WithAlpha(Lerp(kDusk, Ink::kCream, 0.45f), 0.25f));
  for (int cloud = 0; cloud < kCount; ++cloud) {
    const Vector2 at{(cloud + 0.5f) * 100 / kCount, 3 + 13 * Noise(cloud, 7)};
    pen.Oval(at - Vector2{1.5f, 0}, {7.5f, 0.7f}).Oval(at + Vector2{3, 1.5f}, {6, 0.5f});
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
  // The choice counts from 0, so variant "3" takes the temple ridge at index 2 and passes 13.
  // Reordering the table would change what the variants show.
  const int index = c.line.ToChoice(c.variant, {"1", "2", "3", "4"});
  PaintEndlessRidge(c.image, kRidges[index], index + 11);
}

/// The heroes on a crag, which runs out at the left and the bottom.
void Lookout(const Canvas& c) {
  constexpr Color kRock = Rgb(0x1A1226);
  c.Pen().Ink(kRock).Shape(
      {{0, 62}, {30, 60}, {62, 61}, {82, 63}, {86, 69}, {78, 78}, {84, 88}, {98, 100}, {0, 100}});
  c.Pen().Ink(Lerp(kRock, kAfterglow, 0.45f)).Stroke({{-2, 62}, {30, 60}, {62, 61}, {81, 63}}, 1.2f);
  const float unit = c.Size().x / 100;
  PaintHeroes(c.image, {Vector2{26, 59.5f} * unit, Vector2{45, 59.5f} * unit, Vector2{64, 60.5f} * unit},
              38 * unit);
}

void Glider(const Canvas& c) { PaintGlider(c.image, {0.5f, 0.4f}, 0.96f); }

/// The game's name in gold, outlined.
void Logo(const Canvas& c) {
  // The letters are drawn once on an image of their own, which serves as a mask: `stamp` reads
  // their alpha here and paints on the canvas.
  Image letters(c.image.Width(), c.image.Height());
  const float unit = c.Size().y / 100;
  Typeface(Typeface::Weight::Bold, static_cast<int>(92 * unit))
      .Write(letters, "ORVANE", c.Size() / 2, Color::White);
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
      // Copies around a circle of 3 units make the outline, which is 6 pixels wide at a height of
      // 200. The round with the drop extends it downwards.
      stamp(Vector2{Tresk::SinF(angle), Tresk::CosF(angle)} * (3 * unit) + Vector2{0, drop * unit},
            Ink::kDark, Ink::kDark);
    }
  }
  // Goes between the outline and the face, below which it shows as a darker edge.
  stamp({0, 2.5f * unit}, Rgb(0xA8481F), Rgb(0xA8481F));
  stamp({}, Ink::kCream, Rgb(0xF5A230));
}

// `FindSprite` returns the first match, so a name must not occur in another family. No entry sets
// a fixed size, so the requested size is used.
constexpr SpriteRecipe kSprites[] = {
    {"sky", Sky},         {"clouds", Clouds}, {"ridge", Ridge},
    {"lookout", Lookout}, {"glider", Glider}, {"logo", Logo},
};

}  // namespace

SpriteRecipes TitleSprites() { return kSprites; }

}  // namespace Sample
