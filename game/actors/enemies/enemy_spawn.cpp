/*
 * Loads a guard, links it to its waypoint, partner and danger zone, and runs its frame. BeginLevel
 * and RestoreCheckpoint both go through StartPatrol, which resets perception and puts the guard on
 * its route. Update then lets perception change the state before that state's handler moves the
 * guard, and brings the visuals, detection line and trail up to date last.
 */
#include "game/actors/enemies/enemy_spawn.h"

#include "engine/animation/skeleton.h"
#include "game/actors/enemies/enemy_tuning.h"
#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/framework/app/startup_names.h"
#include "game/framework/data/tagged_stream.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/progress/profile_manager.h"
#include "game/framework/resources/level_table.h"
#include "game/framework/view/projection.h"
#include "game/world/level/game_world.h"
#include "game/world/level/section.h"
#include "game/world/visuals/common_game_object.h"
#include "game/world/zones/zone.h"

using namespace EnemyFormat;
using Tresk::Vector3;

namespace {

constexpr float kLongestLine = 8;
constexpr Vector3 kLineAtGuard{0, 1.35f, 0};
constexpr Vector3 kLineAtHero{0, 1.15f, 0};
// Centre and half extents: the box stands on the ground, 0.8 wide and 1.6 high.
constexpr Tresk::Aabb kPickBox{{0, 0.8f, 0}, {0.4f, 0.8f, 0.4f}};

EnemyKind KindOfCurrentLevel() {
  return static_cast<EnemyKind>(Game::Levels().Level(Game::Manager().CurrentLevelIndex()).enemyModel);
}

// Read afresh on each call, so a change of the option reaches the trail at the next Update.
bool AreTrailsHidden() { return !Game::Profile().options.help; }

}  // namespace

CEnemySpawn::CEnemySpawn(int id)
    : CEnemyElement(SectionElementType::EnemySpawn, id), kind_(KindOfCurrentLevel()), line_(kLongestLine) {}

bool CEnemySpawn::Load(CTaggedStream& stream) {
  return stream.ReadBlock(kSpawnTag, [&] {
    return LoadCommon(stream) && stream.ReadBlock(kSpawnDataTag, [&] { return LoadSpawnData(stream); });
  });
}

bool CEnemySpawn::LoadSpawnData(CTaggedStream& stream) {
  const int size = stream.ReadU8();
  startWaypointId_ = stream.ReadI32();
  partnerId_ = stream.ReadI32();
  const int key =
      stream.Version() >= kFirstVersionWithKey ? static_cast<int8_t>(stream.ReadU8()) : kNoLevelKey;
  // Checked before the casts below, so a refused size or key never reaches the members, though
  // both ids have been overwritten by then.
  if (size >= kEnemySizeCount || key >= kKeyCount) return false;
  size_ = static_cast<EnemySize>(size);
  // The byte was read as signed, so 255 arrives as -1; every negative value becomes the one "no
  // key" value.
  carriedKey_ = key < 0 ? kNoLevelKey : key;
  return true;
}

// The order of the fields must match LoadSpawnData.
void CEnemySpawn::Save(CTaggedStream& stream) const {
  stream.WriteBlock(kSpawnTag, [&] {
    SaveCommon(stream);
    stream.WriteBlock(kSpawnDataTag, [&] {
      stream.WriteU8(static_cast<uint8_t>(size_));
      stream.WriteI32(startWaypointId_);
      stream.WriteI32(partnerId_);
      stream.WriteU8(static_cast<uint8_t>(carriedKey_));
    });
  });
}

void CEnemySpawn::ResolveLinks() {
  CEnemyElement::ResolveLinks();
  partner_ = static_cast<CEnemySpawn*>(FindLinked(partnerId_, SectionElementType::EnemySpawn));
  // In the editor the ids follow the level: the partner's is taken from the element really found,
  // and the start becomes the nearest waypoint. This has to come before the start waypoint is
  // looked up by its id below.
  if (IsEditing()) {
    partnerId_ = IdOf(partner_);
    startWaypointId_ = IdOf(Game::World().Section().FindNearestWaypoint(WorldPosition()));
  }
  dangerZone_ = static_cast<CZoneDanger*>(FindLinked(DangerZoneId(), SectionElementType::ZoneDanger));
  startWaypoint_ =
      static_cast<CEnemyWaypoint*>(FindLinked(startWaypointId_, SectionElementType::EnemyWaypoint));
}

