#pragma once

#include "game/base/play_mode.h"
#include "game/world/grid/grid_cell.h"

class CPlayer;

/// What mechanisms ask about the level in which they stand.
namespace Surroundings {

/// Whether the player is in control: no dialogue, reward or defeat is being shown.
bool IsInPlay();
bool IsPlayDisabled();
PlayMode LevelMode();
bool HasKey(int key);
/// Whether the level is in its first moments of play, during which mechanisms settle without a show.
bool IsStartingUp();

/// Null while the level has no heroes, and for an index that is no hero's.
CPlayer* GetHero(int index);
/// -1 when there is none.
int CurrentHeroIndex();
inline CPlayer* CurrentHero() { return GetHero(CurrentHeroIndex()); }
/// Whether the hero walks, jumps or crosses, and so is only passing.
bool IsUnderWay(const CPlayer& hero);

}  // namespace Surroundings

/// The cells around a corner of the grid. It reaches one cell further below `centre` than above it.
struct CellSquare {
  GridCell Lower() const { return centre - GridCell{halfSide, halfSide}; }
  GridCell Upper() const { return centre + GridCell{halfSide - 1, halfSide - 1}; }
  bool Contains(GridCell cell) const {
    const GridCell offset = cell - centre;
    return offset.x >= -halfSide && offset.x < halfSide && offset.z >= -halfSide && offset.z < halfSide;
  }

  GridCell centre;
  int halfSide = 0;
};
