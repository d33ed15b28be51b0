#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "sample/art/model.h"
#include "sample/art/palette.h"

namespace Sample {

class PackageBuilder;

/// One row of the game's asset table, as a recipe sees it.
struct AssetRequest {
  explicit AssetRequest(int assetIndex);

  bool NameHas(std::string_view part) const { return name.find(part) != std::string::npos; }

  int asset = 0;
  std::string name;  ///< In full: "assets/gfx/props/forest_01/briques/go_rocher_10x05_m_01".
  const Palette& palette;
  /// In world units. Width and depth come from the name's "10x05", in grid cells, and the height from its
  /// "_b" (low), "_m" or "_h" (high); what the name lacks is 1.
  Vector3 size{1, 1, 1};
};

/// How to make the assets whose full names match a shell pattern: "*/go_levier_*".
struct Recipe {
  using MakeModel = Model (*)(const AssetRequest&);
  using MakeImage = Image (*)(const AssetRequest&);
  /// For anything else: adds an entry under the request's name.
  using AddEntry = void (*)(const AssetRequest&, PackageBuilder&);

  const char* pattern = "";
  std::variant<MakeModel, MakeImage, AddEntry> make;
};

using Recipes = std::span<const Recipe>;

// The families, in the order in which they are searched; the first recipe that matches is used.
Recipes HeroRecipes();
Recipes GuardRecipes();
Recipes AnimalRecipes();
Recipes PresentationRecipes();
Recipes MechanismRecipes();
Recipes WallRecipes();
Recipes GroundRecipes();
Recipes EffectRecipes();
Recipes PictureRecipes();
Recipes FontRecipes();
Recipes PropRecipes();

/// Adds the asset to its package.
void AddAsset(int asset, PackageBuilder& package);

}  // namespace Sample
