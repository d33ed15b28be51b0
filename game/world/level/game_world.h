#pragma once

#include <array>
#include <cstdint>

#include "engine/core/math/shapes.h"
#include "engine/core/memory/pool_ptr.h"
#include "game/framework/data/tunables.h"
#include "game/world/grid/voxel.h"
#include "game/world/level/level.h"
#include "game/world/level/level_lighting.h"
#include "game/world/level/life_state.h"

class CLevelCamera;
class CPadTargetIndicator;
class CParticlePool;
class CPlayerManager;

/// Everything that exists while a level is played: `Game::World()`. Calls in the wrong state do nothing.
class CGameWorld {
 public:
  CGameWorld();
  ~CGameWorld();

  void Init();
  /// The world is destroyed a little later, once the managers have shut down; the scenes outlive it.
  void Shutdown();
  void LoadTuning(TuningPass pass);

  /// Builds the game manager's current level.
  void LoadLevel();
  void UnloadLevel();
  /// One frame of the level, on the game clock.
  void Update();
  void PostUpdate();
  /// Has the ground rebuild the dirty parts of its mesh.
  void RebuildGroundMesh();
  /// Stamps again what the grid's refresh requests ask for. Update does so every frame.
  void ApplyPendingUpdates();

  /// Has a checkpoint saved as soon as everything is at rest, and restarts the timer of the regular ones.
  void RequestCheckpoint();
  bool HasCheckpoint() const { return checkpointExists_; }
  /// Whether a checkpoint is asked for and not saved yet: it is saved on the first frame that allows it.
  bool IsCheckpointRequested() const { return checkpointRequested_; }
  /// False, with nothing changed, when none has been saved in this level.
  bool RestoreCheckpoint();
  /// Whether a checkpoint would be saved now, were one requested: when the level is settled and the current
  /// hero safe from the guards' posts.
  bool CanSaveCheckpoint() const;
  /// Whether all but the guards' sight allows a checkpoint: normal play in the play state, the activation
  /// chain idle, every hero able to act and every mechanism idle.
  bool IsSettledForCheckpoint() const;
  /// Whether the current hero, where they stand now, would be out of every guard's sight once a return to a
  /// checkpoint had put the guards back at their posts and made that hero current again. Guards perceive no
  /// other hero, so the others may stand anywhere. True without a current hero. A checkpoint is saved only
  /// then.
  bool CurrentHeroSafeFromPosts() const;

  bool IsLoaded() const { return state_ == LifeState::Loaded; }
  /// Whether the level's file could not be read, so that the empty default level stands in.
  bool IsDefaultLevel() const { return defaultLevel_; }
  /// Updates since the level was loaded.
  uint32_t FrameCounter() const { return frameCounter_; }
  /// The level's flat box, from the origin to its far corner.
  const Tresk::Aabb& Bounds() const { return bounds_; }

  CLevel& Level() { return level_; }
  /// Only from LoadLevel to UnloadLevel.
  CSection& Section() const { return *level_.Section(); }
  CVoxel& Grid() { return grid_; }
  CPlayerManager& Players() const { return *players_; }
  CLevelCamera& LevelCamera() const { return *levelCamera_; }
  CPadTargetIndicator& PadIndicator() const { return *padIndicator_; }
  CParticlePool& Particles() const { return *particles_; }

  /// The play camera's heading in radians, which props that face it take.
  float CameraYaw() const { return cameraYaw_; }
  bool IsWideScreen() const { return wideScreen_; }

  CLevelLighting lighting;
  /// Masks of LevelViewFlag.
  uint32_t LevelViewFlags = 0;
  /// The colours that an editor offers for light sources.
  std::array<Tresk::Color, 14> lightSourcePresets;

 private:
  void ResetForLevel();
  void UpdateLevelCamera();
  void StampStaticFootprints();
  void StampDynamicFootprints();
  void StampActorFootprints();
  void UpdateCheckpointTimer();
  void TrySaveCheckpoint();

  LifeState state_ = LifeState::None;
  Tresk::Aabb bounds_;
  CLevel level_;
  CVoxel grid_;
  Tresk::PoolPtr<CParticlePool> particles_;
  Tresk::PoolPtr<CPadTargetIndicator> padIndicator_;
  Tresk::PoolPtr<CPlayerManager> players_;
  Tresk::PoolPtr<CLevelCamera> levelCamera_;
  bool defaultLevel_ = false;
  uint32_t frameCounter_ = 0;
  bool checkpointRequested_ = false;
  bool checkpointExists_ = false;
  float checkpointTimer_ = 0;
  float cameraYaw_ = 0;
  bool wideScreen_ = true;
};
