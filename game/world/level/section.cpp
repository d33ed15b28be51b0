/*
 * Owns a level's elements and finds them by id or by kind. `elements_` holds the ownership,
 * `idMap_` leads from ids to elements, and the lists and pointers by kind are plain views that
 * FinishLoad rebuilds from `elements_`. Creating an element enters it in the first two alone, so
 * the views need FinishLoad or AddToLists afterwards. FinishLoad also supplies a missing ground,
 * wall or camera zone.
 */
#include "game/world/level/section.h"

#include <algorithm>

#include "engine/core/math/game_random.h"
#include "game/actors/enemies/enemy_elements.h"
#include "game/actors/enemies/enemy_spawn.h"
#include "game/actors/mechanisms/mechanism.h"
#include "game/framework/game.h"
#include "game/world/elements/chasm.h"
#include "game/world/elements/light_source.h"
#include "game/world/elements/player_position.h"
#include "game/world/ground/ground.h"
#include "game/world/level/game_world.h"
#include "game/world/walls/wall.h"
#include "game/world/zones/zone_fog.h"

using Tresk::MakePooled;
using Type = SectionElementType;

namespace {

constexpr uint32_t kElementsStep = 100;
constexpr int kDefaultGridSide = 60;
// Near the grid's first corner, clear of its border.
constexpr int kDefaultStartColumns[] = {5, 10, 15};
constexpr int kDefaultStartRows[] = {5, 15};
constexpr GridCell kDefaultZoneAnchor{-2, -2};

Tresk::PoolPtr<CSectionElement> CreateSectionElement(Type type, int id, CSection& section,
                                                     Tresk::ContainerAllocator& pool) {
  switch (type) {
    case Type::Ground: return MakePooled<CGround>(pool, id, section);
    case Type::Wall: return MakePooled<CWall>(pool, id);
    case Type::PlayerPosition: return MakePooled<CPlayerPosition>(pool, id);
    case Type::Prop: return MakePooled<CProp>(pool, id);
    case Type::Chasm: return MakePooled<CChasm>(pool, id);
    case Type::ZoneDanger: return MakePooled<CZoneDanger>(pool, id);
    case Type::ZoneFog: return MakePooled<CZoneFog>(pool, id);
    case Type::EnemySpawn: return MakePooled<CEnemySpawn>(pool, id);
    case Type::EnemyWaypoint: return MakePooled<CEnemyWaypoint>(pool, id);
    case Type::EnemyLookAt: return MakePooled<CEnemyLookAt>(pool, id);
    case Type::ZoneCamera: return MakePooled<CZoneCamera>(pool, id);
    case Type::LightSource: return MakePooled<CLightSource>(pool, id);
    // Mechanisms are not made here, so asking for one gives null, as does a number outside the
    // enum.
    case Type::Mechanism: break;
  }
  return nullptr;
}

// The cast is unchecked, so `T` must be the class that CreateSectionElement makes for `type`.
template <class T>
T* Create(CSection& section, Type type) {
  return static_cast<T*>(section.CreateElement(type, section.NextElementId()));
}

void CreateCameraZone(CSection& section, GridCell anchor, std::span<const GridCell> corners) {
  CZoneCamera& zone = *Create<CZoneCamera>(section, Type::ZoneCamera);
  zone.anchor = anchor;
  zone.PlaceMarker();
  // Comparing addresses marks the last corner alone, even if an earlier one has the same cell.
  for (const GridCell& corner : corners) zone.polygon.InsertPoint(corner, &corner == &corners.back());
}

int32_t RandomGroundSeed() {
  // A random value of 0.5 gives the bits 0x40000000 and the seed 0x52345678. Values below 1 leave
  // the top bit clear, so the seed is not negative.
  const auto bits = static_cast<uint32_t>(RandomFloat01(Game::Random()) * 0x1p31f);
  return static_cast<int32_t>(bits ^ 0x12345678u);
}

}  // namespace

CSection::CSection(Tresk::ContainerAllocator& pool)
    : pool_(pool),
      elements_(pool, kElementsStep),
      idMap_(pool, kElementsStep),
      mechanisms_(pool),
      statues_(pool),
      dangerZones_(pool),
      fogZones_(pool),
      enemySpawns_(pool),
      lightSources_(pool) {
  lightPresets.SetDefaults();
}

CSection::~CSection() { Clear(); }

void CSection::BuildDefaultLevel() {
  Clear();
  // The default camera zone takes its corners from the grid's size, so this precedes FinishLoad.
  SetGridSize(kDefaultGridSide, kDefaultGridSide);
  lightPresets.SetDefaults();
  Create<CGround>(*this, Type::Ground);
  Create<CWall>(*this, Type::Wall);
  for (int hero = 0; hero < kHeroCount; ++hero) {
    for (int group = 0; group < kStartGroupCount; ++group) {
      CPlayerPosition& start = *Create<CPlayerPosition>(*this, Type::PlayerPosition);
      start.hero = hero;
      start.group = group;
      start.MoveBy(kDefaultStartColumns[hero], kDefaultStartRows[group], false);
    }
  }
  FinishLoad();
  // `ground_` is null until FinishLoad has filled the lists.
  ground_->surface.SetSeed(RandomGroundSeed());
}

void CSection::Clear() {
  // Visuals go while `ground_` still points to the ground; after ResetLists, SetShown would pass
  // it over.
  if (shown_) SetShown(false);
  // The lists and the map point to the elements, so they are emptied before these are destroyed.
  ResetLists();
  idMap_.Clear();
  elements_.Clear();
}

