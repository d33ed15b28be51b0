/*
 * Answers questions about the elements by scanning the section's lists: what a ray hits, what
 * stands on a cell, what is nearest, which zone holds a point and who carries which key. Most
 * searches filter first and then offer the survivors to a BestCandidate with a distance as the
 * score. Distances to points and cells are compared as squares, which gives the same order without
 * a root. The section keeps ownership of what is returned.
 */
#include "game/actors/enemies/enemy_elements.h"
#include "game/actors/enemies/enemy_spawn.h"
#include "game/actors/mechanisms/mechanism.h"
#include "game/actors/mechanisms/objects/mechanism_statue.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/view/projection.h"
#include "game/world/grid/best_candidate.h"
#include "game/world/level/game_world.h"
#include "game/world/level/section.h"
#include "game/world/zones/zone_fog.h"

using Kind = MechanismKind;
using Tresk::Vector3;

namespace {

/// Picking again finds the guard behind the selected one.
constexpr float kSelectedGuardPenalty = 100;
// A fraction of the screen's width or height, so coordinates from 0.1 to 0.9 count as clear of the
// edge.
constexpr float kScreenMargin = 0.1f;
// Added to the height of the guard's position to get the top of the figure.
constexpr float kGuardHeadroom = 2;

/// These have nothing more to offer once they are activated.
constexpr uint32_t kUsedOnceKinds =
    KindMask(Kind::Chest, Kind::Keyhole, Kind::SunTrigger, Kind::Switch, Kind::Treasure);

// A mechanism that `accept` refuses is left out before the ray test, so it cannot hide an accepted
// one behind it.
template <class Accept>
CMechanism* PickMechanism(std::span<CMechanism* const> mechanisms, const Vector3& origin,
                          const Vector3& direction, Accept accept) {
  BestCandidate<CMechanism*> nearest;
  for (CMechanism* mechanism : mechanisms) {
    if (!accept(*mechanism)) continue;
    if (const auto distance = mechanism->RayTest(origin, direction)) nearest.Offer(mechanism, *distance);
  }
  return nearest.ValueOr(nullptr);
}

// The sign is tested first because squaring would lose it. A radius of 3 admits squared distances
// below 9, and a radius of 0 admits nothing.
bool IsWithin(float distanceSquared, float radius) { return radius < 0 || distanceSquared < radius * radius; }

bool IsClearOfScreenEdge(float coordinate) {
  return coordinate >= kScreenMargin && coordinate <= 1 - kScreenMargin;
}

// Both ends of the guard must project onto the screen and keep clear of its edges. A guard whose
// feet are in view but whose head reaches into the top margin does not count.
bool StandsOnScreen(const Vector3& position) {
  const ViewCamera camera(Game::View());
  const auto feet = ProjectWorldToScreen(camera, position);
  const auto head = ProjectWorldToScreen(camera, position + Vector3{0, kGuardHeadroom, 0});
  return feet && head && IsClearOfScreenEdge(feet->x) && IsClearOfScreenEdge(feet->y) &&
         IsClearOfScreenEdge(head->y);
}

// The range is tested before HasKey is asked. A key that passes can therefore index the carriers
// and be used as a bit number.
bool IsKeyToBeWon(int key) { return key >= 0 && key < kKeyCount && !Game::Manager().HasKey(key); }

// Plates count without being usable, and a statue counts unless it is being carried. Stands take
// the default path and must be usable.
bool IsPadCandidate(const CMechanism& mechanism) {
  switch (mechanism.GetKind()) {
    case Kind::Plate: return true;
    case Kind::Statue: return !mechanism.As<CMechanismStatue>()->IsCarried();
    case Kind::SunTrigger: return false;
    default: return mechanism.IsUsable();
  }
}

/// The nearest mechanism of each category that the pad ranks.
struct NearbyMechanisms {
  // Returns a reference, so that an offer changes the candidate stored here and not a copy.
  BestCandidate<CMechanism*>& CategoryOf(Kind kind) {
    return kind == Kind::Statue  ? statues
           : kind == Kind::Stand ? stands
           : kind == Kind::Plate ? plates
                                 : others;
  }

