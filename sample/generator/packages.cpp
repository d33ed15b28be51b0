/*
 * Writes the system package, which holds one shader and stays plain, then a compressed package for
 * each index of the game's table.
 */
#include "game/framework/resources/asset_table.h"
#include "game/framework/resources/package_table.h"
#include "sample/assets/package_builder.h"
#include "sample/assets/recipe.h"
#include "sample/generator/stages.h"

namespace Sample {
namespace {

using Authoring::Packing;

void GenerateSystemPackage(const DataFolder& data) {
  Authoring::PackageWriter package;
  package.Add("shader/system_sprite", LoadShader("sprite"));
  data.Write(kSystemPackagePath, package, Packing::Plain);
}

void GeneratePackage(const DataFolder& data, int index) {
  PackageBuilder package;
  // Goes through the whole asset table for each package, so assets are added in the order of their
  // numbers. A package that no asset names is still written.
  for (int asset = 0; asset < Asset::kCount; ++asset) {
    if (AssetTable()[asset].package == index) AddAsset(asset, package);
  }
  data.Write(PackagePath(index), package.writer, Packing::Compressed);
}

}  // namespace

void GeneratePackages(const DataFolder& data) {
  GenerateSystemPackage(data);
  for (int index = 0; index < Package::kCount; ++index) GeneratePackage(data, index);
}

}  // namespace Sample