void CEnemySpawn::ApplyViewMode(ViewMode mode) {
  system_.visual.SetShown(mode == ViewMode::Play ? state_ != EnemyState::Inactive
                                                 : IsShownForEditing(mode, LevelViewFlag::Enemies));
}

void CEnemySpawn::SetSelected(bool selected) {
  CEnemyElement::SetSelected(selected);
  system_.visual.SetHighlight(SelectionHighlight());
}

std::optional<float> CEnemySpawn::RayTest(const Vector3& origin, const Vector3& direction) {
  if (!system_.Body() || !system_.visual.IsShown()) return std::nullopt;
  // The box moves with the visual but does not turn with it.
  return RayIntersectAabb({system_.visual.GetPosition() + kPickBox.center, kPickBox.halfExtents}, origin,
                          direction);
}

void CEnemySpawn::CreateVisuals() {
  if (!system_.IsBuilt()) {
    // True when x and z are both even or both odd: (3, 5) counts as even, (2, 3) does not. Cells
    // that share a side therefore differ.
    const bool onEvenCell = ((Cell().x ^ Cell().z) & 1) == 0;
    system_.Dress(kind_, size_, onEvenCell);
    system_.Build();
    PlaceVisuals();
  }
  FindHeadBone();
}

void CEnemySpawn::FindHeadBone() {
  CCommonGameObject* body = system_.Body();
  if (!body) return;
  const Tresk::NameView name =
      StartupNames::Get(size_ == EnemySize::Big ? StartupName::BigGuardHead : StartupName::SmallGuardHead);
  // May stay null, in which case GetEyeDirection uses the body's facing.
  headBone_ = body->FindBone(name);
  if (headBone_) body->SetBoneMaskByName(name);
}

void CEnemySpawn::ReleaseVisuals() {
  system_.Release();
  headBone_ = nullptr;
}

// Uses the element's place in the level, whereas ApplyTransform uses the position reached on
// patrol.
void CEnemySpawn::PlaceVisuals() {
  if (system_.IsBuilt()) system_.visual.SetTransform({WorldPosition()});
}

void CEnemySpawn::BeginLevel() {
  StartPatrol();
  // Without a start waypoint PlanPatrolStart chooses Inactive, so the state check also protects
  // this dereference.
  if (state_ != EnemyState::Inactive) trail_.Build(*startWaypoint_, AreTrailsHidden());
}

void CEnemySpawn::RestoreCheckpoint() {
  ChangeState(EnemyState::None);
  system_.ClearAnimations();
  keyTaken = checkpointKeyTaken_;
  SetStationary(false);
  StartPatrol();
  // StartPatrol has cleared the seen hero, so this hides a line that was showing before the
  // restore.
  UpdateLine();
  system_.SetWeaponDrawn(false);
}

void CEnemySpawn::StartPatrol() {
  gauge_ = 0;
  seenHero_ = nullptr;
  saluteTimer_ = 0;
  perception_ = &PerceptionOf(kind_, size_);
  // Must be cleared before RouteStart: MarkArrivalAtStart reads it, and a value left from the last
  // run could make it skip the new arrival mark.
  waitsSince_ = 0;
  RouteStart();
  ApplyTransform();
}

void CEnemySpawn::Update(float dt) {
  if (state_ == EnemyState::None || state_ == EnemyState::Inactive) return;
  system_.UpdateBlend(dt);
  UpdatePerception(dt);
  // Looked up after perception has run, so a guard who has just noticed a hero already runs the
  // new state's handler in this frame.
  Handlers(state_).Update(*this, dt);
  // Has to see the state and stop that the handler leaves behind, or a guard who has just set out
  // would keep his old wait mark.
  ForgetWaitOnceSetOut();
  ApplyTransform();
  UpdateLine();
  trail_.Update(route_.RoutePosition(), !route_.forward, AreTrailsHidden(), dt);
}

void CEnemySpawn::ApplyTransform() {
  if (system_.IsBuilt()) system_.visual.SetTransform({position_, rotation_});
}

void CEnemySpawn::UpdateLine() {
  // UpdatePerception can return early and leave `seenHero_` as it was, so a hero who is no longer
  // the current one is ruled out here.
  if (!seenHero_ || seenHero_ != Game::World().Players().GetCurrentHero()) return line_.Hide();
  line_.Show(position_ + kLineAtGuard, Flattened(seenHero_->Position()) + kLineAtHero, gauge_);
}

void CEnemySpawn::MarkOccupiedCell(CVoxel& grid) const {
  if (stationary_) grid.SetActorBit(WorldToCell(position_));
}