  // Works down the ranking from the nearest of each category. A statue nearby wins even over a
  // closer chest.
  CMechanism* Choose(bool carrying) const {
    CMechanism* statue = statues.ValueOr(nullptr);
    CMechanism* stand = stands.ValueOr(nullptr);
    // A statue on the same cell as a stand that is not on cannot be taken. While carrying, the
    // choice then falls to that stand; otherwise it goes on to the other mechanisms.
    const bool lockedOnStand = statue && stand && statue->Cell == stand->Cell && !stand->IsOn();
    if (statue && !lockedOnStand) return statue;
    if (carrying && stand) return stand;
    if (carrying && plates.Found()) return plates.ValueOr(nullptr);
    CMechanism* other = others.ValueOr(nullptr);
    // An activated mechanism of a used-once kind ends the search with null; the next nearest is
    // not tried in its place.
    const bool usedUp = other && other->IsActivated() && (KindMask(other->GetKind()) & kUsedOnceKinds) != 0;
    return usedUp ? nullptr : other;
  }

  BestCandidate<CMechanism*> statues, stands, plates, others;
};

}  // namespace

CEnemySpawn* CSection::PickEnemySpawn(const Vector3& origin, const Vector3& direction) const {
  if (!shown_) return nullptr;
  BestCandidate<CEnemySpawn*> nearest;
  for (CEnemySpawn* spawn : enemySpawns_) {
    if (const auto distance = spawn->RayTest(origin, direction)) {
      // A selected guard at distance 5 scores 105, so one at distance 8 on the same ray is picked
      // instead. If the selected guard is the only one hit, it is picked again.
      nearest.Offer(spawn, *distance + (spawn->IsSelected() ? kSelectedGuardPenalty : 0));
    }
  }
  return nearest.ValueOr(nullptr);
}

CMechanism* CSection::PickUsableMechanism(const Vector3& origin, const Vector3& direction) const {
  const auto isUsable = [](const CMechanism& mechanism) {
    return mechanism.IsUsable() && !mechanism.IsInActiveFog();
  };
  return shown_ ? PickMechanism(mechanisms_, origin, direction, isUsable) : nullptr;
}

CMechanism* CSection::PickStatueTarget(const Vector3& origin, const Vector3& direction) const {
  const auto holdsStatues = [](const CMechanism& mechanism) { return mechanism.CanHoldStatue(); };
  return shown_ ? PickMechanism(mechanisms_, origin, direction, holdsStatues) : nullptr;
}

CMechanism* CSection::FindMechanismAtCell(GridCell cell, MechanismKind kind) const {
  return FindMechanismAtCellOfKinds(cell, KindMask(kind));
}

CMechanism* CSection::FindMechanismAtCellOfKinds(GridCell cell, uint32_t kindMask) const {
  if (!shown_) return nullptr;
  // When several mechanisms match on the cell, the first in list order is returned.
  for (CMechanism* mechanism : mechanisms_) {
    if ((KindMask(mechanism->GetKind()) & kindMask) != 0 && mechanism->IsAtCell(cell)) return mechanism;
  }
  return nullptr;
}

CMechanism* CSection::FindNearestUsableMechanism(const Vector3& point, bool carrying, float radius) const {
  NearbyMechanisms nearby;
  for (CMechanism* mechanism : mechanisms_) {
    if (!IsPadCandidate(*mechanism)) continue;
    const float distanceSquared = DistanceSquared(point, mechanism->GetPosition());
    // The line across the grid is checked only for mechanisms within the radius. One behind a wall
    // is left out however near it is.
    if (IsWithin(distanceSquared, radius) &&
        Game::World().Grid().LineClearOfWalls(WorldToCell(point), mechanism->Cell)) {
      nearby.CategoryOf(mechanism->GetKind()).Offer(mechanism, distanceSquared);
    }
  }
  return nearby.Choose(carrying);
}

