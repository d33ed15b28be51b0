#include <array>

#include "game/framework/resources/asset_table.h"
#include "sample/art/landscape.h"
#include "sample/assets/package_builder.h"
#include "sample/assets/recipe.h"

namespace Sample {
namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 540;

/// Each level unlocks a picture of the party where that level lies.
constexpr std::array<const char*, Asset::kGalleryPictureCount> kGalleryPlaces = {"forest",
                                                                                 "forest",
                                                                                 "caves_guilin",
                                                                                 "caves_guilin",
                                                                                 "caves_guilin",
                                                                                 "forest_nuit",
                                                                                 "forest",
                                                                                 "caves",
                                                                                 "donjon",
                                                                                 "temple",
                                                                                 "temple_nuit",
                                                                                 "forest",
                                                                                 "temple_renaissance",
                                                                                 "temple_renaissance",
                                                                                 "souterrain",
                                                                                 "souterrain",
                                                                                 "cite",
                                                                                 "cite",
                                                                                 "muraille",
                                                                                 "muraille_nuit",
                                                                                 "caves_bouddha",
                                                                                 "caves_bouddha",
                                                                                 "labyrinthe",
                                                                                 "labyrinthe",
                                                                                 "donjon_maudit",
                                                                                 "donjon_maudit",
                                                                                 "caves_tibet",
                                                                                 "caves_tibet",
                                                                                 "ysmer",
                                                                                 "ysmer"};

Image LoadingScreen(const AssetRequest& request) {
  return PaintLandscape(kWidth, kHeight, request.name, request.asset);
}

Image GalleryPicture(const AssetRequest& request) {
  const int number = request.asset - Asset::kFirstGalleryPicture;
  const std::string_view place = kGalleryPlaces[number];
  Image image = PaintLandscape(kWidth, kHeight, place, number);
  PaintParty(image, number);
  if (number % 3 == 0 && !place.starts_with("caves"))
    PaintGlider(image, {0.25f + 0.5f * Noise(number, 2), 0.16f}, 0.13f);
  return image;
}

void AddEnvironmentMap(const AssetRequest& request, PackageBuilder& package) {
  constexpr int kSide = 16;
  const Palette& palette = request.palette;
  Image side(kSide, kSide);
  side.Fill(
      [&](Vector2 uv) { return uv.y < 0.5f ? Lerp(palette.sky, palette.horizon, uv.y * 2) : palette.stone; });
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
