/*
 * Builds props such as houses, pillars, ruins and gliders from simple solids, mostly scaled to the
 * size in the request and painted from its palette. Pillar and Archway share AddPillar, Scaffold
 * and GuardPost share AddStaging, and Glider and GliderShadow share the outlines of wing and tail,
 * so a change to one of these helpers shows in both models. GuardPost is the only one with bones
 * and a clip. Parts that glow are kept apart from the others, as they need another surface.
 */
#include "sample/assets/props/prop_makers.h"

namespace Sample::Props {
namespace {

void AddPillar(MeshBuilder& mesh, const Palette& palette, const Vector3& foot, float width, float height) {
  mesh.Paint(palette.trim)
      .Box(foot, {width, 0.2f, width}, 0.9f)
      .Box(foot + Up(height - 0.16f), {width * 0.8f, 0.16f, width * 0.8f}, 1.2f);
  // The shaft ends at height - 0.1, inside the capital that starts at height - 0.16, so no gap
  // shows between them.
  mesh.Paint(palette.stone).Lathe(foot, {{width * 0.4f, 0}, {width * 0.34f, height - 0.1f}});
}

void AddStaging(MeshBuilder& mesh, const Palette& palette, const Vector3& size) {
  mesh.Paint(Shade(palette.wood, 0.75f));
  // The posts stand 0.35 higher than the deck. Each brace climbs from the foot of one post to the
  // deck at the other x but the same z, so two of them cross at the front and two at the back.
  ForEachCorner(size.x - 0.2f, size.z - 0.2f, [&](const Vector3& corner) {
    mesh.Box(corner, {0.14f, size.y + 0.35f, 0.14f})
        .Beam(corner, {-corner.x, size.y, corner.z}, 0.05f, 0.05f, 4);
  });
  // Rounded down: a length of 3.6 gives 10 planks, 0.36 apart and 0.32 wide, with gaps of 0.04.
  const int planks = static_cast<int>(size.x / 0.35f);
  for (int plank = 0; plank < planks; ++plank) {
    mesh.Paint(Varied(palette.wood, plank))
        .Box({size.x * ((plank + 0.5f) / planks - 0.5f), size.y, 0}, {0.32f, 0.06f, size.z});
  }
}

/// The glider's wing on the side of positive x, as (x, z) corners; `side` mirrors it.
std::vector<Vector2> Wing(float side) {
  return {{0, 0.9f}, {side * 2, 0.8f}, {side * 3.4f, -0.7f}, {0, -0.5f}};
}
const std::vector<Vector2> kTail = {{0, -1.2f}, {0.8f, -2.6f}, {-0.8f, -2.6f}};

}  // namespace

Model Tent(const AssetRequest& request) {
  Model model;
  const Vector3& size = request.size;
  // The height is capped by the depth so that a shallow tent does not become a spike: a depth of 2
  // allows at most 2.2.
  const float height = std::min(size.y, size.z * 0.9f + 0.4f);
  // The mix depends on the asset's number, so tents of one place can differ while the same asset
  // keeps its colour.
  const Color canvas = Lerp(request.palette.cloth, request.palette.trim, Noise(request.asset));
  MeshBuilder& mesh = model.AddPart().Paint(canvas).Roof({}, {size.x, height, size.z});
  // The stripe is slightly larger than the canvas, so it lies on top of it instead of flickering
  // in the same plane.
  mesh.Paint(Rgb(0xF0E6D0)).Roof({}, {size.x * 0.3f, height + 0.02f, size.z + 0.03f});
  // This dark roof lies inside the canvas except at the two ends, where it sticks out by 0.01 and
  // looks like an opening.
  mesh.Paint(kIron).Roof({}, {size.x + 0.02f, height * 0.62f, size.z * 0.4f});
  for (const float end : {-size.x / 2, size.x / 2})
    mesh.Paint(request.palette.wood).Cylinder({end, 0, 0}, 0.05f, height + 0.2f, 4);
  return model;
}

Model House(const AssetRequest& request) {
  Model model;
  const Vector3& size = request.size;
  const Palette& palette = request.palette;
  constexpr float kEaves = 1.5f;
  MeshBuilder& mesh = model.AddPart().Paint(palette.stone).Box({}, {size.x - 0.2f, kEaves, size.z - 0.2f});
  // The walls have a fixed height and the roof rises with the depth, so size.y has no effect: a
  // depth of 4 puts the ridge at 1.5 + 1.28 = 2.78.
  mesh.Paint(palette.trim).Roof(Up(kEaves), {size.x + 0.2f, size.z * 0.32f, size.z + 0.2f});
  // The last box is a door that runs through the whole house and stands out by 0.03 at front and
  // back, so one box gives two doors.
  mesh.Paint(palette.wood)
      .Box(Up(kEaves + size.z * 0.32f - 0.05f), {size.x + 0.3f, 0.12f, 0.16f})
      .Box({}, {0.6f, 1.1f, size.z - 0.14f});
  ForEachCorner(size.x - 0.2f, size.z - 0.2f, [&](const Vector3& corner) {
    mesh.Box(corner, {0.18f, kEaves, 0.18f});
  });
  MeshBuilder& windows = model.AddPart(kGlowing).Paint(palette.glow);
  // Windows come in pairs beside the door: a length of 6 gives them at 1 and 2.1 on both sides,
  // and one of 2.8 or less gives none.
  for (float x = 1; x < size.x / 2 - 0.4f; x += 1.1f) {
    for (const float side : {-x, x}) windows.Box({side, 0.6f, 0}, {0.36f, 0.42f, size.z - 0.16f});
  }
  return model;
}

Model Pillar(const AssetRequest& request) {
  Model model;
  MeshBuilder& mesh = model.AddPart();
  ForEachPlot(request, 1.4f, [&](const Vector3& center, const Vector3& plot, int) {
    AddPillar(mesh, request.palette, center, 2 * InnerRadius(plot), plot.y);
  });
  return model;
}

Model Archway(const AssetRequest& request) {
  Model model;
  const Vector3& size = request.size;
  // A post takes at most a third of the width, so at least a third stays open between the two.
  const float post = std::min({size.x / 3, size.z, 0.6f});
  MeshBuilder& mesh = model.AddPart();
  for (const float side : {-0.5f, 0.5f})
    AddPillar(mesh, request.palette, {side * (size.x - post), 0, 0}, post, size.y);
  mesh.Paint(request.palette.trim).Box(Up(size.y), {size.x, 0.22f, post}, 1.08f);
  return model;
}

Model Ruin(const AssetRequest& request) {
  Model model;
  MeshBuilder& mesh = model.AddPart();
  ForEachPlot(request, 0.8f, [&](const Vector3& center, const Vector3& plot, int seed) {
    constexpr float kCourse = 0.4f;
    // Courses are laid until the plot's own broken height is reached, and the last may pass it: a
    // limit of 1.5 gives courses at 0, 0.4, 0.8 and 1.2, which end at 1.6.
    for (float y = 0; y < plot.y * (0.5f + 0.5f * Noise(seed)); y += kCourse) {
      // The seed grows by about 20 per course, so neighbouring courses differ in shade.
      mesh.Paint(Varied(request.palette.stone, seed + static_cast<int>(y * 50)));
      mesh.Box(center + Up(y), {plot.x * 0.98f, kCourse, plot.z * 0.98f}, 0.93f);
    }
  });
  return model;
}

Model Stele(const AssetRequest& request) {
  Model model;
  const Vector3& size = request.size;
  const float depth = std::min(size.z, 0.5f);
  MeshBuilder& mesh = model.AddPart().Paint(request.palette.stone).Box({}, {size.x, size.y, depth}, 0.95f);
  mesh.Paint(request.palette.trim).Box({}, {size.x + 0.06f, 0.2f, depth + 0.1f});
  // The discs start 0.6 from one edge and stay more than 0.3 from the other: a width of 3 puts
  // them at -0.9, 0 and 0.9. They pass through the stone and so show on both faces.
  for (float x = 0.6f - size.x / 2; x < size.x / 2 - 0.3f; x += 0.9f) {
    mesh.Paint(request.palette.cloth)
        .Beam({x, size.y * 0.6f, -depth / 2 - 0.01f}, {x, size.y * 0.6f, depth / 2 + 0.01f}, 0.26f, 0.26f, 6);
  }
  return model;
}

/// A seated owl on a plinth.
Model Monument(const AssetRequest& request) {
  Model model;
  const float width = 2 * InnerRadius(request.size);
  MeshBuilder& mesh = model.AddPart().Paint(request.palette.trim).Box({}, {width, 0.3f, width}, 0.9f);
  // From here on, positions are in units of the plinth's width above its top, also in the loop
  // below: at a width of 2, the eyes at 0.94 end up at 0.3 + 1.88 = 2.18.
  mesh.Place(Up(0.3f), {}, Vector3::One * width)
      .Paint(request.palette.stone)
      .Egg(Up(0.38f), {0.36f, 0.42f, 0.34f})
      .Ball(Up(0.88f), 0.3f);
  for (const float side : {-1.0f, 1.0f}) {
    mesh.Paint(request.palette.stone).Cone({side * 0.18f, 1.05f, 0}, 0.09f, 0.22f, 4);
    mesh.Paint(request.palette.glow).Ball({side * 0.12f, 0.94f, 0.24f}, 0.075f, 6);
  }
  return model;
}

Model Basin(const AssetRequest& request) {
  Model model;
  const float radius = InnerRadius(request.size);
  // The water is a little wider than the hollow, 0.81 against 0.8 of the radius, so no gap shows
  // at the wall. Its level of 0.4 lies between the floor at 0.3 and the rim at 0.5.
  model.AddPart()
      .Paint(request.palette.stone)
      .Lathe({}, {{radius, 0}, {radius, 0.5f}, {radius * 0.8f, 0.5f}, {radius * 0.8f, 0.3f}}, 10)
      .Paint(Rgb(0x4FA8D8))
      .Cylinder({}, radius * 0.81f, 0.4f, 10);
  return model;
}

Model Scaffold(const AssetRequest& request) {
  Model model;
  AddStaging(model.AddPart(), request.palette, request.size);
  return model;
}

Model GuardPost(const AssetRequest& request) {
  // The size is fixed and the request's is not used, so the docks stay at known places.
  constexpr Vector3 kSize{3.6f, 1.2f, 1.6f};
  Model model;
  AddStaging(model.AddPart(), request.palette, kSize);
  const int root = model.AddBone("root");
  // The docks are on the top of the planks, which start at 1.2 and are 0.06 thick.
  model.AddBone("dock_garde_01", root, {-0.9f, kSize.y + 0.06f, 0});
  model.AddBone("dock_garde_02", root, {0.9f, kSize.y + 0.06f, 0});
  // The track has no keys, so the clip moves nothing. Its bone name must match the root above.
  model.AddClip(1).boneTracks.push_back({.bone = "root"});
  return model;
}

Model Obelisk(const AssetRequest& request) {
  Model model;
  const Vector3& size = request.size;
  model.AddPart()
      .Paint(request.palette.trim)
      .Box({}, {size.x, 0.25f, size.z}, 0.94f)
      .Paint(request.palette.stone)
      .Box(Up(0.25f), {size.x * 0.85f, size.y - 0.25f, size.z * 0.85f}, 0.25f);
  // The glowing stone floats 0.1 above the tip, which lies at size.y.
  model.AddPart(kGlowing)
      .Paint(request.palette.glow)
      .Lathe(Up(size.y + 0.1f), {{0, 0}, {0.25f, 0.3f}, {0, 0.6f}}, 4);
  return model;
}

Model Machine(const AssetRequest& request) {
  Model model;
  MeshBuilder& body = model.AddPart();
  // Both parts are filled in turn by the loop, so `body` must stay valid after this second
  // AddPart.
  MeshBuilder& lights = model.AddPart(kGlowing).Paint(request.palette.glow);
  ForEachPlot(request, 2, [&](const Vector3& center, const Vector3& plot, int seed) {
    const float radius = InnerRadius(plot);
    const float height = plot.y * (0.75f + 0.25f * Noise(seed));
    // Base and cap leave a band of the light free: at a height of 2, the base ends at 0.7, the cap
    // starts at 1.4, and the light shows in between.
    body.Paint(request.palette.stone).Box(center, {plot.x, height * 0.35f, plot.z}, 0.9f);
    body.Paint(request.palette.trim)
        .Lathe(center + Up(height * 0.7f),
               {{radius * 0.7f, 0}, {radius * 0.5f, height * 0.2f}, {0.1f, height * 0.3f}});
    lights.Cylinder(center, radius * 0.58f, height * 0.7f);
  });
  return model;
}

Model FloorSeal(const AssetRequest& request) {
  Model model;
  const float radius = InnerRadius(request.size);
  model.AddPart().Paint(request.palette.trim).Lathe({}, {{radius, 0}, {radius * 0.92f, 0.1f}}, 12);
  // The ring lies at 0.11 and the middle ends at 0.12, both just above the seal's top at 0.1, so
  // neither is hidden by it.
  model.AddPart(kGlowing)
      .Paint(request.palette.glow)
      .Ring(Up(0.11f), radius * 0.55f, radius * 0.68f, 12)
      .Cylinder({}, radius * 0.2f, 0.12f, 6);
  return model;
}

Model Glider(const AssetRequest&) {
  constexpr Color kHull = Rgb(0xF2B640), kSail = Rgb(0xFFF1CF);
  Model model;
  MeshBuilder& mesh =
      model.AddPart().Paint(kHull).Egg(Up(0.8f), {0.65f, 0.55f, 1.9f}).Ball({0, 1.3f, 1.7f}, 0.42f);
  mesh.Paint(Rgb(0xD9603B)).Beam({0, 1.3f, 2}, {0, 1.15f, 2.6f}, 0.2f, 0, 4).Prism(kTail, 0.95f, 1.02f);
  mesh.Paint(Rgb(0x4FA8D8)).Egg({0, 1.25f, 0.5f}, {0.36f, 0.26f, 0.6f});
  for (const float side : {-1.0f, 1.0f}) {
    // This resets the placement that the wing of the previous pass left behind. Without it, the
    // second skid would be raised and tilted.
    mesh.Place()
        .Paint(kIron)
        .Beam({side * 0.3f, 0.5f, 0}, {side * 0.6f, 0, 0.2f}, 0.07f, 0.05f)
        .Box({side * 0.6f, 0, 0}, {0.12f, 0.08f, 1.8f});
    // The angle changes sign with the side, so both wing tips point upwards.
    mesh.Place(Up(1), TurnZ(side * 10)).Paint(kSail).Prism(Wing(side), 0, 0.08f);
  }
  return model;
}

Model GliderShadow(const AssetRequest&) {
  Model model;
  MeshBuilder& mesh = model.AddPart({.blending = Blending::Alpha, .layer = 1, .lit = false, .opacity = 0.25f})
                          .Paint(Color::Black);
  // The wings meet at x = 0 and the tail starts behind them, so the outlines do not overlap and no
  // spot is darkened by two of them.
  mesh.Prism(Wing(-1), 0.01f, 0.02f).Prism(Wing(1), 0.01f, 0.02f).Prism(kTail, 0.01f, 0.02f);
  return model;
}

}  // namespace Sample::Props