CMechanism* CSection::FindNearestPlatform(GridCell cell) const {
  if (!shown_) return nullptr;
  BestCandidate<CMechanism*> nearest;
  for (CMechanism* mechanism : mechanisms_) {
    if (mechanism->GetKind() == Kind::Platform)
      nearest.Offer(mechanism, CellDistanceSquared(mechanism->Cell, cell));
  }
  return nearest.ValueOr(nullptr);
}

CEnemyWaypoint* CSection::FindNearestWaypoint(const Vector3& point) const {
  BestCandidate<CEnemyWaypoint*> nearest;
  // Waypoints have no list of their own, so the search goes through the elements; the type test is
  // what makes the cast below valid.
  for (const auto& element : elements_) {
    if (element->Type() != SectionElementType::EnemyWaypoint) continue;
    auto* waypoint = static_cast<CEnemyWaypoint*>(element.get());
    nearest.Offer(waypoint, LengthSquared(Flattened(waypoint->WorldPosition() - point)));
  }
  return nearest.ValueOr(nullptr);
}

CZone* CSection::FindZoneAt(const Vector3& point, SectionElementType type) const {
  using enum SectionElementType;
  // Other types are turned away because the cast to CZone below would be wrong for them.
  if (type != ZoneDanger && type != ZoneFog && type != ZoneCamera) return nullptr;
  for (const auto& element : elements_) {
    if (element->Type() != type) continue;
    auto* zone = static_cast<CZone*>(element.get());
    // Where zones of one type overlap, the first in element order is the answer.
    if (zone->polygon.Contains(point)) return zone;
  }
  return nullptr;
}

CZoneDanger* CSection::FindDangerZoneAt(const Vector3& point) const {
  // The cast relies on FindZoneAt returning only elements of the requested type. Null stays null.
  return static_cast<CZoneDanger*>(FindZoneAt(point, SectionElementType::ZoneDanger));
}

CZoneFog* CSection::FindFogZoneAt(const Vector3& point) const {
  return static_cast<CZoneFog*>(FindZoneAt(point, SectionElementType::ZoneFog));
}

KeyCarriers CSection::CollectEnemiesOnScreen(const Vector3& reference, float radius) const {
  KeyCarriers result;
  BestCandidate<int> nearest;
  for (CEnemySpawn* spawn : enemySpawns_) {
    const int key = spawn->GetCarriedKey();
    // A guard under active fog is passed over entirely, for the nearest key as well.
    if (!IsKeyToBeWon(key) || (spawn->fogZone && spawn->fogZone->active)) continue;
    // If two guards carry the same key, the later one in the list takes the slot.
    result.carriers[static_cast<size_t>(key)] = spawn;
    const float distanceSquared = DistanceSquared(spawn->Position(), reference);
    // Offered before the radius and the screen are tested, so the nearest key may belong to a
    // guard far out of view.
    nearest.Offer(key, distanceSquared);
    // The radius is measured from `reference`, not from the camera. Key 0 sets the value 1 in the
    // mask, and key 1 sets 2.
    if (IsWithin(distanceSquared, radius) && StandsOnScreen(spawn->Position()))
      result.onScreenMask |= 1u << key;
  }
  result.nearestKey = nearest.ValueOr(kNoLevelKey);
  return result;
}

CollectibleCount CSection::CountCollectibles() const {
  CollectibleCount count;
  // A collectible that is on has been collected. It stays in the list and so still counts towards
  // the total.
  for (const CMechanism* mechanism : mechanisms_) {
    if (mechanism->GetKind() != Kind::Collectible) continue;
    ++count.total;
    if (mechanism->IsOn()) ++count.collected;
  }
  return count;
}
