/*
 * Paints loading screens, gallery pictures and environment maps. The table at the end pairs name
 * patterns with functions: two return an image, while AddEnvironmentMap writes its cube into the
 * package itself.
 */
#include <array>

#include "game/framework/resources/asset_table.h"
#include "sample/art/landscape.h"
#include "sample/art/level_views.h"
#include "sample/assets/package_builder.h"
#include "sample/assets/recipe.h"

namespace Sample {
namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 540;

Image LoadingScreen(const AssetRequest& request) {
  return PaintLandscape(kWidth, kHeight, request.name, request.asset);
}

Image GalleryPicture(const AssetRequest& request) {
  // The picture's number is its distance from the first gallery asset, which gets 0.
  return PaintArtwork(kWidth, kHeight, request.asset - Asset::kFirstGalleryPicture);
}

void AddEnvironmentMap(const AssetRequest& request, PackageBuilder& package) {
  constexpr int kSide = 16;
  const Palette& palette = request.palette;
  Image side(kSide, kSide);
  // The upper half fades from sky to horizon, halfway at uv.y = 0.25, and the lower half is plain
  // stone.
  side.Fill(
      [&](Vector2 uv) { return uv.y < 0.5f ? Lerp(palette.sky, palette.horizon, uv.y * 2) : palette.stone; });
  // The four sides share one image. The sky and stone faces must stay third and fourth in the
  // cube, the places for up and down.
  const auto around = side.ToTexture();
  const auto above = Image(kSide, kSide, palette.sky).ToTexture();
  const auto below = Image(kSide, kSide, palette.stone).ToTexture();
  package.writer.Add(
      request.name, Authoring::TextureSource::Cube(std::array{around, around, above, below, around, around}));
}

constexpr Recipe kRecipes[] = {
    {"*/background/textures/bg_*", LoadingScreen},
    {"*/gal_bg_*", GalleryPicture},
    {"*/envmap", AddEnvironmentMap},
};

}  // namespace

Recipes PictureRecipes() { return kRecipes; }

}  // namespace Sample
