#pragma once

#include <algorithm>

#include "sample/assets/recipe.h"

/// Each makes one kind of prop at the request's size, in its region's colours, centred on its footprint.
namespace Sample::Props {

Model Boulder(const AssetRequest& request);
Model Outcrop(const AssetRequest& request);
Model Stalagmites(const AssetRequest& request);
Model Crystals(const AssetRequest& request);
Model Tree(const AssetRequest& request);
Model Grove(const AssetRequest& request);
Model Bushes(const AssetRequest& request);
Model Grass(const AssetRequest& request);
Model Reeds(const AssetRequest& request);
Model Logs(const AssetRequest& request);
/// A long stretch of scenery that closes a side of the level.
Model Backdrop(const AssetRequest& request);

Model Stores(const AssetRequest& request);
Model Sacks(const AssetRequest& request);
Model Jar(const AssetRequest& request);
Model Table(const AssetRequest& request);
Model Shelves(const AssetRequest& request);
Model Screen(const AssetRequest& request);
Model Books(const AssetRequest& request);
Model Cart(const AssetRequest& request);
Model Cage(const AssetRequest& request);
Model Brazier(const AssetRequest& request);
Model CampFire(const AssetRequest& request);
Model Lantern(const AssetRequest& request);
Model Halo(const AssetRequest& request);

Model Tent(const AssetRequest& request);
Model House(const AssetRequest& request);
Model Pillar(const AssetRequest& request);
Model Archway(const AssetRequest& request);
Model Ruin(const AssetRequest& request);
Model Stele(const AssetRequest& request);
Model Monument(const AssetRequest& request);
Model Basin(const AssetRequest& request);
Model Scaffold(const AssetRequest& request);
/// A platform with the docks on which the game stands guards.
Model GuardPost(const AssetRequest& request);
Model Obelisk(const AssetRequest& request);
Model Machine(const AssetRequest& request);
Model FloorSeal(const AssetRequest& request);
Model Glider(const AssetRequest& request);
Model GliderShadow(const AssetRequest& request);

inline constexpr Color kIron = Rgb(0x4A4E57);

/// Shares the footprint out in plots about `side` wide, and calls `fill(center, plotSize, seed)` for each.
template <class Fill>
void ForEachPlot(const AssetRequest& request, float side, Fill fill) {
  const Vector3& size = request.size;
  const int columns = std::max(1, static_cast<int>(size.x / side + 0.5f));
  const int rows = std::max(1, static_cast<int>(size.z / side + 0.5f));
  const Vector3 plot{size.x / columns, size.y, size.z / rows};
  for (int i = 0; i < columns * rows; ++i) {
    const Vector3 center{(i % columns + 0.5f) * plot.x - size.x / 2, 0,
                         (i / columns + 0.5f) * plot.z - size.z / 2};
    fill(center, plot, request.asset * 64 + i);
  }
}

/// Calls `build(corner)` for the four corners of a rectangle around the origin.
template <class Build>
void ForEachCorner(float width, float depth, Build build) {
  for (const float x : {-width / 2, width / 2}) {
    for (const float z : {-depth / 2, depth / 2}) build(Vector3{x, 0, z});
  }
}

constexpr Vector3 Up(float height) { return {0, height, 0}; }
/// A little lighter or darker, so that equal things side by side can be told apart.
inline Color Varied(const Color& color, int seed) { return Shade(color, 0.86f + 0.24f * Noise(seed, 9)); }
/// The radius of the largest circle inside a footprint.
inline float InnerRadius(const Vector3& size) { return std::min(size.x, size.z) / 2; }

}  // namespace Sample::Props
