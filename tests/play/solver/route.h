#pragma once

#include <vector>

#include "game/world/grid/grid_cell.h"

class CPlayer;

namespace Testing {

/// The hero's shortest way over the whole level as it is now, cell by cell, to the place nearest to `goal`
/// that can be reached. The game's own path finder only looks as far as the screen does.
std::vector<GridCell> RouteTowards(const CPlayer& hero, GridCell goal);

}  // namespace Testing
