#include "game/world/zones/triangulation.h"

#include <algorithm>
#include <utility>

using Tresk::Vector3;

namespace {

using Polygon = std::span<const Vector3>;

/// Positive when the way from `a` by `b` to `c` turns from +x towards +z.
float Turn(const Vector3& a, const Vector3& b, const Vector3& c) {
  return (b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x);
}

/// A point of a polygon with its two neighbours.
struct Corner {
  Corner(Polygon polygon, size_t index)
      : before(polygon[(index + polygon.size() - 1) % polygon.size()]),
        tip(polygon[index]),
        after(polygon[(index + 1) % polygon.size()]) {}

  int Sign() const {
    const float turn = Turn(before, tip, after);
    return (turn > 0) - (turn < 0);
  }

  /// Its border included.
  bool Contains(const Vector3& point) const {
    const float side = Sign() < 0 ? -1 : 1;
    return side * Turn(before, tip, point) >= 0 && side * Turn(before, point, after) >= 0 &&
           side * Turn(tip, after, point) >= 0;
  }

  Vector3 before;
  Vector3 tip;
  Vector3 after;
};

/// The least point in any order of the axes is a convex corner, so it turns as the whole polygon does.
template <class Key>
int SignAtLeast(Polygon polygon, Key key) {
  return Corner(polygon, static_cast<size_t>(std::ranges::min_element(polygon, {}, key) - polygon.begin()))
      .Sign();
}

bool IsEar(Polygon polygon, size_t index, int orientation) {
  const Corner corner(polygon, index);
  if (corner.Sign() != orientation) return false;
  for (size_t offset = 2; offset + 1 < polygon.size(); ++offset) {
    if (corner.Contains(polygon[(index + offset) % polygon.size()])) return false;
  }
  return true;
}

void EmitFacingUp(std::vector<Vector3>& triangles, Corner corner) {
  if (corner.Sign() >= 0) std::swap(corner.before, corner.after);
  triangles.insert(triangles.end(), {corner.before, corner.tip, corner.after});
}

}  // namespace

int PolygonOrientation(Polygon polygon) {
  return SignAtLeast(polygon, [](const Vector3& point) { return std::pair(point.x, point.z); });
}

std::vector<Vector3> TriangulatePolygon(Polygon polygon) {
  std::vector<Vector3> triangles;
  std::vector<Vector3> rest(polygon.begin(), polygon.end());
  while (rest.size() > 3) {
    const int orientation =
        SignAtLeast(rest, [](const Vector3& point) { return std::pair(point.z, point.x); });
    size_t ear = 0;
    while (ear < rest.size() && !IsEar(rest, ear, orientation)) ++ear;
    if (ear == rest.size()) return triangles;
    EmitFacingUp(triangles, Corner(rest, ear));
    rest.erase(rest.begin() + static_cast<ptrdiff_t>(ear));
  }
  if (rest.size() == 3) EmitFacingUp(triangles, Corner(rest, 1));
  return triangles;
}
