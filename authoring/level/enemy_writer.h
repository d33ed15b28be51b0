/*
 * Describes enemies and their routes as plain values, and declares the functions that turn them
 * into parts of a level. Elements refer to one another by integer id, and each such field starts
 * as `kNoId`, so only the links that exist need to be set.
 */
#pragma once

#include <vector>

#include "authoring/level/mechanism_writer.h"
#include "game/actors/enemies/enemy_format.h"
#include "game/base/enemy_kind.h"
#include "game/base/keys.h"

namespace Authoring {

/// What guards, waypoints and look-ats all have.
struct EnemyPlaceSource {
  GridCell cell;
  int dangerZoneId = EnemyFormat::kNoId;
};

struct EnemySpawnSource {
  EnemyPlaceSource place;
  EnemySize size = EnemySize::Small;
  int startWaypointId = EnemyFormat::kNoId;
  int partnerId = EnemyFormat::kNoId;
  // Written as a single byte, and only for versions that have keys.
  int key = kNoLevelKey;
};

struct WaypointStopSource {
  int lookAtId = EnemyFormat::kNoId;
  /// In seconds.
  float wait = 0;
};

struct EnemyWaypointSource {
  EnemyPlaceSource place;
  int nextId = EnemyFormat::kNoId;
  int previousId = EnemyFormat::kNoId;
  bool uTurnsRight = true;
  std::vector<WaypointStopSource> stops{};
};

/// `version` is that of the level's file: old ones have no key.
LevelElement EnemySpawnElement(int id, const EnemySpawnSource& spawn,
                               int version = TaggedFormat::kCurrentVersion);
// Takes no version, as a waypoint is written alike for all of them.
LevelElement EnemyWaypointElement(int id, const EnemyWaypointSource& waypoint);
LevelElement EnemyLookAtElement(int id, const EnemyPlaceSource& place);

MechanismData FlockData(float radius, std::uint8_t animalCount);

}  // namespace Authoring
