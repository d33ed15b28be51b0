#include "game/framework/play/stick_probe.h"

#include "game/world/grid/voxel.h"

namespace {

constexpr float kStart = 0.75f;
constexpr float kStartOnPlatform = 0.6f;
constexpr float kStep = 0.15f;
constexpr float kReach = 2.0f;

/// An opening in a wall, without the leaves of a door in it.
constexpr bool IsOpenPassage(VoxelCellFlags flags) {
  constexpr VoxelCellFlags kPassage = CellFlag::WallOpening | CellFlag::NoHeroAction;
  return (flags & (kPassage | CellFlag::Door)) == kPassage;
}

}  // namespace

std::optional<StickProbe> StickProbe::Cast(const CVoxel& grid, const Tresk::Vector3& hero,
                                           const Tresk::Vector3& direction) {
  StickProbe probe;
  probe.startsOnPlatform = IsPlatformCell(grid.GetCellFlags(WorldToCell(hero)));
  const Tresk::Vector3 ahead = Normalized(direction);

  for (float distance = probe.startsOnPlatform ? kStartOnPlatform : kStart; distance < kReach;
       distance += kStep) {
    probe.point = hero + ahead * distance;
    const VoxelCellFlags flags = grid.GetCellFlags(WorldToCell(probe.point));
    if (IsOpenPassage(flags)) {
      probe.passesOpening = true;
    } else if (!IsWalkable(flags)) {
      return probe.startsOnPlatform ? std::nullopt : std::optional(probe);
    } else if (IsFreeOfHeroes(flags)) {
      break;
    } else if ((flags & CellFlag::HeroPresent) == 0 && IsPlatformCell(flags)) {
      probe.passesPlatform = true;
    }
  }
  return probe;
}
