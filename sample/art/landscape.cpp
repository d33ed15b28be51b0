/*
 * Builds views from back to front, so that later layers hide the feet of earlier ones. Heights and
 * positions are worked out from Noise on each call and never stored; functions given the same seed
 * therefore agree, which is how PaintParty finds the ground of a landscape painted before. Scenery
 * and figures go through a Stamp, which scales their shapes and places them in the picture, and a
 * table picks the scenery by the place's name.
 */
#include "sample/art/landscape.h"

#include "sample/art/palette.h"

namespace Sample {
namespace {

using Tresk::Lerp;

// Also keeps noise rows apart: ridges use rows 0 to 3 for their large peaks and 4 to 7 for the
// small ones.
constexpr int kRidgeCount = 4;

/// Paints shapes given around a foot, in units of `size`, with y up.
struct Stamp {
  Vector2 At(float x, float y) const { return foot + Vector2{x, -y} * size; }
  // Takes the corners by value because it converts them to pixels in place.
  void Shape(std::vector<Vector2> corners, const Color& color) const {
    for (Vector2& corner : corners) corner = At(corner.x, corner.y);
    image.Polygon(corners, color);
  }
  void Disc(float x, float y, float radius, const Color& color) const {
    image.Disc(At(x, y), radius * size, color);
  }

