#pragma once

#include <span>
#include <vector>

#include "engine/core/math/vector.h"

// Polygons here are simple, have three points or more and lie in the ground plane.

/// 1 when the border turns from +x towards +z, -1 when it turns the other way, 0 when that cannot be told.
int PolygonOrientation(std::span<const Tresk::Vector3> polygon);

/// Three points for each triangle, facing up. A polygon that crosses itself may be covered only in part.
std::vector<Tresk::Vector3> TriangulatePolygon(std::span<const Tresk::Vector3> polygon);
