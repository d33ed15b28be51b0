/*
 * Turns an asset index into a package entry: AssetRequest reads palette and size out of the
 * asset's name, FindRecipe picks the first fitting recipe, and AddAsset runs it and stores the
 * result by its kind.
 */
#include "sample/assets/recipe.h"

#include <fnmatch.h>

#include <cstdio>

#include "game/framework/resources/asset_table.h"
#include "game/world/grid/grid_cell.h"
#include "host/system/fatal_error.h"
#include "sample/assets/package_builder.h"

namespace Sample {
namespace {

constexpr std::pair<std::string_view, float> kHeightByLetter[] = {
    {"_b_", 0.7f}, {"_m_", 1.2f}, {"_mr_", 1.2f}, {"_h_", 1.9f}};

Vector3 SizeInName(const std::string& name) {
  Vector3 size{1, 1, 1};
  // Scans the file name only; without a slash the loop never runs and the size stays 1. "_10x05"
  // reads as 10 by 5 cells, and a later match replaces an earlier one.
  for (std::size_t at = name.rfind('/'); at < name.size(); ++at) {
    int width = 0, depth = 0;
    if (std::sscanf(name.c_str() + at, "_%2dx%2d", &width, &depth) == 2)
      size = {width * kCellSize, 1, depth * kCellSize};
  }
  for (const auto& [letter, height] : kHeightByLetter) {
    // A height of 1 means none is set yet, so the first fitting row of the table wins.
    if (name.find(letter, name.rfind('/')) != std::string::npos && size.y == 1) size.y = height;
  }
  return size;
}

const Recipe* FindRecipe(const std::string& name) {
  for (const auto family :
       {HeroRecipes, GuardRecipes, AnimalRecipes, PresentationRecipes, MechanismRecipes, WallRecipes,
        GroundRecipes, EffectRecipes, PictureRecipes, FontRecipes, PropRecipes}) {
    for (const Recipe& recipe : family()) {
      if (fnmatch(recipe.pattern, name.c_str(), 0) == 0) return &recipe;
    }
  }
  return nullptr;
}

}  // namespace

AssetRequest::AssetRequest(int assetIndex)
    : asset(assetIndex),
      name(AssetTable()[assetIndex].name),
      palette(PaletteFor(name)),
      size(SizeInName(name)) {}

void AddAsset(int asset, PackageBuilder& package) {
  const AssetRequest request(asset);
  const Recipe* recipe = FindRecipe(request.name);
  // The recipe is dereferenced next, so this relies on FatalError not returning.
  if (recipe == nullptr) Host::FatalError("No recipe makes the asset \"%s\".", request.name.c_str());

  if (const auto* makeModel = std::get_if<Recipe::MakeModel>(&recipe->make)) {
    package.AddModel(request.name, (*makeModel)(request));
  } else if (const auto* makeImage = std::get_if<Recipe::MakeImage>(&recipe->make)) {
    package.writer.Add(request.name, (*makeImage)(request).ToTexture());
  } else {
    std::get<Recipe::AddEntry>(recipe->make)(request, package);
  }
}

}  // namespace Sample
