#pragma once

#include <functional>
#include <optional>

#include "engine/core/math/vector.h"
#include "game/world/grid/grid_cell.h"

class CMechanism;
struct PointerRay;

// Where to put the pointer. Each gives nothing while its target is off the screen, under the HUD, or behind
// something else that would take the click.

namespace Testing {

using ScreenSpot = std::optional<Tresk::Vector2>;

bool IsInView(const Tresk::Vector3& point);

ScreenSpot AimAtGround(GridCell cell);
ScreenSpot AimAtMechanism(const CMechanism& mechanism);
/// Any point of the thing that stands at `base` whose ray `hits` accepts.
ScreenSpot AimAtBody(const Tresk::Vector3& base, const std::function<bool(const PointerRay&)>& hits);

}  // namespace Testing
