/*
 * Builds flat-shaded triangle meshes out of simple solids. Every shape ends in Face, which places
 * the corners, drops degenerate ones and appends vertices and indices in the current colour, bone
 * and placement. Most solids describe themselves as a stack of loops and leave the joining to
 * Loft. The setters affect only what is added afterwards, so they go before the shape they are
 * meant for. Winding alone decides which way a face points, so every helper that makes a loop
 * keeps the same direction.
 */
#include "sample/art/mesh_builder.h"

#include <algorithm>

namespace Sample {
namespace {

using namespace Tresk;

/// Twice the area, along the normal.
Vector3 AreaVector(const std::vector<Vector3>& corners) {
  // A fan of cross products from the first corner. Fewer than three corners give zero, and
  // reversing the corners flips the sign.
  Vector3 sum;
  for (std::size_t i = 2; i < corners.size(); ++i)
    sum += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  return sum;
}

/// Starts half a side round, so that four sides line up with the axes.
std::vector<Vector3> Circle(const Vector3& center, const Vector3& xRadius, const Vector3& zRadius,
                            int sides) {
  // With four sides the angles are 45, 135, 225 and 315 degrees, which gives the same corner order
  // as FlatRectangle.
  std::vector<Vector3> corners;
  for (int i = 0; i < sides; ++i) {
    const float angle = TwoPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
    corners.push_back(center + xRadius * SinF(angle) + zRadius * CosF(angle));
  }
  return corners;
}

std::vector<Vector3> FlatCircle(const Vector3& center, float xRadius, float zRadius, int sides) {
  return Circle(center, {xRadius, 0, 0}, {0, 0, zRadius}, sides);
}

std::vector<Vector3> FlatRectangle(const Vector3& center, float width, float depth) {
  const float x = width / 2, z = depth / 2;
  return {center + Vector3{x, 0, z}, center + Vector3{x, 0, -z}, center + Vector3{-x, 0, -z},
          center + Vector3{-x, 0, z}};
}

Vector3 Above(const Vector3& point, float height) { return point + Vector3{0, height, 0}; }

/// Where a point of a face lies when the face is seen along the axis nearest to its normal.
Vector2 Unfolded(const Vector3& point, const Vector3& normal) {
  // Drops the dominant axis. Side faces negate y because v grows downwards in the texture. A slope
  // of exactly 45 degrees counts as a side, since y has to be strictly larger.
  const Vector3 share = Abs(normal);
  if (share.y > share.x && share.y > share.z) return {point.x, point.z};
  return {share.x > share.z ? point.z : point.x, -point.y};
}

}  // namespace

Quaternion TurnX(float degrees) { return Quaternion::FromAxisAngle(Vector3::UnitX, degrees * DegToRad); }
Quaternion TurnY(float degrees) { return Quaternion::FromAxisAngle(Vector3::UnitY, degrees * DegToRad); }
Quaternion TurnZ(float degrees) { return Quaternion::FromAxisAngle(Vector3::UnitZ, degrees * DegToRad); }

MeshBuilder& MeshBuilder::Paint(const Color& color) {
  color_ = color;
  return *this;
}

MeshBuilder& MeshBuilder::Bone(int bone) {
  // Kept in one byte, so the index must lie within 0 to 255.
  bone_ = static_cast<std::uint8_t>(bone);
  return *this;
}

MeshBuilder& MeshBuilder::Place(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  // Replaces the earlier placement; placements do not add up.
  placement_ = {position, rotation, scale};
  return *this;
}

MeshBuilder& MeshBuilder::Wrap(const Vector2& period) {
  wrapPeriod_ = period;
  return *this;
}

MeshBuilder& MeshBuilder::Face(const std::vector<Vector3>& corners) {
  std::vector<Vector3> placed;
  for (const Vector3& corner : corners) placed.push_back(TransformPoint(placement_, corner));
  // Merges neighbours that coincide, so callers may pass quads whose edge has shrunk to a point: a
  // cone's side arrives with four corners and leaves as a triangle. The comparison is exact, so
  // collapsed corners must come out identical.
  placed.erase(std::unique(placed.begin(), placed.end()), placed.end());
  // Taken from the placed corners, so it stays right under uneven scaling.
  const Vector3 normal = Normalized(AreaVector(placed));
  // Faces without area, such as the end of a loop that has shrunk to a point or a line, add
  // nothing.
  if (normal == Vector3::Zero) return *this;

  const auto first = static_cast<std::uint32_t>(vertices_.size());
  for (const Vector3& position : placed) {
    Vector2 uv{0.5f, 0.5f};
    if (wrapPeriod_ != Vector2{}) {
      // Undoes rotation and position but not scale, so the texture turns with the shape yet keeps
      // its size: a box 1 wide, scaled by 3, shows a period of 2 one and a half times.
      const Quaternion back = Conjugate(placement_.rotation);
      const Vector2 flat = Unfolded(Rotate(back, position - placement_.position), Rotate(back, normal));
      uv = {flat.x / wrapPeriod_.x, flat.y / wrapPeriod_.y};
    }
    // Vertices are not shared between faces, because each face needs its own normal to look flat.
    vertices_.push_back(
        {.position = position, .normal = normal, .uv = uv, .color = color_, .bones = {bone_}});
  }
  // A fan, which is why faces must be convex. Four corners starting at vertex 10 give 10, 11, 12
  // and 10, 12, 13.
  for (std::uint32_t i = 2; i < placed.size(); ++i)
    indices_.insert(indices_.end(), {first, first + i - 1, first + i});
  return *this;
}

MeshBuilder& MeshBuilder::Picture(const Vector3& center, const Vector3& right, const Vector3& up) {
  constexpr Vector2 kCornerUvs[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  const std::size_t first = vertices_.size();
  Face({center - right - up, center + right - up, center + right + up, center - right + up});
  // Overwrites the coordinates that Face chose, whatever Wrap says. A picture without area added
  // no vertices, and the loop then does nothing.
  for (std::size_t i = first; i < vertices_.size(); ++i) vertices_[i].uv = kCornerUvs[i - first];
  return *this;
}

MeshBuilder& MeshBuilder::Decal(const Vector3& center, float width, float depth) {
  return Picture(center, {width / 2, 0, 0}, {0, 0, -depth / 2});
}

// Needs at least one loop, and all loops must have equally many corners, as corner i is joined to
// corner i of the next. Loops go from bottom to top; the other way round, the sides would face
// inwards.
MeshBuilder& MeshBuilder::Loft(const std::vector<Loop>& loops) {
  for (std::size_t level = 1; level < loops.size(); ++level) {
    const Loop& lower = loops[level - 1];
    const Loop& upper = loops[level];
    for (std::size_t i = 0; i < lower.size(); ++i) {
      const std::size_t next = (i + 1) % lower.size();
      Face({lower[i], lower[next], upper[next], upper[i]});
    }
  }
  // The first loop is reversed so that its face looks down, away from the solid.
  return Face({loops.front().rbegin(), loops.front().rend()}).Face(loops.back());
}

MeshBuilder& MeshBuilder::Box(const Vector3& base, const Vector3& size, float taper) {
  return Loft({FlatRectangle(base, size.x, size.z),
               FlatRectangle(Above(base, size.y), size.x * taper, size.z * taper)});
}

MeshBuilder& MeshBuilder::Prism(std::vector<Vector2> outline, float bottom, float top) {
  const auto at = [&](float height) {
    Loop loop;
    for (const Vector2& corner : outline) loop.push_back({corner.x, height, corner.y});
    return loop;
  };
  // Reverses outlines that would face down: (0, 0), (1, 0), (1, 1) gives y = -1. The lambda holds
  // the outline by reference, so the calls below see the new order.
  if (AreaVector(at(0)).y < 0) std::ranges::reverse(outline);
  return Loft({at(bottom), at(top)});
}

MeshBuilder& MeshBuilder::Roof(const Vector3& base, const Vector3& size) {
  // The upper rectangle has no depth, so its corners coincide in pairs. Face turns the two ends
  // into triangles and skips the top.
  return Loft({FlatRectangle(base, size.x, size.z), FlatRectangle(Above(base, size.y), size.x, 0)});
}

MeshBuilder& MeshBuilder::Lathe(const Vector3& base, const std::vector<Vector2>& profile, int sides) {
  std::vector<Loop> loops;
  for (const auto& [radius, height] : profile)
    loops.push_back(FlatCircle(Above(base, height), radius, radius, sides));
  return Loft(loops);
}

MeshBuilder& MeshBuilder::Cylinder(const Vector3& base, float radius, float height, int sides) {
  return Lathe(base, {{radius, 0}, {radius, height}}, sides);
}

MeshBuilder& MeshBuilder::Cone(const Vector3& base, float radius, float height, int sides) {
  return Lathe(base, {{radius, 0}, {0, height}}, sides);
}

MeshBuilder& MeshBuilder::Egg(const Vector3& center, const Vector3& radii, int sides) {
  // Eight sides give 5 bands of 36 degrees, so six loops from the bottom pole to the top one.
  const int bands = std::max(2, sides / 2 + 1);
  std::vector<Loop> loops;
  for (int band = 0; band <= bands; ++band) {
    const float angle = Pi * static_cast<float>(band) / static_cast<float>(bands);
    // SinF(Pi) is not exactly zero in floats. Without the exact 0, the top corners would differ
    // slightly and Face could not merge them.
    const float girth = band == bands ? 0 : SinF(angle);
    loops.push_back(
        FlatCircle(Above(center, -radii.y * CosF(angle)), radii.x * girth, radii.z * girth, sides));
  }
  return Loft(loops);
}

MeshBuilder& MeshBuilder::Beam(const Vector3& from, const Vector3& to, float fromRadius, float toRadius,
                               int sides) {
  const Vector3 along = Normalized(to - from);
  // Any axis that is not nearly parallel to the beam will do. Below 0.9 the cross product is at
  // least 0.43 long, enough for a reliable direction.
  const Vector3 x = Normalized(Cross(along, AbsF(along.z) < 0.9f ? Vector3::UnitZ : Vector3::UnitY));
  // Already of unit length. For an upright beam x and z come out as the world's axes, so the
  // winding matches FlatCircle.
  const Vector3 z = Cross(x, along);
  return Loft(
      {Circle(from, x * fromRadius, z * fromRadius, sides), Circle(to, x * toRadius, z * toRadius, sides)});
}

MeshBuilder& MeshBuilder::Ring(const Vector3& center, float innerRadius, float outerRadius, int sides) {
  const Loop inner = FlatCircle(center, innerRadius, innerRadius, sides);
  const Loop outer = FlatCircle(center, outerRadius, outerRadius, sides);
  for (int i = 0; i < sides; ++i) Face({outer[i], outer[(i + 1) % sides], inner[(i + 1) % sides], inner[i]});
  return *this;
}

MeshBuilder& MeshBuilder::Rock(const Vector3& base, const Vector3& size, int seed) {
  constexpr Vector2 kProfile[] = {{0.5f, 0}, {0.52f, 0.35f}, {0.42f, 0.8f}, {0.22f, 1}};
  constexpr int kSides = 7;
  std::vector<Loop> loops;
  for (const auto& [girth, height] : kProfile) {
    // Counted before the new loop goes in, so the lowest is 0.
    const int level = static_cast<int>(loops.size());
    Loop& loop = loops.emplace_back(FlatCircle({}, size.x * girth, size.z * girth, kSides));
    for (int i = 0; i < kSides; ++i) {
      // The first noise depends on the side alone and carries a bulge through all levels; the
      // second varies by level, and its + 1 keeps it off the first one's row. Loops are made
      // around the origin so that this scales only the girth.
      loop[i] = Above(base, size.y * height) +
                loop[i] * (0.8f + 0.18f * Noise(i, 0, seed) + 0.12f * Noise(i, level + 1, seed));
    }
  }
  return Loft(loops);
}

}  // namespace Sample
