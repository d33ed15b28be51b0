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

  // From a deck, the ground beyond it when that is within reach, else the first free place on the deck. That
  // place becomes the nearest standing place, and a hero who stopped short of the outermost one would stay
  // there however the stick was pushed, unless it was pushed straight along the deck.
  std::optional<StickProbe> onDeck;
  for (float distance = probe.startsOnPlatform ? kStartOnPlatform : kStart; distance < kReach;
       distance += kStep) {
    probe.point = hero + ahead * distance;
    const VoxelCellFlags flags = grid.GetCellFlags(WorldToCell(probe.point));
    if (IsOpenPassage(flags)) {
      probe.passesOpening = true;
    } else if (!IsWalkable(flags)) {
      return probe.startsOnPlatform ? onDeck : std::optional(probe);
    } else if (IsFreeOfHeroes(flags)) {
      if (!probe.startsOnPlatform || !IsPlatformCell(flags)) return probe;
      if (!onDeck) onDeck = probe;
    } else if ((flags & CellFlag::HeroPresent) == 0 && IsPlatformCell(flags)) {
      probe.passesPlatform = true;
    }
  }
  return onDeck ? onDeck : std::optional(probe);
}
