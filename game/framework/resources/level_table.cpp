/*
 * Decides which packages each level needs and which materials it gets. LoadTunables resets the
 * object, reads the choices for every level and fills the residency masks of the scenery packages
 * from a fixed table; the two other residency builders then add the environment maps and ground
 * textures that those choices picked. UpdateResidentResources compares the masks with what is
 * loaded, and ApplyLevelMaterials re-skins the shared scenery. Worlds and levels count from 0 in
 * the methods, but from 1 in the World masks and the tunable names.
 */
#include "game/framework/resources/level_table.h"

#include <algorithm>
#include <cstdint>

#include "game/framework/data/tunables.h"
#include "game/framework/game.h"
#include "game/framework/resources/resource_manager.h"
#include "game/framework/resources/texture_patches.h"

namespace {

using namespace Package;

// Enemy model choices 1 to 4 become indices 0 to 3.
constexpr int kEnemyModelCount = 4;

/// The levels `first` to `last` of a world, all counted from 1, as a mask by level index.
constexpr uint32_t World(int world, int first, int last = 0) {
  // One bit for each level, so a level index must stay below 32.
  uint32_t mask = 0;
  // Without a `last`, the maximum equals `first` and the mask holds one level: World(2, 2) is just
  // the second level of world 2.
  for (int level = first; level <= std::max(first, last); ++level)
    mask |= 1u << LevelIndex(world - 1, level - 1);
  return mask;
}

// Themes may overlap. Levels 8 and 9 of world 1 are in both kCaves and kPassage, and so load the
// packages of both.
constexpr uint32_t kCaves = World(1, 2, 9) | World(3, 1, 2) | World(3, 7, 8);
constexpr uint32_t kCite = World(2, 7, 8);
constexpr uint32_t kYsmer = World(3, 3, 4) | World(3, 9, 10);
constexpr uint32_t kMaudit = World(3, 5, 6);
constexpr uint32_t kMuraille = World(2, 9, 10);
constexpr uint32_t kPassage = World(1, 8, 9);
constexpr uint32_t kSouterrain = World(2, 5, 6);
// A union of its four regions, so the shared donjon packages are resident wherever a regional one
// is.
constexpr uint32_t kDonjon = kMaudit | kMuraille | kPassage | kSouterrain;
constexpr uint32_t kForest = World(1, 1, 2) | World(1, 6, 7) | World(2, 2) | World(2, 9, 10);
constexpr uint32_t kRenaissance = World(2, 3, 4);
constexpr uint32_t kShaolin = World(1, 10) | World(2, 1);
constexpr uint32_t kTemple = kRenaissance | kShaolin;

struct SceneryUse {
  int package = 0;
  uint32_t levels = 0;
};

// Each package may have one row only: the lookup stops at the first match, while the residency
// builder would keep the last.
constexpr SceneryUse kSceneryUses[] = {
    {kPropCaves, kCaves},
    {kPropCavesBouddha, World(3, 1, 4)},
    {kPropCavesGuilin, World(1, 2, 5)},
    {kPropCavesPassage, World(1, 7, 9)},
    {kPropCavesTibet, World(3, 7, 8)},
    {kPropCite, kCite},
    {kPropYsmer, kYsmer},
    {kPropYsmerExt, World(3, 9)},
    {kPropYsmerInt, World(3, 10)},
    {kPropVireon, World(1, 1) | World(2, 2) | World(3, 5) | World(3, 10)},
    {kPropDonjon, kDonjon},
    {kPropDonjonMaudit, kMaudit},
    {kPropDonjonMuraille, kMuraille},
    {kPropDonjonPassage, kPassage},
    {kPropDonjonSouterrain, kSouterrain},
    {kPropForest, kForest},
    {kPropLabyrinthe, World(3, 2, 4)},
    {kPropTemple, kTemple},
    {kPropTempleRenaissance, kRenaissance},
    {kPropTempleShaolin, kShaolin},
    {kWallCaves, kCaves},
    {kWallCite, kCite},
    {kWallYsmer, kYsmer},
    {kWallDonjon, kDonjon},
    {kWallDonjonMaudit, kMaudit},
    {kWallDonjonMuraille, kMuraille},
    {kWallDonjonPassage, kPassage},
    {kWallDonjonSouterrain, kSouterrain},
    {kWallForest, kForest},
    {kWallTemple, kTemple},
    {kWallTempleRenaissance, kRenaissance},
    {kWallTempleShaolin, kShaolin},
};

/// Turns a choice counted from 1 into an index. A negative choice means the last one.
int ChoiceIndex(int choice, int count) { return choice < 0 ? count - 1 : std::clamp(choice, 1, count) - 1; }

}  // namespace

