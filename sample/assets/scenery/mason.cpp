/*
 * Keeps the current heading and hands out one mesh part per pair of skin and glow, so that shapes
 * added after Aim lie along the line it chose.
 */
#include "sample/assets/scenery/mason.h"

#include <numbers>

#include "game/world/ground/ground_grid.h"

namespace Sample {

void Mason::Aim(int direction) {
  heading_ = TurnY(45.0f * direction);
  cellLength_ = kGroundCellSize * (direction % 2 == 0 ? 1 : std::numbers::sqrt2_v<float>);
}

// The texture is not in the key: a later surface with the same skin and glow gets the part made
// for the first.
MeshBuilder& Mason::Part(const Surface& surface) {
  MeshBuilder*& part = parts_[{surface.skin, surface.lit}];
  if (!part) part = &model.AddPart(surface);
  return part->Place({}, heading_).Wrap();
}

void Mason::Threshold(float at, float width) {
  // Thin enough to stay under the shadows of those who cross.
  constexpr float kThickness = 0.005f;
  MeshBuilder& mesh = Part({}).Paint(Rgb(0xC4BCA8));
  for (const float z : {-0.48f, 0.0f, 0.48f})
    mesh.Box({at, 0, z}, {width * (z == 0 ? 1 : 0.85f), kThickness, 0.43f});
}

void Mason::AddCourse(MeshBuilder& mesh, float from, float to, Vector2 bottom, Vector2 top, bool covered) {
  const auto section = [&](float x) {
    return std::vector<Vector3>{
        {x, bottom.y, bottom.x}, {x, top.y, top.x}, {x, top.y, -top.x}, {x, bottom.y, -bottom.x}};
  };
  const std::vector<Vector3> start = section(from), end = section(to);
  // Sides 0, 1 and 2 are the +z flank, the top and the -z flank, so a step of 2 skips the top.
  for (std::size_t side = 0; side < 3; side += covered ? 2 : 1)
    mesh.Face({start[side], end[side], end[side + 1], start[side + 1]});
  mesh.Face(start).Face({end.rbegin(), end.rend()});
}

}  // namespace Sample
