/*
 * Runs a whole TestGame to check how packages are loaded and dropped, and how a level's tunables
 * choose what stays resident. Tunables and overlaid packages are set before the game starts or
 * runs to its menus, and the global managers are then asked for assets, packages and material
 * properties. For a change of level, UpdateResidentResources picks the packages, later frames
 * finish the loading, and ApplyLevelMaterials changes the materials. Texture checks compare
 * pointers, so they show which texture a material holds, not how it looks.
 */
#include <gtest/gtest.h>

#include "engine/core/properties/property_list.h"
#include "engine/graphics/device/texture.h"
#include "engine/resource/records/render_material_resource.h"
#include "game/framework/resources/assets.h"
#include "game/framework/resources/level_table.h"
#include "game/framework/resources/resource_manager.h"
#include "game/world/level/game_world.h"
#include "tests/game/framework/resources/stand_in_package.h"
#include "tests/support/test_game.h"

namespace {

using Testing::TestGame;

// The wait must stand between the two calls: packages can still be pending after the first, and
// the second works on the materials inside them. A failed ASSERT returns from this helper alone,
// so ApplyLevelMaterials is skipped while the calling test goes on.
void MakeResident(TestGame& game, int world, int level) {
  Game::Levels().UpdateResidentResources(world, level);
  ASSERT_TRUE(game.RunUntil([] { return !Game::Resources().ArePackagesPending(); }));
  Game::Levels().ApplyLevelMaterials(world, level);
}

/// Gives the package a material of that name, and builds one of its models with it.
void AddModel(Authoring::PackageWriter& writer, const std::string& model, const std::string& material,
              bool patchable = false) {
  using Authoring::Property;
  // All materials of a package share this one texture, so only the first model adds it.
  if (!writer.Contains("own")) writer.Add("own", Authoring::TextureSource::Solid(1, 1, {}));
  // Every map starts as "own" and both light factors as -1, which lets a check tell a replaced
  // value from one that was left alone or given back.
  writer.Add(material,
             Authoring::MaterialSource{.properties = {Property::Texture("diffuse_map", "own"),
                                                      Property::Texture("gloss_map", "own"),
                                                      Property::Texture("environment_cube_map", "own"),
                                                      Property::Float("g_fake_light_ambient_factor", -1),
                                                      Property::Float("g_fake_light_dir_light_factor", -1)}});
  writer.Add(material + " mesh",
             Authoring::MeshSource{.subMeshes = {{Authoring::GeometrySource::Quad(), {material}}}});
  Authoring::GoModelSource source{{Authoring::ComponentSource::Render(material + " mesh")}};
  if (patchable) source.components.push_back({"gc_apply_patch_texture"});
  writer.Add(model, source);
}

// Reads from the material's defaults, where the level's changes show up. Package, material and
// property must all exist, because both lookups are dereferenced directly.
const Tresk::Property& MaterialProperty(int package, std::string_view material, std::string_view name) {
  const Tresk::MaterialHandle handle = Game::Resources().FindPackageResource(package, material);
  return *handle->defaults->Find(Tresk::InternedString(name));
}

const Tresk::TTexture* OwnTexture(int package) {
  return Tresk::TextureHandle(Game::Resources().FindPackageResource(package, "own")).Get();
}

TEST(ResourceManager, ResolvesAnAssetExactlyWhileItsPackageIsLoaded) {
  TestGame game;
  game.Start();
  CResourceManager& resources = Game::Resources();
  EXPECT_TRUE(ResolvedAsset(Asset::kFonts));
  EXPECT_TRUE(ParticleAsset(Asset::kFirstEffect));
  EXPECT_FALSE(ResolvedAsset(Asset::kOru));
  EXPECT_FALSE(ResolvedAsset(Asset::kCount));

  // Gallery packages and their pictures are numbered in step, so the same offset of 3 names both,
  // and picture 4 must stay unresolved.
  resources.LoadPackageSync(Package::kFirstGalleryPicture + 3);
  EXPECT_TRUE(TextureAsset(Asset::kFirstGalleryPicture + 3));
  EXPECT_FALSE(TextureAsset(Asset::kFirstGalleryPicture + 4));
  resources.UnloadPackage(Package::kFirstGalleryPicture + 3);
  EXPECT_FALSE(TextureAsset(Asset::kFirstGalleryPicture + 3));

  resources.LoadPackageAsync(Package::kFirstChasm);
  resources.LoadPackageAsync(Package::kFirstChasm + 1);
  // Unloading a package whose load is still pending must cancel it: once the menus are reached the
  // first chasm texture resolves and the second does not.
  resources.UnloadPackage(Package::kFirstChasm + 1);
  EXPECT_TRUE(resources.ArePackagesPending());
  game.RunToMenus();
  EXPECT_TRUE(TextureAsset(Asset::kFirstChasmTexture));
  EXPECT_FALSE(TextureAsset(Asset::kFirstChasmTexture + 1));
}

TEST(ResourceManager, ADamagedUiPackageIsAFatalErrorThatNamesIt) {
  constexpr int kMenus = 2;
  // EXPECT_EXIT runs the block in a child process, so the fatal exit ends that process and not the
  // test run. The overlay has to be written before RunToMenus, which reads the damaged package.
  EXPECT_EXIT(
      {
        TestGame game;
        game.Overlay().WriteText(kUiLayouts[kMenus].path, "not a package");
        game.RunToMenus();
      },
      testing::ExitedWithCode(EXIT_FAILURE), "Fatal Error: .*menus_ms_ss.rcb\" is damaged");
}

// Tunables count worlds, levels and choices from 1 and the table from 0, so W02_L03 is Level(1,
// 2), and an enemy model of 3 is stored as 2. Choices beyond either end, fractions and huge floats
// must still give a valid entry.
TEST(LevelTable, LimitsEveryChoiceAndTakesANegativeOneForTheLast) {
  TestGame game;
  game.SetTunable("Ground_Layer_W02_L03_A", 0);
  game.SetTunable("Ground_Layer_W02_L03_B", 7.9f);
  game.SetTunable("Ground_Layer_W02_L03_C", -3);
  game.SetTunable("Ground_Chasm_W02_L03", 1e20f);
  game.SetTunable("Enemy_Model_W02_L03", 3);
  game.SetTunable("EnvMap_W02_L03", 10);
  // These names count levels straight through at ten to a world: L13 is index 12, the same level
  // as W02_L03. Both levels get video 77 but different regions.
  for (const auto& [level, region] : {std::pair{"13", 5}, {"20", 2}}) {
    game.SetTunable(std::string("Region_L") + level, region);
    game.SetTunable(std::string("VideoA_L") + level, 77);
    game.SetTunable(std::string("VideoB_L") + level, -5);
  }
  game.Start();

  const CLevelTable& table = Game::Levels();
  const LevelChoices& level = table.Level(1, 2);
  EXPECT_EQ(level.ground.layers[0].texture, 731);
  EXPECT_EQ(level.ground.layers[1].blendMask, 763);
  EXPECT_EQ(level.ground.layers[2].package, 62);
  EXPECT_EQ(level.ground.chasm.texture, 788);
  EXPECT_EQ(level.enemyModel, 2);
  EXPECT_EQ(level.environmentMap, 797);
  EXPECT_EQ(level.videoB, -1);
  // Levels 13 and 20 share the video, and the answer is the region of the earlier one, 5 stored as
  // 4. An unknown video gives region 0.
  EXPECT_EQ(table.GetRegionOfVideo(77), 4);
  EXPECT_EQ(table.GetRegionOfVideo(78), 0);
  // Only bounds are checked, since other levels may belong to these regions too and widen the
  // span.
  EXPECT_LE(table.LevelsOfRegion(4).first, 12);
  EXPECT_GE(table.LevelsOfRegion(1).last, 19);
  for (const int package : {37, 43, 62, 68, 77}) EXPECT_TRUE(table.IsResident(package, 1, 2)) << package;
}

TEST(LevelTable, KeepsWhatTwoLevelsShareAndDropsTheRest) {
  TestGame game;
  game.RunToMenus();
  MakeResident(game, 0, 1);
  const int caveWall = FindAsset("assets/gfx/walls/caves_01/go_line_01").value();
  // The slot's address is kept to show later that the package stayed loaded and was not dropped
  // and read again.
  const Tresk::ResourceSlot* before = ResolvedAsset(caveWall);
  EXPECT_TRUE(Game::Resources().IsPackageLoaded(Package::kWallForest));

  // Called without MakeResident's wait, so what follows holds right after the call: shared
  // packages are still there and the unneeded one is already gone.
  Game::Levels().UpdateResidentResources(0, 2);
  EXPECT_EQ(ResolvedAsset(caveWall), before);
  // Without this, two null slots would pass the comparison above.
  EXPECT_TRUE(before);
  EXPECT_FALSE(Game::Resources().IsPackageLoaded(Package::kWallForest));
  EXPECT_TRUE(Game::Resources().IsPackageLoaded(Package::kPlayers));
}

// A patch applies by the material's name and, for the limit models, by a component of the model.
// Each overlaid package therefore holds a near miss beside the material that should change:
// "wall#upper" beside "wall#up", and a model without the patch component beside one that has it.
TEST(LevelTable, ReskinsSharedModelsForARegionAndGivesThemTheirOwnTexturesBack) {
  using namespace Package;
  TestGame game;
  Authoring::PackageWriter walls;
  AddModel(walls, "assets/gfx/walls/caves_01/go_line_01", "wall#up");
  AddModel(walls, "assets/gfx/walls/caves_01/go_line_02", "wall#upper");
  game.Overlay().Write(PackagePath(kWallCaves), Testing::CompletePackage(walls, kWallCaves));
  Authoring::PackageWriter props;
  AddModel(props, "assets/gfx/props/caves_01/limits/go_limit_north_01", "marked#limit_up",
           /*patchable=*/true);
  AddModel(props, "assets/gfx/props/caves_01/limits/go_limit_south_01", "plain#limit_up");
  game.Overlay().Write(PackagePath(kPropCaves), Testing::CompletePackage(props, kPropCaves));
  game.RunToMenus();

  // This level swaps both maps of the wall but only the diffuse map of the marked limit, whose
  // gloss map stays its own.
  MakeResident(game, 0, 4);
  EXPECT_EQ(MaterialProperty(kWallCaves, "wall#up", "diffuse_map").Texture(), TextureAsset(800).Get());
  EXPECT_EQ(MaterialProperty(kWallCaves, "wall#up", "gloss_map").Texture(), TextureAsset(801).Get());
  EXPECT_EQ(MaterialProperty(kWallCaves, "wall#upper", "diffuse_map").Texture(), OwnTexture(kWallCaves));
  EXPECT_EQ(MaterialProperty(kPropCaves, "marked#limit_up", "diffuse_map").Texture(),
            TextureAsset(802).Get());
  EXPECT_EQ(MaterialProperty(kPropCaves, "marked#limit_up", "gloss_map").Texture(), OwnTexture(kPropCaves));
  EXPECT_EQ(MaterialProperty(kPropCaves, "plain#limit_up", "diffuse_map").Texture(), OwnTexture(kPropCaves));
  // The factor was authored as -1, so a match with the world's lighting shows that it was written.
  EXPECT_EQ(MaterialProperty(kWallCaves, "wall#up", "g_fake_light_dir_light_factor").Get<float>(),
            Game::World().lighting.fakeLightFactor);

  // The next level does without the region's package, so patched materials must let go of its
  // textures. The environment map does not go back to "own" but follows the new level's choice.
  MakeResident(game, 0, 5);
  ASSERT_FALSE(Game::Resources().IsPackageLoaded(kPropCavesGuilin));
  EXPECT_EQ(MaterialProperty(kWallCaves, "wall#up", "diffuse_map").Texture(), OwnTexture(kWallCaves));
  EXPECT_EQ(MaterialProperty(kPropCaves, "marked#limit_up", "diffuse_map").Texture(), OwnTexture(kPropCaves));
  EXPECT_EQ(MaterialProperty(kWallCaves, "wall#up", "environment_cube_map").Texture(),
            TextureAsset(Game::Levels().Level(0, 5).environmentMap).Get());
}

}  // namespace
