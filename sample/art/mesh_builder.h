#pragma once

#include <cstdint>
#include <vector>

#include "authoring/package/mesh_source.h"
#include "engine/core/math/transform.h"
#include "sample/art/image.h"

namespace Sample {

using Tresk::Quaternion;
using Tresk::Vector3;

/// Turns by degrees about one axis, counter-clockwise seen from its tip.
Quaternion TurnX(float degrees);
Quaternion TurnY(float degrees);
Quaternion TurnZ(float degrees);

/// Collects flat-shaded solids. Y is up. Each shape takes the colour, bone and placement that were set last:
///   mesh.Paint(wood).Box({0, 0, 0}, {1, 0.6f, 1}).Paint(gold).Ball({0, 0.7f, 0}, 0.1f);
class MeshBuilder {
 public:
  MeshBuilder& Paint(const Color& color);
  MeshBuilder& Bone(int bone);
  /// Without arguments, back to model space. Scales must be positive.
  MeshBuilder& Place(const Vector3& position = {}, const Quaternion& rotation = {},
                     const Vector3& scale = {1, 1, 1});
  /// Lays the texture over each face from the side that it faces most, upright and repeating at that width
  /// and height. Without an argument, faces show only the texture's centre again.
  MeshBuilder& Wrap(const Vector2& period = {});

  /// A convex face, counter-clockwise seen from its front.
  MeshBuilder& Face(const std::vector<Vector3>& corners);
  /// A rectangle that shows the whole texture, reaching `right` and `up` from its centre.
  MeshBuilder& Picture(const Vector3& center, const Vector3& right, const Vector3& up);
  /// The same lying flat, with the texture's top towards -z.
  MeshBuilder& Decal(const Vector3& center, float width, float depth);

  /// `base` is the middle of the underside; the top is `taper` times as wide.
  MeshBuilder& Box(const Vector3& base, const Vector3& size, float taper = 1);
  /// A convex outline of (x, z) corners, in either order, raised from one height to another.
  MeshBuilder& Prism(std::vector<Vector2> outline, float bottom, float top);
  /// A gabled roof whose ridge runs along x.
  MeshBuilder& Roof(const Vector3& base, const Vector3& size);
  /// Spins a profile of (radius, height) points, bottom first, about the vertical through `base`, and closes
  /// its ends.
  MeshBuilder& Lathe(const Vector3& base, const std::vector<Vector2>& profile, int sides = 8);
  MeshBuilder& Cylinder(const Vector3& base, float radius, float height, int sides = 8);
  MeshBuilder& Cone(const Vector3& base, float radius, float height, int sides = 8);
  MeshBuilder& Ball(const Vector3& center, float radius, int sides = 8) {
    return Egg(center, Vector3::One * radius, sides);
  }
  MeshBuilder& Egg(const Vector3& center, const Vector3& radii, int sides = 8);
  /// A rod between two points: limbs, poles and branches.
  MeshBuilder& Beam(const Vector3& from, const Vector3& to, float fromRadius, float toRadius, int sides = 6);
  /// A flat ring that faces up.
  MeshBuilder& Ring(const Vector3& center, float innerRadius, float outerRadius, int sides = 16);
  /// An uneven lump that fills about `size`; each seed gives another.
  MeshBuilder& Rock(const Vector3& base, const Vector3& size, int seed);

  const std::vector<Authoring::MeshVertex>& Vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& Indices() const { return indices_; }

 private:
  /// Corners that run counter-clockwise seen from above, or from a beam's far end.
  using Loop = std::vector<Vector3>;

  /// Joins each loop to the next and closes both ends.
  MeshBuilder& Loft(const std::vector<Loop>& loops);

  Color color_ = Color::White;
  std::uint8_t bone_ = 0;
  Tresk::Transform placement_;
  Vector2 wrapPeriod_;
  std::vector<Authoring::MeshVertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace Sample
