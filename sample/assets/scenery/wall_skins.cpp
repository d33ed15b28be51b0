/*
 * Paints the wall textures as 256 by 64 images, each from a function that turns a position into a
 * colour of the palette. One helper makes and fills the picture, and a skin supplies just the
 * pattern as a shader that refers to the caller's palette while the fill runs. Stripe counts are
 * whole multiples of kCellsAcross, so shifting a striped pattern by an eighth of the width lays it
 * on itself.
 */
#include "sample/assets/scenery/wall_skins.h"

#include "sample/assets/scenery/patterns.h"

namespace Sample {
namespace {

using namespace Tresk;

constexpr int kCellsAcross = 8;

template <class Shader>
Image Skin(Shader shader) {
  Image image(256, 64);
  image.Fill(shader);
  return image;
}

/// From 0 in the middle of each of `count` stripes, the first of which is centred on 0, to 1 between two.
float Stripes(float u, int count) { return 2 * AbsF(u * count - FloorF(u * count + 0.5f)); }

}  // namespace

Image RockSkin(const Palette& palette) {
  return Skin([&](Vector2 uv) {
    return Shade(palette.stone, 0.93f + 0.12f * Step(Swells(uv, 4, 9, 5), 0.5f, 0.12f));
  });
}

Image MasonrySkin(const Palette& palette) {
  return Skin([&](Vector2 uv) {
    const Piece block = Bricks(uv, kCellsAcross, 5, 1.9f, 0.5f);
    return Shade(palette.stone, Lerp(0.82f, 1.06f + 0.1f * block.chance, Step(block.inset, 0.05f, 0.04f)));
  });
}

Image FriezeSkin(const Palette& palette) {
  return Skin([&](Vector2 uv) {
    return Lerp(palette.cloth, palette.trim, Step(Stripes(uv.x, 2 * kCellsAcross), 0.7f, 0.1f));
  });
}

Image PlasterSkin(const Palette& palette) {
  return Skin([&](Vector2 uv) {
    const Color plaster = Shade(palette.stone, 1.04f + 0.05f * Swells(uv, 12, 4, 6));
    return Lerp(plaster, palette.wood, Step(Stripes(uv.x, kCellsAcross), 0.88f, 0.04f));
  });
}

Image RoofTileSkin(const Palette& palette) {
  return Skin([&](Vector2 uv) {
    return Shade(palette.trim, 1.04f - 0.26f * Step(Stripes(uv.x, 4 * kCellsAcross), 0.6f, 0.25f));
  });
}

Image PanelSkin(const Palette& palette) {
  return Skin([&](Vector2 uv) {
    // The distance in units to the panel's nearest edge. Eight panels share 4.8 units, so each is
    // 0.6 wide and its middle is 0.3 from a side; upright it reaches 0.5 either way from uv.y 0.55
    // and turns negative beyond.
    const float inset =
        std::min((1 - Stripes(uv.x, kCellsAcross)) * 0.3f, 0.5f - AbsF(uv.y - 0.55f) * kSkinPeriod.y);
    const Color lacquer = Shade(palette.trim, 0.85f + 0.2f * Step(inset, 0.1f, 0.01f));
    // Leaves a thin line of the cloth colour where the inset is close to 0.1, right on the edge
    // between the two lacquer tones.
    return Lerp(palette.cloth, lacquer, Step(AbsF(inset - 0.1f), 0.012f, 0.012f));
  });
}

}  // namespace Sample
