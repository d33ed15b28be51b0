/*
 * Builds rocks, trees, plants and spikes that look irregular yet come out the same for the same
 * asset, because their variation hangs on seeds derived from the asset index. Larger makers draw
 * once per plot through ForEachPlot, and several make pieces wider than the plot so that
 * neighbours merge. Backdrop draws nothing itself but hands a resized request to another maker.
 */
#include "sample/assets/props/prop_makers.h"

namespace Sample::Props {
namespace {

void AddTree(MeshBuilder& mesh, const Palette& palette, const Vector3& foot, float radius, int seed) {
  const float height = 1.7f + 0.8f * Noise(seed) + radius / 2;
  mesh.Paint(palette.wood).Cylinder(foot, radius * 0.2f, height * 0.45f, 5).Paint(Varied(palette.leaf, seed));
  // Either crown hides the trunk's top at 0.45 of the height: the rock starts at 0.35, and the
  // cones at 0.22, 0.42 and 0.62. Each cone is 0.4 high, so the next one starts inside it.
  if (Noise(seed, 1) < 0.35f) {
    mesh.Rock(foot + Up(height * 0.35f), {radius * 2.3f, height * 0.5f, radius * 2.3f}, seed);
    return;
  }
  for (const float tier : {0.0f, 1.0f, 2.0f}) {
    mesh.Cone(foot + Up(height * (0.22f + 0.2f * tier)), radius * (1.1f - 0.24f * tier), height * 0.4f, 7);
  }
}

// The 2 and 3 keep the offset apart from the height and crown draws made with the same seed.
Vector3 Scattered(float spread, int seed) {
  return Vector3{Noise(seed, 2) - 0.5f, 0, Noise(seed, 3) - 0.5f} * spread;
}

/// A few spikes that lean away from the middle.
void AddSpikes(MeshBuilder& mesh, const Color& color, const Vector3& size, float radius, int count,
               int seed) {
  // Spikes use the seeds from seed to seed + count - 1, so callers must space their assets wider
  // than the count. Stalagmites takes 24 to 27 for asset 3 and starts at 32 for asset 4; Grass,
  // with 9 spikes, needs a step of 16.
  for (int i = seed; i < seed + count; ++i) {
    const Vector3 foot = Scattered(size.x * 0.7f, i);
    // The tip lies half as far out again as the foot, so a spike leans more the farther it stands
    // from the middle.
    mesh.Paint(Varied(color, i))
        .Beam(foot, foot * 1.5f + Up(size.y * (0.5f + 0.5f * Noise(i))), radius, radius * 0.1f, 5);
  }
}

}  // namespace

Model Boulder(const AssetRequest& request) {
  Model model;
  MeshBuilder& mesh = model.AddPart();
  ForEachPlot(request, 1.6f, [&](const Vector3& center, const Vector3& plot, int seed) {
    mesh.Paint(Varied(request.palette.stone, seed))
        .Rock(center, plot * Vector3{1.1f, 0.8f + 0.2f * Noise(seed), 1.1f}, seed);
    mesh.Paint(Shade(request.palette.stone, 0.8f))
        .Rock(center + Vector3{plot.x, 0, plot.z} * 0.33f, plot * 0.3f, seed + 1);
  });
  return model;
}

Model Outcrop(const AssetRequest& request) {
  Model model{.patchable = true};
  MeshBuilder& mesh = model.AddPart({.skin = "down"});
  ForEachPlot(request, 1.1f, [&](const Vector3& center, const Vector3& plot, int seed) {
    mesh.Paint(Varied(Rgb(0xD8D4CC), seed))
        .Rock(center, {plot.x * 1.35f, 0.8f + 1.1f * Noise(seed), plot.z * 1.35f}, seed);
  });
  // The region's stone colour comes from this one-pixel texture, while the paint above is a pale
  // tint that varies by rock. front() needs the part added earlier.
  model.parts.front().surface.texture = Image(1, 1, request.palette.stone);
  return model;
}

Model Stalagmites(const AssetRequest& request) {
  Model model;
  AddSpikes(model.AddPart(), request.palette.stone, {0.8f, 1.6f, 0.8f}, 0.24f, 4, request.asset * 8);
  return model;
}

Model Crystals(const AssetRequest& request) {
  Model model;
  model.AddPart().Paint(request.palette.stone).Rock({}, {0.8f, 0.2f, 0.8f}, request.asset);
  AddSpikes(model.AddPart(kGlowing), request.palette.glow, {0.6f, 0.9f, 0.6f}, 0.12f, 5, request.asset * 8);
  return model;
}

Model Tree(const AssetRequest& request) {
  Model model;
  AddTree(model.AddPart(), request.palette, {}, InnerRadius(request.size), request.asset);
  return model;
}

Model Grove(const AssetRequest& request) {
  Model model;
  MeshBuilder& mesh = model.AddPart();
  ForEachPlot(request, 1.4f, [&](const Vector3& center, const Vector3& plot, int seed) {
    AddTree(mesh, request.palette, center + Scattered(0.4f, seed), InnerRadius(plot) * 1.1f, seed);
  });
  return model;
}

Model Bushes(const AssetRequest& request) {
  Model model;
  MeshBuilder& mesh = model.AddPart();
  ForEachPlot(request, 1, [&](const Vector3& center, const Vector3& plot, int seed) {
    const float height = plot.y * (0.6f + 0.3f * Noise(seed));
    mesh.Paint(Varied(request.palette.leaf, seed)).Rock(center, {plot.x * 1.2f, height, plot.z * 1.2f}, seed);
    mesh.Paint(request.palette.glow).Ball(center + Scattered(0.3f, seed) + Up(height), 0.07f, 4);
  });
  return model;
}

Model Grass(const AssetRequest& request) {
  Model model;
  AddSpikes(model.AddPart(), Shade(request.palette.leaf, 1.15f), {0.7f, 0.42f, 0.7f}, 0.05f, 9,
            request.asset * 16);
  return model;
}

Model Reeds(const AssetRequest& request) {
  Model model;
  MeshBuilder& mesh = model.AddPart();
  ForEachPlot(request, 0.35f, [&](const Vector3& center, const Vector3& plot, int seed) {
    const Vector3 tip = center + Scattered(0.3f, seed) + Up(plot.y * (0.9f + 0.6f * Noise(seed)));
    mesh.Paint(Varied(request.palette.leaf, seed)).Beam(center, tip, 0.06f, 0.02f, 4);
    mesh.Paint(request.palette.wood).Egg(tip, {0.05f, 0.12f, 0.05f}, 4);
  });
  return model;
}

Model Logs(const AssetRequest& request) {
  Model model;
  MeshBuilder& mesh = model.AddPart();
  const Vector3& size = request.size;
  const float radius = size.z / 6;
  for (int row = 0; row < 2; ++row) {
    for (int log = 0; log < 3 - row; ++log) {
      // At a radius of size.z / 6, three logs fill the depth. Row 0 lies at -2, 0 and 2 radii and
      // row 1 at -1 and 1, over the gaps. A rise of 1.7 radii is just under the 1.73 at which
      // round logs touch, so no gap shows.
      const Vector3 middle{0, radius * (1 + 1.7f * row), radius * (2 * log + row - 2)};
      const Vector3 half{size.x / 2 - 0.08f * Noise(log, row), 0, 0};
      mesh.Paint(Varied(request.palette.wood, log + 3 * row))
          .Beam(middle - half, middle + half, radius, radius, 7);
    }
  }
  return model;
}

Model Backdrop(const AssetRequest& request) {
  // The copy keeps name, asset and palette, so only the size changes. The tests below search the
  // whole name, folders included, and the first hit decides.
  AssetRequest stretch = request;
  stretch.size = {7.2f, 1.9f, 2.4f};
  if (request.NameHas("forest")) return Grove(stretch);
  if (request.NameHas("caves") || request.NameHas("souterrain")) return Outcrop(stretch);
  if (request.NameHas("ysmer") || request.NameHas("labyrinthe")) return Machine(stretch);
  return request.NameHas("temple") ? House(stretch) : Ruin(stretch);
}

}  // namespace Sample::Props