void CSection::SetGridSize(int width, int height) {
  width_ = std::clamp(width, 0, LevelFormat::kMaxGridSide);
  height_ = std::clamp(height, 0, LevelFormat::kMaxGridSide);
}

CSectionElement* CSection::CreateElement(SectionElementType type, int id) {
  return id >= 0 ? Add(CreateSectionElement(type, id, *this, pool_)) : nullptr;
}

CSectionElement* CSection::Add(Tresk::PoolPtr<CSectionElement> element) {
  if (!element) return nullptr;
  const auto id = static_cast<size_t>(element->Id());
  // Ids may leave gaps, which hold null: with 3 entries, id 7 inserts 5 nulls and makes the size
  // 8.
  if (id >= idMap_.Size()) idMap_.InsertN(idMap_.Size(), id + 1 - idMap_.Size(), nullptr);
  // Taken before the move below empties `element`. For a repeated id the map keeps the newest
  // element, while the earlier one stays owned by `elements_`.
  idMap_[id] = element.get();
  return elements_.EmplaceBack(std::move(element)).get();
}

CSectionElement* CSection::FindElement(int id) const {
  return id >= 0 && id < NextElementId() ? idMap_[static_cast<size_t>(id)] : nullptr;
}

CZoneCamera* CSection::CameraZone() const {
  return Game::World().IsWideScreen() ? wideCameraZone_ : narrowCameraZone_;
}

void CSection::FinishLoad() {
  // Starting from empty lists lets this run again without entering an element twice.
  ResetLists();
  for (const auto& element : elements_) AddToLists(*element);
  // Creation waits until the loop is over, since it appends to `elements_`.
  if (!ground_) ground_ = Create<CGround>(*this, Type::Ground);
  if (!wall_) wall_ = Create<CWall>(*this, Type::Wall);
  AddMissingCameraZones();
  wall_->RebuildTopology();
}

void CSection::ResetLists() {
  mechanisms_.Clear();
  statues_.Clear();
  dangerZones_.Clear();
  fogZones_.Clear();
  enemySpawns_.Clear();
  lightSources_.Clear();
  ground_ = nullptr;
  wall_ = nullptr;
  startPositions_ = {};
  wideCameraZone_ = narrowCameraZone_ = nullptr;
}

void CSection::AddToLists(CSectionElement& element) {
  switch (element.Type()) {
    case Type::Ground: ground_ = static_cast<CGround*>(&element); break;
    case Type::Wall: wall_ = static_cast<CWall*>(&element); break;
    case Type::ZoneDanger: dangerZones_.PushBack(static_cast<CZoneDanger*>(&element)); break;
    case Type::ZoneFog: fogZones_.PushBack(static_cast<CZoneFog*>(&element)); break;
    case Type::EnemySpawn: enemySpawns_.PushBack(static_cast<CEnemySpawn*>(&element)); break;
    case Type::LightSource: lightSources_.PushBack(static_cast<CLightSource*>(&element)); break;
    case Type::PlayerPosition: {
      auto& start = static_cast<CPlayerPosition&>(element);
      // A start outside the table's range stays an element but is not entered here.
      if (start.hero >= 0 && start.hero < kHeroCount && start.group >= 0 && start.group < kStartGroupCount) {
        startPositions_[start.hero][start.group] = &start;
      }
      break;
    }
    case Type::Mechanism:
      mechanisms_.PushBack(static_cast<CMechanism*>(&element));
      if (mechanisms_.Back()->GetKind() == MechanismKind::Statue) statues_.PushBack(mechanisms_.Back());
      break;
    case Type::ZoneCamera:
      // The first zone in element order becomes the wide one, the second the narrow one, and
      // further ones are passed over.
      if (!narrowCameraZone_)
        (wideCameraZone_ ? narrowCameraZone_ : wideCameraZone_) = static_cast<CZoneCamera*>(&element);
      break;
    default: break;
  }
}

void CSection::AddMissingCameraZones() {
  // The wide zone is settled first because a missing narrow one copies its anchor and corners.
  if (!wideCameraZone_) {
    // The corners lie one cell outside the grid on every side: 100 subcell columns give -1 and
    // 100.
    const GridCell corners[] = {
        {-1, -1}, {SubCellWidth(), -1}, {SubCellWidth(), SubCellHeight()}, {-1, SubCellHeight()}};
    CreateCameraZone(*this, kDefaultZoneAnchor, corners);
    AddToLists(*elements_.Back());
  }
  if (!narrowCameraZone_) {
    Tresk::Array<GridCell> corners;
    for (const ZonePoint& point : wideCameraZone_->polygon.Points()) corners.PushBack(point.cell);
    CreateCameraZone(*this, wideCameraZone_->anchor, corners);
    AddToLists(*elements_.Back());
  }
}

void CSection::LinkChasmProps() {
  Tresk::Array<CChasm*> chasms;
  chasms.Reserve(elements_.Size());
  for (const auto& element : elements_) {
    if (element->Type() == Type::Chasm) chasms.PushBack(static_cast<CChasm*>(element.get()));
  }
  MergeChasmRuns(chasms, width_, height_);
}

void CSection::SetShown(bool shown) {
  shown_ = shown;
  const auto apply = shown ? &CSectionElement::CreateVisuals : &CSectionElement::ReleaseVisuals;
  for (const auto& element : elements_) {
    // The ground is held back so that it comes after the other elements.
    if (element->Type() != Type::Ground) (*element.*apply)();
  }
  if (ground_) (*ground_.*apply)();
}

void CSection::ApplyViewMode(ViewMode mode) {
  // The mode is not remembered here: a hidden section must be given it again once shown.
  if (!shown_) return;
  for (const auto& element : elements_) element->ApplyViewMode(mode);
}
