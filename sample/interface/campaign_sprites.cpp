/*
 * Draws the sprites of the campaign screens, each by a function that the table at the end finds
 * under the name of its kind. A function gets a canvas and either replaces or fills its image or
 * draws on it with a pen, whose shapes are mostly laid out around (50, 50). The variant carries
 * what one kind needs to know, such as a level, a place, a percentage or a language code. Random
 * details come from noise with fixed inputs, so a sprite looks the same each time.
 */
#include "game/framework/progress/campaign_sequence.h"
#include "sample/art/landscape.h"
#include "sample/art/level_views.h"
#include "sample/art/palette.h"
#include "sample/art/typeface.h"
#include "sample/interface/sprites.h"

namespace Sample {
namespace {

using namespace Tresk;

// Sources count levels from 1, the painters from 0: "7" gives 6. Anything outside the campaign
// stops the generator at the line that asked.
int LevelOf(const Canvas& c) {
  const int level = c.line.ToInteger(c.variant);
  if (level < 1 || level > kLevelCount) c.line.Fail("there is no level " + c.variant);
  return level - 1;
}

void View(const Canvas& c) { c.image = PaintLevelView(c.image.Width(), c.image.Height(), LevelOf(c)); }
void Artwork(const Canvas& c) { c.image = PaintArtwork(c.image.Width(), c.image.Height(), LevelOf(c)); }

void RoundView(const Canvas& c) {
  // Painted twice as wide as the sprite and cut to its middle half: for a sprite 60 wide the view
  // is 120, and columns 30 to 89 are used.
  const Image view = PaintLevelView(c.image.Width() * 2, c.image.Height(), LevelOf(c));
  const Vector2 middle = c.Size() / 2;
  c.image.Fill([&](Vector2 uv) {
    const Vector2 at = uv * c.Size();
    return WithAlpha(view.At(static_cast<int>(at.x + middle.x), static_cast<int>(at.y)),
                     Saturate(middle.x - Distance(at, middle)));
  });
}

void Sea(const Canvas& c) {
  c.image.Fill([](Vector2 uv) {
    // Reaches the darker colour at two thirds of the size from the centre, just short of the
    // corners.
    return Lerp(Rgb(0x3F7FA0), Rgb(0x24405F), Saturate(1.5f * Distance(uv, {0.5f, 0.5f})));
  });
  for (int wave = 0; wave < 70; ++wave) {
    const Vector2 at{100 * Noise(wave), 56 * Noise(wave, 1)};
    // Two arcs, each 0.7 in radius and set 1.4 apart, meet to form one double crest.
    for (const float x : {0.0f, 1.4f})
      c.Pen().Ink(WithAlpha(Ink::kCream, 0.2f)).Arc(at + Vector2{x, 0}, {0.7f, 0.45f}, 10, 170, 0.16f);
  }
}

/// The same outline for the same variant.
std::vector<Vector2> Coast(const Canvas& c, float radius, float drop = 0) {
  constexpr int kCorners = 22;
  // The length of the name is the seed, so names of equal length share an outline.
  const auto seed = static_cast<int>(c.variant.size());
  std::vector<Vector2> corners;
  for (int i = 0; i < kCorners; ++i) {
    const float angle = TwoPi * i / kCorners;
    // The noise for i / 2 is shared by two neighbouring corners and makes broad bays; the one for
    // i roughens single corners. The radius merely scales the result, so coasts of different
    // radius nest inside each other.
    const float reach = radius * (0.8f + 0.13f * Noise(i / 2, seed) + 0.07f * Noise(i, seed + 1));
    corners.push_back({50 + reach * CosF(angle), 48 + drop + reach * SinF(angle) * 0.92f});
  }
  return corners;
}

/// The variant is a place, as palettes name them.
void Island(const Canvas& c) {
  const Palette& palette = PaletteFor(c.variant);
  // Painted from back to front: pale surf at 52, then the cliff, which is the land's own outline
  // moved down by 3 so that just its lower rim shows.
  c.Pen()
      .Ink(WithAlpha(Ink::kCream, 0.16f))
      .Shape(Coast(c, 52, 2))
      .Ink(Shade(palette.stone, 0.6f))
      .Shape(Coast(c, 47, 3));
  c.Pen()
      .Ink(Lerp(palette.stone, Ink::kCream, 0.4f))
      .Shape(Coast(c, 47))
      .Ink(Lerp(palette.leaf, palette.stone, 0.45f))
      .Shape(Coast(c, 43));
  for (int i = 0; i < 9; ++i) {
    // Nine peaks go from 155 to 387 degrees. With y pointing down, that leads from the lower left
    // over the top to the lower right and leaves the front open.
    const float angle = (155 + 29 * i) * DegToRad;
    const Vector2 foot = Vector2{50, 52} + Vector2{CosF(angle), SinF(angle)} * (29 + 3 * Noise(i));
    c.Pen()
        .Ink(i % 3 == 1 ? palette.cloth : Shade(palette.leaf, 0.65f))
        .Shape({foot + Vector2{-3.5f, 0}, foot + Vector2{0, -9}, foot + Vector2{3.5f, 0}});
  }
}

// Radius and drop must match the land in Island, or the mask would not fit its shore.
void IslandMask(const Canvas& c) { c.Pen().Shape(Coast(c, 47)); }

/// The variant is the percentage.
void Gauge(const Canvas& c) {
  const float share = c.line.ToNumber(c.variant) / 100;
  c.Pen().Ink(WithAlpha(Ink::kCream, 0.25f)).Ring({50, 50}, 43, 9);
  // Starts at the top, which is -90 degrees, and runs clockwise: 25 percent ends at 360 * 0.25 -
  // 90 = 0, on the right. At zero no arc is drawn, just the pale ring.
  if (share > 0) c.Pen().Ink(Ink::kGold).Arc({50, 50}, {43, 43}, -90, 360 * share - 90, 10);
}

void Medal(const Canvas& c) {
  c.Pen().Ink(Ink::kGold).Star({50, 50}, 50, 41, 14).Ink(Rgb(0xD9602B)).Star({50, 52}, 32, 14, 5);
}
void Blank(const Canvas& c) {
  c.image.Fill([](Vector2) { return Ink::kDark; });
}
void Coin(const Canvas& c) { c.Pen().Ink(Ink::kDark).Disc({50, 50}, 50); }

/// From above, heading right.
void Vireon(const Canvas& c) {
  // Both halves come from the same numbers, mirrored about y = 50.
  for (const float side : {-1.0f, 1.0f}) {
    c.Pen().Ink(Ink::kCream).Shape({{64, 50}, {60, 50 + side * 26}, {34, 50 + side * 48}, {40, 50}});
    c.Pen().Ink(Rgb(0xD9602B)).Shape({{30, 50}, {6, 50 + side * 14}, {12, 50}});
  }
  c.Pen().Ink(Rgb(0xD9602B)).Shape({{80, 45}, {96, 50}, {80, 55}}).Ink(Rgb(0xF2B640)).Oval({52, 50}, {32, 9});
}

/// The bottom right corner is the sun's centre.
void SunQuarter(const Canvas& c) {
  for (const float degrees : {15.0f, 45.0f, 75.0f}) {
    // Gives a point by its distance from the corner and its angle from the ray's middle.
    const auto at = [degrees](float reach, float turn) {
      return Vector2{100 - reach * CosF((degrees + turn) * DegToRad),
                     100 - reach * SinF((degrees + turn) * DegToRad)};
    };
    // A ray is 20 degrees wide at its foot and ends in a point at 98. Its foot stays outside the
    // disc's radius of 48, which leaves a gap between them.
    c.Pen().Ink(WithAlpha(Ink::kGold, 0.55f)).Shape({at(54, -10), at(98, 0), at(54, 10)});
  }
  c.Pen().Ink(Rgb(0xFFE2A0)).Disc({100, 100}, 48);
}

void Hourglass(const Canvas& c) {
  c.Pen().Stroke({{24, 12}, {76, 12}}, 9).Stroke({{24, 88}, {76, 88}}, 9);
  // One outline for both bulbs, pinched at y = 50 to a neck from x = 46 to 54.
  c.Pen().Shape({{28, 20}, {72, 20}, {54, 50}, {72, 80}, {28, 80}, {46, 50}});
}

void Film(const Canvas& c) {
  c.Pen().Box({6, 16}, {94, 84}, 9).Ink(Ink::kDark).Shape({{41, 36}, {65, 50}, {41, 64}});
  // Three holes along each side, the right column mirroring the left about x = 50.
  for (const float y : {26.0f, 45.0f, 64.0f})
    c.Pen().Ink(Ink::kDark).Box({13, y}, {23, y + 10}).Box({77, y}, {87, y + 10});
}

/// The variant is the language's code.
void LanguageTag(const Canvas& c) {
  c.Pen().Ink(Ink::kGold).Box({0, 14}, {100, 86}, 16);
  // Sized and placed by the image's own measures, while the pen's box above is given in its units
  // of 100.
  Typeface(Typeface::Weight::Bold, c.image.Height() * 2 / 3)
      .Write(c.image, c.variant, c.Size() / 2, Ink::kDark);
}

constexpr SpriteRecipe kSprites[] = {
    {"view", View},
    {"artwork", Artwork},
    {"round_view", RoundView},
    {"sea", Sea},
    {"island", Island},
    {"island_mask", IslandMask},
    {"gauge", Gauge},
    {"medal", Medal},
    {"coin", Coin},
    {"vireon", Vireon},
    {"sun_quarter", SunQuarter},
    {"hourglass", Hourglass},
    {"blank", Blank, 4},
    {"film", Film},
    {"language", LanguageTag},
};

}  // namespace

SpriteRecipes CampaignSprites() { return kSprites; }

}  // namespace Sample
