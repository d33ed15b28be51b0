/*
 * Turns descriptions of enemy spawns, waypoints, look-ats and flocks into level elements and
 * mechanism data. The functions write nothing at once: each returns a callable that holds a copy
 * of its source and writes tagged blocks when it is given a stream. All but the flock begin with
 * the same place block.
 */
#include "authoring/level/enemy_writer.h"

namespace Authoring {
namespace {

using namespace EnemyFormat;

void WritePlace(TaggedStreamWriter& out, const EnemyPlaceSource& place) {
  out.Block(kCommonTag, [&] {
    WriteCell(out, place.cell);
    out.WriteI32(place.dangerZoneId);
  });
}

void WriteSpawn(TaggedStreamWriter& out, const EnemySpawnSource& spawn, int version) {
  WritePlace(out, spawn.place);
  out.Block(kSpawnDataTag, [&] {
    out.WriteU8(static_cast<std::uint8_t>(spawn.size));
    out.WriteI32(spawn.startWaypointId);
    out.WriteI32(spawn.partnerId);
    // Older files end the block before the key. `version` must be the one that `WriteLevel` gets,
    // because the stream is not asked for it here.
    if (version >= kFirstVersionWithKey) out.WriteU8(static_cast<std::uint8_t>(spawn.key));
  });
}

void WriteWaypoint(TaggedStreamWriter& out, const EnemyWaypointSource& waypoint) {
  WritePlace(out, waypoint.place);
  out.Block(kLinksTag, [&] {
    out.WriteI32(waypoint.nextId);
    out.WriteI32(waypoint.previousId);
    out.WriteU8(waypoint.uTurnsRight);
    // The count goes into the links block, ahead of the stops themselves.
    out.WriteU32(static_cast<std::uint32_t>(waypoint.stops.size()));
  });
  out.Block(kStopsTag, [&] {
    for (const WaypointStopSource& stop : waypoint.stops) {
      out.Block(kStopTag, [&] {
        out.WriteI32(stop.lookAtId);
        out.WriteF32(stop.wait);
      });
    }
  });
}

}  // namespace

LevelElement EnemySpawnElement(int id, const EnemySpawnSource& spawn, int version) {
  // Captures by value, since the body is written only after this function has returned.
  return {SectionElementType::EnemySpawn, id,
          [=](TaggedStreamWriter& out) { out.Block(kSpawnTag, [&] { WriteSpawn(out, spawn, version); }); }};
}

LevelElement EnemyWaypointElement(int id, const EnemyWaypointSource& waypoint) {
  return {SectionElementType::EnemyWaypoint, id,
          [=](TaggedStreamWriter& out) { out.Block(kWaypointTag, [&] { WriteWaypoint(out, waypoint); }); }};
}

LevelElement EnemyLookAtElement(int id, const EnemyPlaceSource& place) {
  return {SectionElementType::EnemyLookAt, id,
          [=](TaggedStreamWriter& out) { out.Block(kLookAtTag, [&] { WritePlace(out, place); }); }};
}

MechanismData FlockData(float radius, std::uint8_t animalCount) {
  // Opens no block of its own, so the five bytes go straight into whatever block the caller has
  // open.
  return {MechanismKind::Flock, [=](TaggedStreamWriter& out) {
            out.WriteF32(radius);
            out.WriteU8(animalCount);
          }};
}

}  // namespace Authoring
