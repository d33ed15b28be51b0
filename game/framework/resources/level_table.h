#pragma once

#include <array>
#include <bitset>

#include "game/framework/progress/campaign_sequence.h"
#include "game/framework/resources/asset_table.h"
#include "game/framework/resources/package_table.h"

struct GroundTextureSet {
  int package = 0;
  int texture = Asset::kNone;
  int blendMask = Asset::kNone;
};

struct LevelGroundRecord {
  /// Layers A, B and C.
  std::array<GroundTextureSet, 3> layers;
  /// Has no blend mask.
  GroundTextureSet chasm;
};

/// What the tunables choose for one level.
struct LevelChoices {
  LevelGroundRecord ground;
  /// The guards' model variant, 0 to 3.
  int enemyModel = 0;
  int environmentMapPackage = 0;
  int environmentMap = Asset::kNone;
  /// On the world map, 0 to 5.
  int region = 0;
  /// Cut-scenes that belong to the level, or -1. They may lie beyond the last cut-scene.
  int videoB = -1;
  int videoA = -1;
};

/// The lowest and highest level index of a region; `first` is above `last` when it has no level.
struct RegionLevels {
  int first = kLevelCount - 1;
  int last = 0;
};

/// What each level needs of the packages, and the choices made for it. Filled while the game starts.
class CLevelTable {
 public:
  /// Reads every level's choices from the tunables, and marks the prop and wall packages that it needs.
  void LoadTunables();
  void BuildResidencyEnvMaps();
  void BuildResidencyGround();

  /// Queues the per-level packages that a level needs and unloads the others.
  void UpdateResidentResources(int world, int level) const;
  /// Gives the loaded models the level's environment map and its region's textures.
  void ApplyLevelMaterials(int world, int level) const;

  const LevelChoices& Level(int levelIndex) const { return levels_[levelIndex]; }
  const LevelChoices& Level(int world, int level) const { return levels_[LevelIndex(world, level)]; }
  const RegionLevels& LevelsOfRegion(int region) const { return regionLevels_[region]; }
  /// The highest region among the levels that name the video; 0 when none does.
  int GetRegionOfVideo(int video) const;
  /// `step` indexes kCampaignSteps.
  int GetRegionOfStep(int step) const;
  bool IsResident(int package, int world, int level) const {
    return residency_[package][LevelIndex(world, level)];
  }

 private:
  void ReadEnemyModel(int world, int level);
  void ReadEnvMap(int world, int level);
  void ReadGroundLayers(int world, int level);
  void ReadRegionAndVideos(int world, int level);
  void BuildResidencyFromTable();

  std::array<LevelChoices, kLevelCount> levels_;
  std::array<RegionLevels, kRegionCount> regionLevels_;
  std::array<std::bitset<kLevelCount>, Package::kCount> residency_;
};

/// Whether a level needs a package of regional props or walls. Unlike its other needs, no tunable changes
/// this.
bool LevelUsesSceneryPackage(int package, int world, int level);
