/*
 * Pins down the static tables that link assets, packages, levels and texture patches, without
 * starting a game. Assets are addressed by index and packages by number, so a row that moves or
 * goes missing would silently change what other data refers to. Sample rows, totals and
 * cross-checks between the tables catch that.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/framework/progress/campaign_sequence.h"
#include "game/framework/resources/asset_table.h"
#include "game/framework/resources/level_table.h"
#include "game/framework/resources/package_table.h"
#include "game/framework/resources/texture_patches.h"

namespace {

// Each row is checked both ways, from name to index and from index to package. The samples run
// from the first entry to index 867, so an insertion or removal between them shifts at least one.
TEST(AssetTable, KeepsTheNumbersThatLibraryFilesStore) {
  struct Row {
    int index;
    const char* package;
    const char* name;
  };
  for (const Row& row : {
           Row{0, "pkg_fonts", "assets/interface/hd_platforms/fonts/fonts_ui"},
           Row{10, "pkg_prop_common", "assets/gfx/characters/go_chicken"},
           Row{165, "pkg_wall_ysmer01", "assets/gfx/walls/ysmer_01/go_pilar_01"},
           Row{324, "pkg_prop_common", "assets/gfx/props/commun/deco/go_chicken"},
           Row{702, "pkg_wall_common", "assets/gfx/helpers/go_helper_box"},
           Row{782, "pkg_ground_tex_z", "assets/gfx/ground/z_labo/blend_masks"},
           Row{797, "pkg_envmap_ysmerb", "assets/gfx/env_maps/env_9_ysmer_b/envmap"},
           Row{837, "pkg_loading_screen", "assets/gfx/rtc/background/textures/bg_loading_not_po2"},
           Row{867, "Pkg_Gallery_30", "assets/interface/hd_platforms/menus_ms/sprites/gal_bg_30_not_po2"},
       }) {
    EXPECT_EQ(FindAsset(row.name), row.index);
    EXPECT_EQ(PackageName(AssetTable()[row.index].package), row.package);
  }
  EXPECT_EQ(AssetTable()[726].extra, 8);
}

// Sets drop duplicates, so a repeated name would leave fewer than 868.
TEST(AssetTable, NamesAreUniqueAndEveryPackageHoldsSomething) {
  std::set<std::string> names;
  std::set<int> packages;
  for (const AssetInfo& asset : AssetTable()) {
    names.insert(asset.name);
    packages.insert(asset.package);
    // Kind and name must agree in both directions: a game object has "/go_" in its path, and
    // nothing else does.
    EXPECT_EQ(asset.kind == AssetKind::GameObject, asset.name.find("/go_") != std::string::npos)
        << asset.name;
  }
  EXPECT_EQ(names.size(), 868u);
  EXPECT_EQ(packages.size(), 128u);
}

TEST(LevelTable, EveryLevelHasWallsAndPatchesComeFromTheirRegionsPackage) {
  int uses = 0;
  for (int i = 0; i < kLevelCount; ++i) {
    bool hasWalls = false;
    for (int package = 0; package < Package::kCount; ++package) {
      // A flat index splits into world and level at ten to a world, so 12 is world 1, level 2.
      if (!LevelUsesSceneryPackage(package, i / 10, i % 10)) continue;
      ++uses;
      hasWalls |= PackageName(package).starts_with("pkg_wall");
    }
    EXPECT_TRUE(hasWalls) << i;
  }
  // Counts pairs of level and package, so a package used by three levels adds three.
  EXPECT_EQ(uses, 120);

  for (const TexturePatchSet& set : TexturePatchSets()) {
    for (const TexturePatch& patch : set.patches) {
      for (const int texture : {patch.diffuse, patch.gloss}) {
        // A patch may leave either map out with kNone. One it does name must sit in the set's own
        // region package.
        EXPECT_TRUE(texture == Asset::kNone || AssetTable()[texture].package == set.regionPackage) << texture;
      }
    }
  }
}

}  // namespace
