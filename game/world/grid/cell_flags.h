#pragma once

#include <cstdint>

/// What lies on a cell of the level grid: a set of the masks in CellFlag.
using VoxelCellFlags = uint16_t;

namespace CellFlag {

inline constexpr VoxelCellFlags WalkBlocked = 0x0001;
/// Blocks walking unless WallPassable is set too. In effect it marks chasms: the ground sinks where it is
/// set.
inline constexpr VoxelCellFlags Wall = 0x0002;
/// With Wall, the deck of a rotating platform.
inline constexpr VoxelCellFlags WallPassable = 0x0004;
/// The strip that such a cell hides from the camera is blocked.
inline constexpr VoxelCellFlags WallFace = 0x0008;
/// Ends the blocked strip of a WallFace.
inline constexpr VoxelCellFlags FrontStop = 0x0010;
inline constexpr VoxelCellFlags SightBlocked = 0x0020;
/// Heroes pass, but neither stay nor act.
inline constexpr VoxelCellFlags NoHeroAction = 0x0040;
/// The cells of a pressure plate, where a hero stands kPlateHeight high.
inline constexpr VoxelCellFlags PlateSurface = 0x0080;
/// Only Oru crosses.
inline constexpr VoxelCellFlags RestrictedCrossing = 0x0100;
inline constexpr VoxelCellFlags DangerZone = 0x0200;
inline constexpr VoxelCellFlags FogZone = 0x0400;
inline constexpr VoxelCellFlags HeroPresent = 0x0800;
/// Does not darken the ground around it.
inline constexpr VoxelCellFlags NoShade = 0x1000;
/// The opening of a door frame or portal.
inline constexpr VoxelCellFlags WallOpening = 0x2000;
/// Stamped with the leaves of a door.
inline constexpr VoxelCellFlags Door = 0x4000;

/// The grid's outermost cells, and everything outside it.
inline constexpr VoxelCellFlags Border = NoShade | SightBlocked | WalkBlocked;

}  // namespace CellFlag

constexpr bool IsWallCell(VoxelCellFlags flags) {
  return (flags & (CellFlag::Wall | CellFlag::WallPassable)) == CellFlag::Wall;
}

constexpr bool IsPlatformCell(VoxelCellFlags flags) {
  return (flags & CellFlag::Wall) != 0 && (flags & CellFlag::WallPassable) != 0;
}

constexpr bool IsWalkable(VoxelCellFlags flags) {
  // Without a branch, so that loops over many cells make vector code.
  return ((flags & (CellFlag::WalkBlocked | CellFlag::RestrictedCrossing)) == 0) & !IsWallCell(flags);
}

/// In world units above the ground: how high a PlateSurface cell lifts a hero, and so the top of a plate
/// that is down.
inline constexpr float kPlateHeight = 0.09f;

/// Whether no hero stands there, and one may.
constexpr bool IsFreeOfHeroes(VoxelCellFlags flags) {
  return (flags & (CellFlag::HeroPresent | CellFlag::NoHeroAction)) == 0;
}