  // A reference, so a const Stamp can still paint; the image must outlive it.
  Image& image;
  Vector2 foot;
  float size = 1;
};

// Three overlapping triangles, narrower towards the top: half as wide as 0.32 at the lowest foot
// and 0.19 at the highest. The unnamed glow keeps the signature that the scenery table needs.
void Tree(const Stamp& stamp, const Color& color, const Color&) {
  for (const float y : {-0.1f, 0.25f, 0.55f})
    stamp.Shape({{y * 0.2f - 0.3f, y}, {0, y + 0.6f}, {0.3f - y * 0.2f, y}}, color);
}

void Crystal(const Stamp& stamp, const Color& color, const Color& glow) {
  stamp.Shape({{-0.22f, -0.3f}, {-0.03f, 1.1f}, {0.2f, -0.3f}}, color);
  stamp.Shape({{0.1f, -0.1f}, {0.2f, 0.2f}, {0.33f, 0.3f}, {0.34f, 0.1f}, {0.24f, -0.12f}},
              Lerp(color, glow, 0.7f));
}

void BellTower(const Stamp& stamp, const Color& color, const Color& glow) {
  stamp.Shape({{-0.18f, -0.4f},
               {-0.15f, 0.7f},
               {-0.28f, 0.7f},
               {0, 1.1f},
               {0.28f, 0.7f},
               {0.15f, 0.7f},
               {0.18f, -0.4f}},
              color);
  stamp.Disc(0, 0.5f, 0.065f, glow);
}

void Keep(const Stamp& stamp, const Color& color, const Color& glow) {
  stamp.Shape({{-0.3f, -0.4f},
               {-0.27f, 0.8f},
               {-0.15f, 0.8f},
               {-0.15f, 0.7f},
               {-0.06f, 0.7f},
               {-0.06f, 0.8f},
               {0.06f, 0.8f},
               {0.06f, 0.7f},
               {0.15f, 0.7f},
               {0.15f, 0.8f},
               {0.27f, 0.8f},
               {0.3f, -0.4f}},
              color);
  stamp.Shape({{-0.04f, 0.3f}, {-0.04f, 0.48f}, {0.04f, 0.48f}, {0.04f, 0.3f}}, glow);
}

void Beacon(const Stamp& stamp, const Color& color, const Color& glow) {
  stamp.Shape({{-0.4f, -0.4f}, {-0.08f, 0.8f}, {0.08f, 0.8f}, {0.4f, -0.4f}}, color);
  stamp.Shape({{0, 0.86f}, {-0.1f, 1}, {0, 1.14f}, {0.1f, 1}}, glow);
}

struct Scenery {
  std::string_view place;
  void (*paint)(const Stamp&, const Color& color, const Color& glow);
  int perRidge = 0;
  bool roofed = false;
};

// Searched from the top for the first entry whose text occurs in the place's name: "caves_tibet"
// finds "caves". The search has no end check, so the table must hold a match for any name; put new
// entries before the last.
constexpr Scenery kSceneries[] = {
    {"grotte", Crystal, 9, true},  {"caves", Crystal, 9, true},
    {"souterrain", Keep, 3, true}, {"labyrinthe", Beacon, 4, true},
    {"temple", BellTower, 3},      {"cite", BellTower, 6},
    {"muraille", Keep, 4},         {"donjon", Keep, 3},
    {"ysmer", Beacon, 3},          {"", Tree, 14},
};

const Scenery& SceneryOf(std::string_view place) {
  const Scenery* scenery = kSceneries;
  while (place.find(scenery->place) == std::string_view::npos) ++scenery;
  return *scenery;
}

/// From -0.5 to 0.5, straight between `peaks` points across the picture.
float Jagged(float x, int peaks, int row, int seed) {
  // With 5 peaks, x = 0.5 lies at 2.5, halfway between the noise of peaks 2 and 3. The cast rounds
  // towards zero, so x must not be negative.
  const float along = x * peaks;
  const int peak = static_cast<int>(along);
  return Lerp(Noise(peak, row, seed), Noise(peak + 1, row, seed), along - peak) - 0.5f;
}

/// As a share of the picture's height. Ridge 0 is the farthest.
float RidgeTop(float x, int ridge, int seed) {
  // Nearer ridges sit lower and flatter: the base goes from 0.52 to 0.865 of the height, the swell
  // from 0.26 to 0.065.
  const float swell = 0.26f - 0.065f * ridge;
  return 0.52f + 0.115f * ridge +
         swell * (Jagged(x, 5, ridge, seed) + 0.25f * Jagged(x, 17, ridge + kRidgeCount, seed));
}

// Paints each column from the edge to the bottom of the picture, or to its top when `below` is
// false. The loop starts at the edge, so the edge should lie within the picture.
template <class Edge>
void FillColumns(Image& image, const Color& color, bool below, Edge edgeAt) {
  for (int x = 0; x < image.Width(); ++x) {
    const float edge = edgeAt((x + 0.5f) / image.Width()) * image.Height();
    for (int y = static_cast<int>(edge); y >= 0 && y < image.Height(); y += below ? 1 : -1) {
      // Only the pixel that holds the edge is partly covered: an edge at 10.25 covers pixel 10 by
      // 0.75 downwards, or by 0.25 upwards.
      image.Blend(x, y, color, Tresk::Saturate(below ? y + 1 - edge : edge - y));
    }
  }
}

void PaintSky(Image& image, const Palette& palette, int seed) {
  // Fill overwrites every pixel, so the sky has to come first. The horizon's colour is reached at
  // 0.625 of the height.
  image.Fill([&](Vector2 uv) { return Lerp(palette.sky, palette.horizon, Tresk::Saturate(uv.y * 1.6f)); });
  const Vector2 sun{image.Width() * (0.2f + 0.6f * Noise(seed)), image.Height() * 0.3f};
  // The smaller disc lies over the larger one, so the halo grows stronger towards the sun.
  for (const float radius : {0.2f, 0.14f})
    image.Disc(sun, radius * image.Height(), WithAlpha(palette.glow, 0.18f));
  image.Disc(sun, 0.085f * image.Height(), Lerp(palette.glow, Color::White, 0.5f));
}

}  // namespace

Image PaintLandscape(int width, int height, std::string_view place, int seed) {
  const Palette& palette = PaletteFor(place);
  const Scenery& scenery = SceneryOf(place);
  const Color nearest =
      Shade(Lerp(palette.sky, scenery.paint == Tree ? palette.leaf : palette.stone, 0.65f), 0.38f);
  Image image(width, height);
  PaintSky(image, palette, seed);
  for (int ridge = 0; ridge < kRidgeCount; ++ridge) {
    // Goes from a quarter of the way to `nearest` to all of it, so the last ridge and the roof
    // share one colour.
    const Color color = Lerp(palette.horizon, nearest, (ridge + 1.0f) / kRidgeCount);
    // Only the two middle ridges carry scenery.
    for (int i = 0; i < scenery.perRidge && ridge > 0 && ridge < kRidgeCount - 1; ++i) {
      // Each piece stays in the first 0.8 of its own slot: with four to a ridge, piece 1 falls
      // between 0.25 and 0.45. The seed's offsets keep place and size unrelated.
      const float x = (i + 0.8f * Noise(i, ridge, seed + 1)) / scenery.perRidge;
      const float size = height * (0.05f + 0.045f * ridge) * (0.8f + 0.5f * Noise(i, ridge, seed + 2));
      scenery.paint({image, {x * width, RidgeTop(x, ridge, seed) * height}, size}, color, palette.glow);
    }
    // Comes after the scenery, in the same colour, so the parts below the ridge line are buried
    // and the rest joins its outline.
    FillColumns(image, color, true, [&](float x) { return RidgeTop(x, ridge, seed); });
  }
  // Row -1 is used by no ridge. The edge stays between 0.005 and 0.175 of the height.
  if (scenery.roofed)
    FillColumns(image, nearest, false, [&](float x) { return 0.09f + 0.17f * Jagged(x, 31, -1, seed); });
  return image;
}

void PaintEndlessRidge(Image& image, const EndlessRidge& ridge, int seed) {
  const auto looped = [seed](float x, int peaks, int row) {
    const int peak = static_cast<int>(x * peaks);
    // The last peak leads back to peak 0, so the heights at both ends of the picture meet. `peaks`
    // must be at least 1.
    return Lerp(Noise(peak, row, seed), Noise((peak + 1) % peaks, row, seed), x * peaks - peak) - 0.5f;
  };
  const auto top = [&](float x) {
    return 0.55f + ridge.swell * (looped(x, ridge.peaks, 0) + 0.22f * looped(x, 4 * ridge.peaks, 1));
  };
  for (int i = 0; i < ridge.sceneryCount; ++i) {
    const float x = (i + 0.9f * Noise(i, 2, seed)) / ridge.sceneryCount;
    const float size = image.Height() * ridge.scenerySize * (0.65f + 0.45f * Noise(i, 3, seed));
    // A piece at 0.95 is also painted at -0.05 and 1.95, so what sticks out on the right comes in
    // on the left.
    for (const float lap : {-1.0f, 0.0f, 1.0f}) {
      SceneryOf(ridge.place)
          .paint({image, {(x + lap) * image.Width(), top(x) * image.Height()}, size}, ridge.color,
                 PaletteFor(ridge.place).glow);
    }
  }
  FillColumns(image, ridge.color, true, top);
}

void PaintParty(Image& image, int seed) {
  const auto foot = [&](int place) {
    const float x = 0.15f + 0.55f * Noise(seed, 1) + 0.05f * place;
    // The last ridge is the nearest. The extra 0.01 sinks the feet slightly into it.
    return Vector2{x * image.Width(), (RidgeTop(x, kRidgeCount - 1, seed) + 0.01f) * image.Height()};
  };
  PaintHeroes(image, {foot(0), foot(1), foot(2)}, 0.19f * image.Height());
}

void PaintHeroes(Image& image, const std::array<Vector2, 3>& feet, float height) {
  constexpr Color kSkin = Rgb(0xF0C49A);
  constexpr Color kHair = Rgb(0x40281A);
  // Paints one figure, about one unit tall, and returns its stamp so that the caller can add parts
  // on top at the same scale.
  const auto figure = [&](int place, float size, float girth, const Color& coat) {
    const Stamp stamp{image, feet[place], size * height};
    for (const float leg : {-0.08f, 0.08f})
      image.Line(stamp.At(leg, 0), stamp.At(leg, 0.3f), 0.09f * stamp.size, Shade(coat, 0.45f));
    stamp.Shape({{-girth, 0.25f}, {-0.11f, 0.74f}, {0.11f, 0.74f}, {girth, 0.25f}}, coat);
    image.Line(stamp.At(0, 0.68f), stamp.At(0.1f, 0.45f), 0.085f * stamp.size, Shade(coat, 0.75f));
    stamp.Disc(0.11f, 0.42f, 0.04f, kSkin);
    // The face is a smaller disc moved right and down, which leaves hair showing behind and above
    // it.
    stamp.Disc(-0.01f, 0.87f, 0.135f, kHair);
    stamp.Disc(0.035f, 0.835f, 0.1f, kSkin);
    stamp.Disc(0.08f, 0.85f, 0.014f, kHair);
    return stamp;
  };
  figure(0, 1, 0.21f, Rgb(0xF07F2A))
      .Shape({{0.12f, 0.76f}, {0.12f, 0.68f}, {-0.42f, 0.62f}, {-0.36f, 0.76f}}, Color::White);
  figure(1, 0.95f, 0.14f, Rgb(0x3FB060))
      .Shape({{-0.12f, 0.93f}, {-0.21f, 0.75f}, {-0.3f, 0.48f}, {-0.07f, 0.8f}}, kHair);
  const Stamp vek = figure(2, 0.71f, 0.27f, Rgb(0x3F7FE0));
  vek.Shape({{-0.28f, 0.92f}, {-0.12f, 1.12f}, {0.12f, 1.12f}, {0.28f, 0.92f}}, Rgb(0x27509F));
  vek.Shape({{0.3f, 1.5f}, {0.5f, 1.3f}, {0.74f, 1.52f}, {0.5f, 1.42f}}, Rgb(0xFFD92E));
}

void PaintGlider(Image& image, Vector2 center, float span) {
  // Both coordinates are scaled by the width: in a picture of 200 by 100, {0.5, 0.16} is the pixel
  // (100, 32).
  const Stamp stamp{image, center * static_cast<float>(image.Width()), span * image.Width()};
  stamp.Shape({{0.05f, 0}, {0.12f, 0.3f}, {-0.12f, 0.02f}}, Rgb(0xC98A2E));
  stamp.Shape(
      {{0.5f, -0.01f}, {0.3f, 0.06f}, {-0.3f, 0.02f}, {-0.5f, 0.12f}, {-0.44f, -0.04f}, {0.2f, -0.08f}},
      Rgb(0xF2B640));
  stamp.Shape({{0.18f, 0}, {-0.08f, 0.26f}, {-0.38f, 0.36f}, {-0.14f, 0}}, Rgb(0xFFF1CF));
}

}  // namespace Sample
