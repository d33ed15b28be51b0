/*
 * Takes the elements of a level through its start, its frames and its checkpoints. The start
 * methods wire the mechanisms, number the elements and record which fog zone each mechanism and
 * guard stands in; the updates and checkpoints then walk the lists by kind. Editing changes the
 * path: zones and mechanisms get their editor updates, while guards and the fog lookups are
 * skipped.
 */
#include <algorithm>

#include "game/actors/enemies/enemy_spawn.h"
#include "game/actors/mechanisms/mechanism.h"
#include "game/actors/mechanisms/objects/mechanism_statue.h"
#include "game/framework/game.h"
#include "game/world/elements/light_source.h"
#include "game/world/level/editing.h"
#include "game/world/level/section.h"
#include "game/world/zones/zone_fog.h"

using Type = SectionElementType;

namespace {

/// Drops the links that name no mechanism, so that links and inputs stay parallel.
void ResolveLinks(const CSection& section, CMechanism& mechanism) {
  mechanism.inputs.Clear();
  // The index advances only past a link that is kept, because after Erase the same slot holds one
  // not yet checked. Links to a mechanism, a light and a mechanism end as two links and two
  // inputs.
  for (size_t i = 0; i < mechanism.links.Size();) {
    CSectionElement* input = section.FindElement(mechanism.links[i].inputId);
    if (input && input->Type() == Type::Mechanism) {
      mechanism.inputs.PushBack(static_cast<CMechanism*>(input));
      ++i;
    } else {
      mechanism.links.Erase(i);
    }
  }
}

void ClearAlert(CZoneDanger& zone) {
  zone.alertTimer = 0;
  zone.alertHero = Hero::kNone;
}

// A timer of zero means no alert. With 0.01 s left, a frame of 0.016 s takes the timer to -0.006,
// and ClearAlert then sets it to zero and forgets the hero.
void CountDownAlert(CZoneDanger& zone, float seconds) {
  if (zone.alertTimer <= 0) return;
  zone.alertTimer -= seconds;
  if (zone.alertTimer <= 0) ClearAlert(zone);
}

}  // namespace

void CSection::WireMechanisms() {
  // Emptied in a pass of its own, so that clearing one mechanism cannot discard what another has
  // already registered with it.
  for (CMechanism* mechanism : mechanisms_) mechanism->dependents.Clear();
  std::array<int, kMechanismKindCount> counts = {};
  for (CMechanism* mechanism : mechanisms_) {
    // Sorting comes before ResolveLinks, which builds the inputs in the order of the links.
    if (IsEditing()) SortMechanismLinks(mechanism->links);
    ResolveLinks(*this, *mechanism);
    mechanism->RegisterWithInputs();
    mechanism->state.On = mechanism->GetInitialState();
    mechanism->ApplyState();
    // Numbers run from 1 within a kind, in list order: the third switch gets 3, whatever lies
    // between.
    mechanism->SetNumber(++counts[static_cast<size_t>(mechanism->GetKind())]);
  }
  // Has to wait until the loop above has ended, since any later mechanism may still register as a
  // dependent.
  for (CMechanism* mechanism : mechanisms_) SortMechanismDependents(mechanism->dependents);
}

void CSection::NumberEnemyElements() {
  std::array<int, 3> counts = {};
  for (const auto& element : elements_) {
    // The three enemy types must be consecutive in the enum, from EnemySpawn to EnemyLookAt. The
    // offset from EnemySpawn indexes the counts, and the cast below relies on this range too.
    if (element->Type() < Type::EnemySpawn || element->Type() > Type::EnemyLookAt) continue;
    element->SetNumber(
        ++counts[static_cast<size_t>(element->Type()) - static_cast<size_t>(Type::EnemySpawn)]);
    static_cast<CEnemyElement&>(*element).ResolveLinks();
  }
}