// Reads the fixed table and not the residency masks, so it works before LoadTunables has run. A
// package without a row gives false. For kWallCite, world 1 and level 6 give true, since they are
// level 7 of world 2 when counted from 1.
bool LevelUsesSceneryPackage(int package, int world, int level) {
  const auto* use = std::ranges::find(kSceneryUses, package, &SceneryUse::package);
  return use != std::end(kSceneryUses) && (use->levels >> LevelIndex(world, level) & 1) != 0;
}

// Starting from a fresh object matters because region ranges only ever widen and residency bits
// are only added; old values would otherwise survive a reload. It also clears the environment map
// and ground masks, so BuildResidencyEnvMaps and BuildResidencyGround have to run after it.
void CLevelTable::LoadTunables() {
  *this = {};
  for (const auto read : {&CLevelTable::ReadEnemyModel, &CLevelTable::ReadEnvMap,
                          &CLevelTable::ReadGroundLayers, &CLevelTable::ReadRegionAndVideos}) {
    // Splits the running number into world and level, both from 0. The readers add 1 again for the
    // names, so the first level reads "Enemy_Model_W01_L01".
    for (int i = 0; i < kLevelCount; ++i) (this->*read)(i / kLevelsPerWorld, i % kLevelsPerWorld);
  }
  BuildResidencyFromTable();
}

// Out-of-range choices are pulled in: 0 gives index 0, 9 gives index 3, and any negative number
// also gives 3.
void CLevelTable::ReadEnemyModel(int world, int level) {
  const int choice = TunableInt("Enemy_Model_W%02d_L%02d", world + 1, level + 1);
  levels_[LevelIndex(world, level)].enemyModel = ChoiceIndex(choice, kEnemyModelCount);
}

// One offset selects both the package and the asset, so the two runs must keep the same order.
// Choice 9 gives offset 8 and asset 797.
void CLevelTable::ReadEnvMap(int world, int level) {
  const int map =
      ChoiceIndex(TunableInt("EnvMap_W%02d_L%02d", world + 1, level + 1), Asset::kEnvironmentMapCount);
  LevelChoices& choices = levels_[LevelIndex(world, level)];
  choices.environmentMapPackage = Package::kFirstEnvironmentMap + map;
  choices.environmentMap = Asset::kFirstEnvironmentMap + map;
}

void CLevelTable::ReadGroundLayers(int world, int level) {
  LevelGroundRecord& ground = levels_[LevelIndex(world, level)].ground;
  char letter = 'A';
  for (GroundTextureSet& layer : ground.layers) {
    // The letter moves on with each layer, so the order of the array decides which tunable a layer
    // gets: A for the first, B for the second.
    const int choice = TunableInt("Ground_Layer_W%02d_L%02d_%c", world + 1, level + 1, letter++);
    const int index = ChoiceIndex(choice, Asset::kGroundLayerCount);
    layer = {kFirstGroundLayer + index, Asset::kFirstGroundTexture + index,
             Asset::kFirstGroundBlendMask + index};
  }
  const int chasm =
      ChoiceIndex(TunableInt("Ground_Chasm_W%02d_L%02d", world + 1, level + 1), Asset::kChasmTextureCount);
  // A chasm has no blend mask, hence kNone in the last place.
  ground.chasm = {kFirstChasm + chasm, Asset::kFirstChasmTexture + chasm, Asset::kNone};
}

