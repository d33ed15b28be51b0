#include "sample/assets/scenery/chasms.h"

#include "game/world/ground/ground_surface.h"
#include "sample/assets/scenery/patterns.h"

namespace Sample {
namespace {

constexpr float kHalfCell = kGroundCellSize / 2;

/// The upper edge of a layer of rock.
struct Stratum {
  float y = 0;
  /// How far it stands out over the chasm.
  float bulge = 0;
  float brightness = 0;
};

constexpr Stratum kStrata[] = {
    {0, 0, 0.85f},         {-0.25f, 0.07f, 0.7f}, {-0.6f, 0.05f, 0.52f},
    {-1.0f, 0.12f, 0.37f}, {-1.5f, 0.09f, 0.24f}, {-2.2f, 0.16f, 0.13f},
    {-3.2f, 0.13f, 0.05f}, {-4.5f, 0.2f, 0},      {CGroundSurface::kChasmDepth, 0.2f, 0}};

/// `pointAt(column, level)` gives the corners of the facets, with columns from left to right.
template <class PointAt>
void AddCliff(MeshBuilder& mesh, int columns, PointAt pointAt) {
  for (int level = 0; level + 1 < std::ssize(kStrata); ++level) {
    mesh.Paint(Shade(Color::White, kStrata[level].brightness));
    for (int i = 0; i < columns; ++i) {
      mesh.Face({pointAt(i, level), pointAt(i, level + 1), pointAt(i + 1, level + 1)});
      mesh.Face({pointAt(i, level), pointAt(i + 1, level + 1), pointAt(i + 1, level)});
    }
  }
}

/// The near rim shows no cliff to the camera, so stones mark the edge.
void AddRimStone(MeshBuilder& mesh, float x, int seed) {
  mesh.Paint(Shade(Color::White, 0.8f + 0.2f * Noise(seed)))
      .Rock({x, -0.06f, -kHalfCell}, {0.42f, 0.12f + 0.07f * Noise(seed, 1), 0.24f + 0.08f * Noise(seed, 2)},
            seed);
}

void AddStraightRim(MeshBuilder& mesh, int cells, int seed) {
  const int columns = 2 * cells;
  const float left = -cells * kHalfCell;
  AddCliff(mesh, columns, [&](int column, int level) {
    // The ends and the top are even, to meet the next piece and the ground.
    const bool rough = level > 0 && column > 0 && column < columns;
    const auto jitter = [&](int axis) { return rough ? Noise(column, level, seed + axis) - 0.5f : 0; };
    return Vector3{left + column * kHalfCell, kStrata[level].y + 0.22f * jitter(0),
                   -kHalfCell + kStrata[level].bulge + 0.12f * jitter(1)};
  });
  for (int i = 0; i < columns; ++i) AddRimStone(mesh, left + (i + 0.5f) * kHalfCell, seed * 16 + i);
}

void AddConvexCorner(MeshBuilder& mesh, int seed) {
  AddCliff(mesh, 1, [](int column, int level) {
    const auto [y, bulge, brightness] = kStrata[level];
    return Vector3{-kHalfCell + column * bulge, y, -kHalfCell + (1 - column) * bulge};
  });
  AddRimStone(mesh, -kHalfCell, seed);
}

}  // namespace

Model ChasmPiece(const AssetRequest& request) {
  Model model{.patchable = true};
  MeshBuilder& mesh = model.AddPart({.texture = Image(1, 1, request.palette.stone), .skin = "down"});
  if (request.NameHas("_interior_")) {
    // A wisp of mist, far down.
    mesh.Paint(Shade(Color::White, 0.05f)).Ring({0, CGroundSurface::kChasmDepth + 1, 0}, 0, kHalfCell);
  } else if (request.NameHas("_convex_")) {
    AddConvexCorner(mesh, request.asset);
  } else {
    const int cells = request.NameHas("_x8_")   ? 8
                      : request.NameHas("_x4_") ? 4
                      : request.NameHas("_x2_") ? 2
                                                : 1;
    AddStraightRim(mesh, cells, request.asset);
    if (request.NameHas("_concave_")) AddStraightRim(mesh.Place({}, TurnY(90)), 1, request.asset + 1);
  }
  return model;
}

Image ChasmFloor(const AssetRequest& request) {
  Image image(64, 64);
  image.Fill([&](Vector2 uv) { return Shade(request.palette.horizon, 0.1f * Swells(uv, 3, 3, 0)); });
  return image;
}

}  // namespace Sample
