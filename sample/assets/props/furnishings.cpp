/*
 * Builds crates, furniture, a cart, a cage, fires and lights from simple solids, and returns each
 * as a finished Model. A maker opens a part and draws into its MeshBuilder, where paint and
 * placement hold until they are set again, so the order of calls decides colours and positions.
 * Some makers fill the footprint through ForEachPlot and vary each plot by its seed; others have
 * fixed measures and take no notice of the requested size. Flames go in a kGlowing part of their
 * own.
 */
#include "sample/assets/props/prop_makers.h"

namespace Sample::Props {
namespace {

// The last Paint of the chain is for the posts and the bar that follow. Posts 0.1 wide, centred
// 0.05 inside the edge, end flush with the full size, while the body keeps to 0.92 of it, so the
// frame stands out.
void AddCrate(MeshBuilder& mesh, const Color& wood, const Vector3& base, const Vector3& size) {
  mesh.Paint(wood).Box(base, size * Vector3{0.92f, 0.98f, 0.92f}).Paint(Shade(wood, 0.7f));
  ForEachCorner(size.x - 0.1f, size.z - 0.1f, [&](const Vector3& corner) {
    mesh.Box(base + corner, {0.1f, size.y, 0.1f});
  });
  mesh.Box(base + Up(size.y - 0.04f), {size.x * 0.96f, 0.05f, 0.12f});
}

void AddFlame(Model& model, const Vector3& base, float size) {
  MeshBuilder& flame = model.AddPart(kGlowing);
  flame.Paint(Rgb(0xFF8A2B)).Lathe(base, {{size * 0.3f, 0}, {size * 0.42f, size * 0.3f}, {0, size}}, 5);
  // Moved 0.22 of the size towards +z, the cone reaches 0.46, past the outer flame's widest 0.42,
  // so the yellow shows on that side instead of being swallowed.
  flame.Paint(Rgb(0xFFE27A))
      .Cone(base + Vector3{0, size * 0.2f, size * 0.22f}, size * 0.24f, size * 0.62f, 5);
}

void AddWheel(MeshBuilder& mesh, const Vector3& hub, float radius) {
  mesh.Beam(hub - Vector3{0, 0, 0.04f}, hub + Vector3{0, 0, 0.04f}, radius, radius, 10);
}

}  // namespace

Model Stores(const AssetRequest& request) {
  Model model;
  MeshBuilder& mesh = model.AddPart();
  ForEachPlot(request, 0.9f, [&](const Vector3& center, const Vector3& plot, int seed) {
    const Color wood = Varied(Shade(request.palette.wood, 1.2f), seed);
    // Up to 0.8 high, a plot gets one crate; beyond that a second takes the rest, up to 0.75. A
    // height of 1.2 gives 0.8 and 0.4, and 1.9 gives 0.8 and 0.75.
    const float lower = std::min(plot.y, 0.8f);
    AddCrate(mesh, wood, center, {plot.x * 0.95f, lower, plot.z * 0.95f});
    if (plot.y == lower) return;
    const Vector3 upper{plot.x * 0.72f, std::min(plot.y - lower, 0.75f), plot.z * 0.72f};
    mesh.Place(center + Up(lower), TurnY(40 * Noise(seed) - 20));
    AddCrate(mesh, Noise(seed, 1) < 0.3f ? request.palette.trim : wood, {}, upper);
    // The next plot's lower crate is drawn at its own centre, so the turned frame must be dropped
    // first.
    mesh.Place();
  });
  return model;
}

Model Sacks(const AssetRequest& request) {
  Model model;
  MeshBuilder& mesh = model.AddPart();
  ForEachPlot(request, 0.7f, [&](const Vector3& center, const Vector3& plot, int seed) {
    const float radius = InnerRadius(plot);
    mesh.Paint(Varied(Rgb(0xD9C79E), seed))
        .Lathe(center,
               {{radius * 0.8f, 0}, {radius, 0.2f}, {radius * 0.8f, 0.5f}, {0.06f, 0.62f}, {0.13f, 0.72f}},
               6);
  });
  return model;
}

Model Jar(const AssetRequest& request) {
  Model model;
  const float radius = std::min(InnerRadius(request.size), 0.5f);
  const float height = std::min(request.size.y, 1.1f);
  model.AddPart()
      .Paint(request.palette.cloth)
      .Lathe({}, {{radius * 0.5f, 0}, {radius, height * 0.55f}, {radius * 0.45f, height * 0.88f}})
      .Paint(request.palette.trim)
      .Lathe(Up(height * 0.88f), {{radius * 0.45f, 0}, {radius * 0.62f, height * 0.12f}})
      .Paint(kIron)
      .Cylinder(Up(height), radius * 0.42f, 0.005f);
  return model;
}

Model Table(const AssetRequest& request) {
  Model model;
  const Vector3& size = request.size;
  const float top = size.y * 0.7f;
  MeshBuilder& mesh = model.AddPart().Paint(Shade(request.palette.wood, 0.8f));
  ForEachCorner(size.x - 0.2f, size.z - 0.2f, [&](const Vector3& corner) {
    mesh.Box(corner, {0.12f, top, 0.12f});
  });
  mesh.Paint(request.palette.wood).Box(Up(top), {size.x, 0.1f, size.z});
  mesh.Paint(request.palette.cloth).Box(Up(top + 0.1f), {size.x * 0.8f, 0.015f, size.z * 0.5f});
  mesh.Paint(request.palette.stone).Lathe(Up(top + 0.11f), {{0.08f, 0}, {0.18f, 0.1f}});
  return model;
}

Model Shelves(const AssetRequest& request) {
  Model model;
  const Vector3& size = request.size;
  const Palette& palette = request.palette;
  MeshBuilder& mesh =
      model.AddPart().Paint(palette.wood).Box({0, 0, -size.z / 4}, {size.x, size.y, size.z / 2});
  // A board goes in only where more than 0.4 is left above it: a height of 1.2 gets boards at 0
  // and 0.5.
  for (float shelf = 0; shelf < size.y - 0.4f; shelf += 0.5f) {
    mesh.Paint(palette.wood).Box(Up(shelf), {size.x, 0.06f, size.z});
    for (int book = 0; (book + 1) * 0.2f < size.x; ++book) {
      // One number picks both colour and height. Even a chance of 1 ends a book 0.44 above its
      // shelf, below the next at 0.5.
      const float chance = Noise(book, static_cast<int>(shelf * 2), request.asset);
      mesh.Paint(chance < 0.4f ? palette.cloth : chance < 0.7f ? palette.trim : palette.leaf);
      mesh.Box({(book + 1) * 0.2f - size.x / 2, shelf + 0.06f, size.z / 5},
               {0.15f, 0.24f + 0.14f * chance, size.z * 0.4f});
    }
  }
  return model;
}

Model Screen(const AssetRequest& request) {
  Model model;
  MeshBuilder& mesh = model.AddPart();
  ForEachPlot(request, 0.55f, [&](const Vector3& center, const Vector3& plot, int seed) {
    // Neighbours turn opposite ways, which folds the screen into a zigzag. A panel 1.08 plots
    // wide, turned by 22 degrees, spans 1.08 * 0.927, about one plot, so the panels still meet.
    mesh.Place(center, TurnY(seed % 2 == 0 ? 22 : -22));
    mesh.Paint(request.palette.wood).Box({}, {plot.x * 1.08f, 1.5f, 0.06f});
    mesh.Paint(request.palette.cloth).Box(Up(0.2f), {plot.x * 0.85f, 1.2f, 0.08f});
  });
  return model;
}

Model Books(const AssetRequest& request) {
  Model model;
  MeshBuilder& mesh = model.AddPart();
  float height = 0;
  for (const Color& cover : {request.palette.trim, request.palette.leaf, request.palette.cloth}) {
    mesh.Place(Up(height), TurnY(height * 300 + request.asset)).Paint(cover).Box({}, {0.42f, 0.09f, 0.3f});
    height += 0.09f;
  }
  return model;
}

Model Cart(const AssetRequest& request) {
  Model model;
  const Vector3& size = request.size;
  MeshBuilder& mesh = model.AddPart().Paint(request.palette.wood);
  mesh.Box({-size.x * 0.12f, 0.3f, 0}, {size.x * 0.65f, 0.28f, size.z * 0.7f}, 1.15f);
  for (const float side : {-size.z, size.z}) {
    // On the second side the wheel's darker wood is still set, so the shaft needs its own Paint.
    mesh.Paint(request.palette.wood)
        .Beam({0, 0.4f, side * 0.3f}, {size.x / 2, 0.05f, side * 0.3f}, 0.04f, 0.04f, 4);
    AddWheel(mesh.Paint(Shade(request.palette.wood, 0.6f)), {-size.x * 0.15f, 0.32f, side * 0.46f}, 0.33f);
  }
  mesh.Paint(Rgb(0xE0C060))
      .Rock({-size.x * 0.12f, 0.56f, 0}, {size.x * 0.65f, 0.3f, size.z * 0.75f}, request.asset);
  return model;
}

Model Cage(const AssetRequest& request) {
  Model model;
  const Vector3& size = request.size;
  MeshBuilder& mesh = model.AddPart()
                          .Paint(request.palette.wood)
                          .Box({}, {size.x, 0.1f, size.z})
                          .Box(Up(1), {size.x, 0.1f, size.z});
  // With 0.3 each side gets two inner bars, with 0.9 the corner posts: they stand evenly, at 0.15
  // and 0.45 of the size from the middle. Their height of 1 must match the roof's Up(1).
  for (const float along : {0.3f, 0.9f}) {
    const auto bar = [&](const Vector3& foot) { mesh.Paint(kIron).Cylinder(foot, 0.04f, 1, 4); };
    ForEachCorner(size.x * along, size.z * 0.9f, bar);
    ForEachCorner(size.x * 0.9f, size.z * along, bar);
  }
  return model;
}

Model Brazier(const AssetRequest& request) {
  Model model;
  const float height = request.NameHas("torche") ? 1.3f : 0.7f;
  model.AddPart().Paint(kIron).Lathe(
      {}, {{0.22f, 0}, {0.05f, 0.12f}, {0.05f, height - 0.2f}, {0.27f, height}}, 6);
  AddFlame(model, Up(height), 0.45f);
  return model;
}

Model CampFire(const AssetRequest& request) {
  Model model;
  MeshBuilder& mesh = model.AddPart();
  for (int stone = 0; stone < 8; ++stone) {
    mesh.Place({}, TurnY(stone * 45.0f))
        .Paint(Varied(request.palette.stone, stone))
        .Rock({0.4f, 0, 0}, {0.24f, 0.16f, 0.28f}, stone);
    // Still in the stone's turned frame. Up(0.2f) lies on the turning axis, so the four beams lean
    // to one shared point.
    if (stone % 2 == 0) mesh.Paint(request.palette.wood).Beam({0.3f, 0.03f, 0}, Up(0.2f), 0.05f, 0.05f, 4);
  }
  AddFlame(model, Up(0.08f), 0.55f);
  return model;
}

Model Lantern(const AssetRequest& request) {
  Model model;
  model.AddPart()
      .Paint(kIron)
      .Lathe({}, {{0.16f, 0}, {0.04f, 0.15f}, {0.04f, 1.1f}, {0.15f, 1.16f}}, 6)
      .Cone(Up(1.46f), 0.25f, 0.18f, 6);
  // Fills the gap between the iron rim at 1.16 and the roof at 1.46, so these heights must change
  // together.
  model.AddPart(kGlowing).Paint(request.palette.glow).Lathe(Up(1.16f), {{0.12f, 0}, {0.18f, 0.3f}}, 6);
  return model;
}

Model Halo(const AssetRequest& request) {
  Model model;
  const Surface light{
      .blending = Blending::Additive, .layer = 2, .lit = false, .twoSided = true, .texture = SoftSpot()};
  // Additive blending adds this colour to what lies behind, so a darker shade means a fainter
  // light, not a dark patch.
  model.AddPart(light).Paint(Shade(request.palette.glow, 0.45f)).Picture(Up(0.9f), {0.9f, 0, 0}, Up(0.9f));
  return model;
}

}  // namespace Sample::Props