void CLevelTable::ReadRegionAndVideos(int world, int level) {
  const int index = LevelIndex(world, level);
  LevelChoices& choices = levels_[index];
  // These three tunables are named by the level index plus 1, with no world number.
  choices.region = ChoiceIndex(TunableInt("Region_L%02d", index + 1), kRegionCount);
  // Every negative value is stored as -1; zero and above stay as they are.
  choices.videoB = std::max(TunableInt("VideoB_L%02d", index + 1), -1);
  choices.videoA = std::max(TunableInt("VideoA_L%02d", index + 1), -1);

  // Uses the region just stored. The range runs from the region's lowest to its highest level
  // index, so it can also span levels of other regions that lie between them.
  RegionLevels& range = regionLevels_[choices.region];
  range = {std::min(range.first, index), std::max(range.last, index)};
}

// Replaces the whole mask of each listed package and leaves the other packages alone.
void CLevelTable::BuildResidencyFromTable() {
  for (const SceneryUse& use : kSceneryUses) residency_[use.package] = use.levels;
}

// Needs the choices from LoadTunables. Levels that picked the same map each add their own bit to
// its package.
void CLevelTable::BuildResidencyEnvMaps() {
  for (int i = 0; i < kLevelCount; ++i) residency_[levels_[i].environmentMapPackage].set(i);
}

// Layers that share a package set the same bit again, which changes nothing.
void CLevelTable::BuildResidencyGround() {
  for (int i = 0; i < kLevelCount; ++i) {
    for (const GroundTextureSet& layer : levels_[i].ground.layers) residency_[layer.package].set(i);
    residency_[levels_[i].ground.chasm.package].set(i);
  }
}

// Goes through the packages in index order, so a load can be requested before a later package of
// the previous level is unloaded.
void CLevelTable::UpdateResidentResources(int world, int level) const {
  CResourceManager& resources = Game::Resources();
  // The next level may keep the shared models and not the region that re-skinned them.
  resources.RestoreBorrowedTextures();
  for (int package = 0; package < Package::kCount; ++package) {
    // Packages of other load groups are neither loaded nor unloaded here.
    if (PackageLoadGroup(package) != PackageGroup::PerLevel) continue;
    if (IsResident(package, world, level)) {
      resources.LoadPackageAsync(package);
    } else if (resources.IsPackageLoaded(package)) {
      resources.UnloadPackage(package);
    }
  }
}

void CLevelTable::ApplyLevelMaterials(int world, int level) const {
  CResourceManager& resources = Game::Resources();
  resources.ApplyEnvironmentMap(Level(world, level).environmentMap);
  for (const TexturePatchSet& set : TexturePatchSets()) {
    // Both packages are checked because one does not imply the other: level 3 of world 3 has
    // kPropCavesBouddha but not kPropCaves.
    if (IsResident(set.regionPackage, world, level) && IsResident(set.sharedPackage, world, level)) {
      resources.ApplyTexturePatches(set);
    }
  }
}

// If several levels use the video, the highest region wins. A video that no level uses gives
// region 0.
int CLevelTable::GetRegionOfVideo(int video) const {
  int region = 0;
  for (const LevelChoices& level : levels_) {
    if (level.videoA == video || level.videoB == video) region = std::max(region, level.region);
  }
  return region;
}

// The step must be a valid row of kCampaignSteps, as it is used unchecked. A level step takes its
// region directly, any other step through its cutscene.
int CLevelTable::GetRegionOfStep(int step) const {
  const CampaignStep& row = kCampaignSteps[step];
  return row.isLevel ? Level(row.world, row.level).region : GetRegionOfVideo(row.cutscene);
}