void CSection::ResetMechanisms() {
  for (CMechanism* mechanism : mechanisms_) mechanism->ApplyState();
  if (IsEditing()) return;
  // The zone is looked up once, at the mechanism's present position, and is null outside the fog.
  // Where zones overlap, the first in element order is taken.
  for (CMechanism* mechanism : mechanisms_) mechanism->fogZone = FindFogZoneAt(mechanism->GetPosition());
}

void CSection::InitEnemySpawns() {
  if (IsEditing()) return;
  for (CEnemySpawn* spawn : enemySpawns_) {
    spawn->BeginLevel();
    // Looked up after BeginLevel, so the zone fits the position that the guard has once that call
    // is done.
    spawn->fogZone = FindFogZoneAt(spawn->Position());
  }
}

void CSection::StampStaticFootprints(CVoxel& grid) {
  for (const auto& element : elements_) element->StampStaticFootprint(grid);
}

void CSection::StampDynamicFootprints(CVoxel& grid) {
  for (CMechanism* mechanism : mechanisms_) mechanism->StampDynamicFootprint(grid);
}

void CSection::StampActorFootprints(CVoxel& grid) {
  for (CEnemySpawn* spawn : enemySpawns_) spawn->MarkOccupiedCell(grid);
  // As<CMechanismStatue> requires that statues_ holds nothing but statues.
  for (CMechanism* statue : statues_) statue->As<CMechanismStatue>()->MarkOccupiedCell(grid);
}

void CSection::UpdateMechanisms() {
  // The choice is made once for the whole list. If the chosen method is virtual, the call through
  // the pointer still reaches the override.
  const auto update = IsEditing() ? &CMechanism::UpdateEditor : &CMechanism::Update;
  for (CMechanism* mechanism : mechanisms_) (mechanism->*update)();
}

void CSection::UpdateZones() {
  if (IsEditing()) {
    for (CZoneDanger* zone : dangerZones_) zone->UpdateEditor();
    for (CZoneFog* zone : fogZones_) zone->UpdateEditor();
    for (CLightSource* light : lightSources_) light->UpdateEditor();
    CameraZone()->UpdateEditor();
    // Alert timers and fog fades stand still while editing.
    return;
  }
  for (CZoneDanger* zone : dangerZones_) CountDownAlert(*zone, Game::FrameTime());
  for (CZoneFog* zone : fogZones_) zone->UpdateFade(Game::FrameTime());
}

void CSection::UpdateEnemies() {
  if (IsEditing()) return;
  for (CEnemySpawn* spawn : enemySpawns_) {
    spawn->Update(Game::FrameTime());
    // The flag is only raised here, so it must be lowered before a new frame's guards are updated.
    // Once it is up, SeesHero is skipped for the remaining guards, but their Update still runs.
    enemyAlert = enemyAlert || spawn->SeesHero();
  }
}

void CSection::SaveCheckpoint() {
  for (CZoneFog* zone : fogZones_) zone->SaveCheckpoint();
  for (CMechanism* mechanism : mechanisms_) mechanism->SaveCheckpoint();
  for (CEnemySpawn* spawn : enemySpawns_) spawn->SaveCheckpoint();
}

void CSection::RestoreCheckpoint() {
  // Alerts are not part of a checkpoint: a restore ends those still running.
  for (CZoneDanger* zone : dangerZones_) ClearAlert(*zone);
  for (CZoneFog* zone : fogZones_) zone->RestoreCheckpoint();
  for (CMechanism* mechanism : mechanisms_) mechanism->RestoreCheckpoint();
  for (CEnemySpawn* spawn : enemySpawns_) spawn->RestoreCheckpoint();
}

// True as well for a level without mechanisms.
bool CSection::AllMechanismsIdle() const { return std::ranges::all_of(mechanisms_, &CMechanism::IsIdle); }

void CSection::ClearFogAt(const Tresk::Vector3& point) {
  for (CZoneFog* zone : fogZones_) {
    // Overlapping zones are all switched off, whereas FindFogZoneAt gives just the first.
    if (zone->polygon.Contains(point)) zone->active = false;
  }
}
