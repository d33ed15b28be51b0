/*
 * Decodes a level: its sub-level, its visibility zones and the description of its object. Zones
 * refer to one another, so DecodeZones makes the whole array first, and ZoneLinks turns stored
 * offsets into pointers to elements that may not be filled yet. Only when the loop over the zones
 * has ended can the chains of outer zones be followed and checked for cycles.
 */
#include <cmath>

#include "engine/resource/decoding/description_decoding.h"
#include "engine/resource/decoding/record_reader.h"
#include "engine/resource/decoding/resource_handlers.h"
#include "engine/resource/decoding/sub_level_decoding.h"
#include "engine/resource/records/level_resource.h"

namespace Tresk {

namespace {

using namespace PackageFormat;

/// Turns stored links between the zones of one level into pointers, before all of the zones are decoded.
class ZoneLinks {
 public:
  ZoneLinks(std::span<const VisibilityZone> zones, uint32_t firstOffset)
      : zones_(zones), first_(firstOffset) {}

  // A link must hit the start of a zone exactly. If the first zone is at 1000 and a zone takes S
  // bytes, 1000 + 2 * S gives index 2 and needs at least three zones, while 1000 + 2 * S + 4 is
  // refused. An offset below the first would wrap in the unsigned subtraction, hence the separate
  // comparison.
  const VisibilityZone* Read(RecordReader& record) const {
    const uint32_t offset = record.U32();
    const size_t index = (offset - first_) / kVisibilityZoneSize;
    const bool isZone =
        offset >= first_ && (offset - first_) % kVisibilityZoneSize == 0 && index < zones_.size();
    return record.Check(isZone, "a link does not lead to a zone") ? &zones_[index] : nullptr;
  }

 private:
  std::span<const VisibilityZone> zones_;
  uint32_t first_ = 0;
};

template <class Quad>
Quad DecodeQuad(RecordReader& record) {
  Quad quad;
  for (Vector3& corner : quad.corners) corner = record.PaddedVector();
  quad.sphereCenter = record.Floats3();
  quad.sphereRadius = record.F32();
  quad.normal = record.PaddedVector();
  return quad;
}

VisibilityZone DecodeZone(RecordReader& record, const ZoneLinks& links) {
  VisibilityZone zone{.center = record.PaddedVector(), .halfExtents = record.PaddedVector()};
  // One test covers all six numbers: an infinity or a NaN in either vector makes the sum of
  // products infinite or NaN, even when it is multiplied by zero.
  record.Check(std::isfinite(Dot(zone.center, zone.halfExtents)), "a zone's box is not finite");
  record.SkipTo(kZonePlanesOffset);
  zone.planes = record.List(kVectorSize, [](RecordReader& plane) {
    return ZonePlane{.normal = plane.Floats3(), .offset = plane.F32()};
  });
  record.SkipTo(kZonePortalsOffset);
  zone.portals = record.List(kPortalSize, [&links](RecordReader& stored) {
    auto portal = DecodeQuad<VisibilityPortal>(stored);
    portal.neighbour = links.Read(stored);
    return portal;
  });
  zone.occluders = record.List(kOccluderSize, DecodeQuad<VisibilityOccluder>);
  // An outer zone is optional. A portal's link is read without this question, so a portal has to
  // lead to a zone.
  if (record.HasOffset()) zone.outerZone = links.Read(record);
  return zone;
}

/// Marks each zone with the first walk that reaches it, so that no zone is walked twice.
bool HasOuterZoneCycle(std::span<const VisibilityZone> zones) {
  Array<const VisibilityZone*> walks;
  walks.Resize(zones.size());
  for (const VisibilityZone& start : zones) {
    const VisibilityZone* zone = &start;
    // In A -> B -> C -> B, the walk from A marks all three with A, meets B again and finds its own
    // mark: a cycle. A walk that stops at another walk's mark has only joined a chain already
    // examined.
    for (; zone && !walks[zone - zones.data()]; zone = zone->outerZone) walks[zone - zones.data()] = &start;
    if (zone && walks[zone - zones.data()] == &start) return true;
  }
  return false;
}

std::span<const VisibilityZone> DecodeZones(RecordReader table) {
  const uint32_t count = table.U32();
  if (count == 0) return {};
  // Read through a copy, so that the table still stands at the offset when Follow consumes it.
  const uint32_t firstOffset = RecordReader(table).U32();
  const RecordReader stored = table.Follow(count * kVisibilityZoneSize);
  // The array has its final size before any link is read, so pointers to its elements stay valid.
  // Follow has already checked the count against the stored bytes.
  const std::span<VisibilityZone> zones = table.MakeArray<VisibilityZone>(count);
  const ZoneLinks links(zones, firstOffset);
  for (size_t i = 0; i < zones.size() && table.Ok(); ++i) {
    RecordReader record = stored.Slice(i * kVisibilityZoneSize, kVisibilityZoneSize);
    zones[i] = DecodeZone(record, links);
  }
  table.Check(!HasOuterZoneCycle(zones), "a zone encloses itself");
  return zones;
}

}  // namespace

ResourceSlot LevelHandler::Register(EntryDecoder& entry) {
  PackageLedger& ledger = entry.Ledger();
  RecordReader record = RecordReader::Root(entry, kLevelSize);
  LevelResource level{.entryName = record.EntryName()};
  RecordReader subLevel = record.Follow(kSubLevelSize);
  level.subLevel = &ledger.Keep(SubLevelHandle::MakeSlot(ledger.Keep(DecodeSubLevel(subLevel))));
  record.SkipTo(kLevelZonesOffset);
  level.zones = DecodeZones(record.FollowList());
  level.description = DecodeObjectDescription(record);
  return LevelHandle::MakeSlot(ledger.Keep(level));
}

}  // namespace Tresk
