#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/containers/array.h"
#include "engine/core/memory/pool_ptr.h"
#include "game/base/keys.h"
#include "game/world/elements/section_element.h"
#include "game/world/level/level_lighting.h"

class CEnemySpawn;
class CEnemyWaypoint;
class CGround;
class CLightSource;
class CMechanism;
class CPlayerPosition;
class CWall;
class CZone;
class CZoneCamera;
class CZoneDanger;
class CZoneFog;
enum class MechanismKind;

/// The guards who hold a key that is still to be won.
struct KeyCarriers {
  /// By key; null for a key that nobody holds.
  std::array<CEnemySpawn*, kKeyCount> carriers = {};
  /// Bit k: the carrier of key k is within the radius and well inside the screen.
  uint32_t onScreenMask = 0;
  /// The key of the nearest carrier, on screen or not.
  int nearestKey = kNoLevelKey;
};

struct CollectibleCount {
  int collected = 0;
  int total = 0;
};

/// The elements of one level: it owns them, keeps lists of them by kind, updates them and answers queries.
/// Queries give null when nothing matches; those about rays and cells also while the section is not shown.
class CSection {
 public:
  static constexpr int kHeroCount = 3;
  static constexpr int kStartGroupCount = 2;

  explicit CSection(Tresk::ContainerAllocator& pool);
  ~CSection();
  CSection(const CSection&) = delete;
  CSection& operator=(const CSection&) = delete;

  /// Replaces the contents with the stream's. On failure the reason is logged and the default level built.
  bool Read(CTaggedStream& stream);
  /// Replaces the contents with an empty level of 60 by 60 ground cells.
  void BuildDefaultLevel();
  /// Releases the visuals and destroys every element.
  void Clear();
  /// In ground cells, each clamped to 0..200.
  void SetGridSize(int width, int height);
  /// Null for a type that does not exist, and for mechanisms, which only a file can make.
  CSectionElement* CreateElement(SectionElementType type, int id);
  /// Builds the lists, and adds the ground, the wall and the camera zones where they are missing.
  void FinishLoad();
  void LinkChasmProps();

  /// Has every element create its visuals, or release them.
  void SetShown(bool shown);
  void ApplyViewMode(ViewMode mode);

  // The start of a level, in this order.
  void WireMechanisms();
  void NumberEnemyElements();
  void ResetMechanisms();
  void InitEnemySpawns();

  void StampStaticFootprints(CVoxel& grid);
  void StampDynamicFootprints(CVoxel& grid);
  void StampActorFootprints(CVoxel& grid);

  void UpdateMechanisms();
  void UpdateZones();
  void UpdateEnemies();
  void SaveCheckpoint();
  void RestoreCheckpoint();

  CEnemySpawn* PickEnemySpawn(const Tresk::Vector3& origin, const Tresk::Vector3& direction) const;
  /// Those under a fog that has not lifted are not picked.
  CMechanism* PickUsableMechanism(const Tresk::Vector3& origin, const Tresk::Vector3& direction) const;
  CMechanism* PickStatueTarget(const Tresk::Vector3& origin, const Tresk::Vector3& direction) const;
  CMechanism* FindMechanismAtCell(GridCell cell, MechanismKind kind) const;
  /// Bit k of `kindMask` stands for kind k.
  CMechanism* FindMechanismAtCellOfKinds(GridCell cell, uint32_t kindMask) const;
  /// Statues come before stands, those before plates, and those before the rest. A negative radius is no
  /// limit. Stands and plates count only while `carrying`.
  CMechanism* FindNearestUsableMechanism(const Tresk::Vector3& point, bool carrying, float radius) const;
  CMechanism* FindNearestPlatform(GridCell cell) const;
  CEnemyWaypoint* FindNearestWaypoint(const Tresk::Vector3& point) const;
  /// `type` is that of a kind of zone.
  CZone* FindZoneAt(const Tresk::Vector3& point, SectionElementType type) const;
  CZoneDanger* FindDangerZoneAt(const Tresk::Vector3& point) const;
  CZoneFog* FindFogZoneAt(const Tresk::Vector3& point) const;
  /// A negative radius is no limit.
  KeyCarriers CollectEnemiesOnScreen(const Tresk::Vector3& reference, float radius) const;
  CollectibleCount CountCollectibles() const;
  bool AllMechanismsIdle() const;
  void ClearFogAt(const Tresk::Vector3& point);

  /// Null for an id that no element has.
  CSectionElement* FindElement(int id) const;
  int NextElementId() const { return static_cast<int>(idMap_.Size()); }
  std::span<const Tresk::PoolPtr<CSectionElement>> Elements() const { return elements_; }
  std::span<CMechanism* const> Mechanisms() const { return mechanisms_; }
  std::span<CEnemySpawn* const> EnemySpawns() const { return enemySpawns_; }
  std::span<CLightSource* const> LightSources() const { return lightSources_; }
  /// Never null once a level is loaded.
  CGround* Ground() const { return ground_; }
  CWall* Wall() const { return wall_; }
  /// The one for the screen's shape.
  CZoneCamera* CameraZone() const;
  /// Null when the level has none.
  CPlayerPosition* StartPosition(int hero, int group) const { return startPositions_[hero][group]; }

  /// In ground cells.
  int Width() const { return width_; }
  int Height() const { return height_; }
  /// In cells of the level grid.
  int SubCellWidth() const { return width_ * kCellsPerGroundCell; }
  int SubCellHeight() const { return height_ * kCellsPerGroundCell; }

  CLightPresets lightPresets;
  /// Whether a guard has reported an alert this frame; heroes then cannot act.
  bool enemyAlert = false;

 private:
  bool ReadElement(CTaggedStream& stream);
  CSectionElement* Add(Tresk::PoolPtr<CSectionElement> element);
  void ResetLists();
  void AddToLists(CSectionElement& element);
  void AddMissingCameraZones();

  Tresk::ContainerAllocator& pool_;
  Tresk::Array<Tresk::PoolPtr<CSectionElement>> elements_;
  /// By element id.
  Tresk::Array<CSectionElement*> idMap_;
  Tresk::Array<CMechanism*> mechanisms_;
  Tresk::Array<CMechanism*> statues_;
  Tresk::Array<CZoneDanger*> dangerZones_;
  Tresk::Array<CZoneFog*> fogZones_;
  Tresk::Array<CEnemySpawn*> enemySpawns_;
  Tresk::Array<CLightSource*> lightSources_;
  CGround* ground_ = nullptr;
  CWall* wall_ = nullptr;
  std::array<std::array<CPlayerPosition*, kStartGroupCount>, kHeroCount> startPositions_ = {};
  CZoneCamera* wideCameraZone_ = nullptr;
  CZoneCamera* narrowCameraZone_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  bool shown_ = false;
};
