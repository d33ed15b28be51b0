/*
 * Builds the models of mechanisms that move: leaves that sink into the ground, turning platforms,
 * a basin that fills and a hoist. A maker picks sizes or colours from the request, adds joints,
 * binds parts to them and appends clips; only DoorHalo has neither joints nor clips. Joints come
 * before clips, because AddMotion makes tracks just for the bones the model has at that moment.
 * Poses reach a bone by its name, so AddJoint and the pose functions must be given the same text.
 */
#include "sample/assets/mechanisms/mechanism_makers.h"
#include "sample/assets/mechanisms/platform_shapes.h"
#include "sample/assets/mechanisms/poses.h"

namespace Sample::Mechanisms {
namespace {

constexpr float kLeafHeight = 1.3f;
constexpr float kLeafThickness = 0.16f;
constexpr float kDoorWidth = 1.1f;
constexpr float kPortalWidth = 1.6f;
constexpr float kTurnDuration = 1.4f;

/// Adds a leaf that opens by sinking into the ground.
MeshBuilder& AddLeaf(Model& model) {
  const int leaf = AddJoint(model, "leaf");
  // The leaf sinks by 1.3 - 0.02 = 1.28, the height of its planks and bars, so their tops end
  // level with the ground.
  AddOpeningClips(model, 0.7f, {}, Shifted("leaf", {0, 0.02f - kLeafHeight, 0}));
  return model.AddPart().Bone(leaf);
}

void AddStraps(MeshBuilder& mesh, float width) {
  // The straps are 0.04 thicker than the leaf, so they stand out by 0.02 on both faces.
  for (const float height : {0.22f, kLeafHeight - 0.12f})
    mesh.Paint(kIron).Box({0, height, 0}, {width, 0.12f, kLeafThickness + 0.04f});
}

void AddPlanks(MeshBuilder& mesh, float width, const Color& color) {
  // The count rounds down and the planks widen to fill the leaf: 1.6 / 0.22 gives 7 planks of
  // about 0.229.
  const int count = static_cast<int>(width / 0.22f);
  for (int plank = 0; plank < count; ++plank) {
    mesh.Paint(Shade(color, plank % 2 == 0 ? 1.25f : 1.05f));
    // The centres lie evenly about x = 0: 5 planks on a width of 1.1 run from -0.44 to 0.44.
    mesh.Box({width * ((plank + 0.5f) / count - 0.5f), 0, 0},
             {width / count, kLeafHeight - 0.02f, kLeafThickness});
  }
  AddStraps(mesh, width);
  // The knob reaches 0.11 to either side, just past the straps, which end at 0.1.
  mesh.Paint(kBrass).Beam({0, 0.72f, -0.11f}, {0, 0.72f, 0.11f}, 0.17f, 0.17f, 8);
}

void AddBars(MeshBuilder& mesh, float width, const Color& color) {
  constexpr int kBarCount = 7;
  for (int bar = 0; bar < kBarCount; ++bar)
    mesh.Paint(color).Cylinder({width * ((bar + 0.5f) / kBarCount - 0.5f), 0, 0}, 0.045f, kLeafHeight - 0.02f,
                               6);
  AddStraps(mesh, width);
}

Color LeafColor(const AssetRequest& request) {
  return request.NameHas("ysmer") ? Shade(request.palette.cloth, 0.8f) : request.palette.wood;
}

}  // namespace

Model Door(const AssetRequest& request) {
  Model model;
  AddPlanks(AddLeaf(model), request.NameHas("large") ? kPortalWidth : kDoorWidth, LeafColor(request));
  return model;
}

Model Gate(const AssetRequest& request) {
  Model model;
  MeshBuilder& mesh = AddLeaf(model);
  // This test comes first, so a name with both "ysmer" and "cage" gets planks.
  if (request.NameHas("ysmer")) {
    AddPlanks(mesh, kPortalWidth, LeafColor(request));
  } else {
    AddBars(mesh, kPortalWidth, request.NameHas("cage") ? request.palette.trim : Shade(kIron, 1.8f));
  }
  for (const float side : {-0.9f, 0.9f}) {
    // Bone 0 is the root that AddJoint made, so the posts stay up while the leaf sinks. They begin
    // 0.73 from the middle and so hide the leaf's edges at 0.8.
    mesh.Bone(0).Paint(request.palette.stone).Box({side, 0, 0}, {0.34f, kLeafHeight + 0.15f, 0.4f});
    mesh.Paint(request.palette.trim).Box({side, kLeafHeight + 0.15f, 0}, {0.42f, 0.16f, 0.48f}, 0.6f);
  }
  return model;
}

// It lies on the floor on both sides, where it shows even when the leaf is seen edge on.
Model DoorHalo(const AssetRequest& request) {
  const Color color = request.NameHas("_open") ? Rgb(0x5CF078) : Rgb(0xFF4636);
  Image glow(32, 32);
  glow.Fill([&](Vector2 uv) {
    // Both values are 0 at the rim and 1 in the middle. The glow is at full strength from a
    // twelfth of the width inwards, but along the other axis only from 0.3125 of the length, which
    // gives it soft ends.
    const float across = 1 - Tresk::AbsF(2 * uv.x - 1), away = 1 - Tresk::AbsF(2 * uv.y - 1);
    return WithAlpha(color, 0.8f * Tresk::Saturate(across * 6) * Tresk::Saturate(away * 1.6f));
  });
  Model model;
  model.AddPart({.blending = Blending::Alpha, .layer = 1, .lit = false, .texture = glow})
      .Decal({0, 0.03f, 0}, request.NameHas("portal") ? kPortalWidth : kDoorWidth, 2.2f);
  return model;
}

Model Platform(const AssetRequest& request) {
  constexpr float kArmWidth = 0.84f, kArmLength = 1.3f, kDeckTop = kPlateHeight + 0.02f,
                  kDeckThickness = 0.2f;
  Model model{.reach = kArmLength};
  const int deck = AddJoint(model, "bone03");
  MeshBuilder& mesh = model.AddPart();
  // The pillar rises 1.8 from -2 to -0.2, the underside of the deck. It is drawn before the switch
  // to the deck's bone, so it does not turn.
  mesh.Paint(Shade(request.palette.stone, 0.6f)).Lathe({0, -2, 0}, {{0.4f, 0}, {0.3f, 1.5f}, {0.55f, 1.8f}});
  mesh.Bone(deck).Paint(kBrass).Cylinder({0, -kDeckThickness, 0}, 0.58f, kDeckThickness + kDeckTop + 0.01f,
                                         12);
  mesh.Paint(kIron).Ring({0, kDeckTop + 0.015f, 0}, 0.2f, 0.32f, 12);

  for (const PlatformShape& shape : kPlatformShapes) {
    // The underscore that ends each pattern matters: "plateforme_l_" does not occur in a name with
    // "plateforme_line_".
    if (!request.NameHas(shape.model)) continue;
    for (int arm = 0; arm < kPlatformArmCount; ++arm) {
      if (!shape.arms[arm]) continue;
      // An arm is drawn along +x and then turned by a quarter per index, which follows the order
      // of PlatformShape::arms.
      mesh.Place({0, -kDeckThickness, 0}, TurnY(90.0f * arm));
      mesh.Paint(Shade(request.palette.wood, 1.3f))
          .Box({kArmLength / 2, 0, 0}, {kArmLength, kDeckThickness + kDeckTop, kArmWidth});
      // The rails run from 0.43 to 1.31. They start just outside the half width of a neighbouring
      // arm, 0.42, so they leave the crossing open.
      for (const float side : {-0.5f, 0.5f})
        mesh.Paint(kBrass).Box({0.87f, 0, side * kArmWidth},
                               {0.88f, kDeckThickness + kDeckTop + 0.05f, 0.08f});
    }
  }
  for (const float degrees : {90, -90, 180}) {
    std::vector<Pose> poses;
    // AddMotion spaces the poses evenly in time, so the uneven shares make the turn start and stop
    // gently: 90 degrees passes through 7.2, 24.3, 45, 65.7 and 82.8. The steps in between also
    // settle which way the half turn goes.
    for (const float share : {0.0f, 0.08f, 0.27f, 0.5f, 0.73f, 0.92f, 1.0f})
      poses.push_back(Turned("bone03", TurnY(degrees * share)));
    AddMotion(model, kTurnDuration, poses);
  }
  return model;
}

Model Basin(const AssetRequest& request) {
  Model model;
  // The water shrinks towards this joint, which lies inside the column, so the speck that is left
  // of it stays hidden there.
  const int water = AddJoint(model, "water", {0, 0.3f, 0});
  MeshBuilder& mesh = model.AddPart();
  mesh.Paint(request.palette.stone).Lathe({}, {{0.9f, 0}, {0.9f, 0.4f}, {0.76f, 0.4f}, {0.72f, 0.1f}}, 12);
  mesh.Paint(request.palette.trim).Cylinder({}, 0.13f, 0.6f);
  MeshBuilder& spring = model.AddPart(kGlowing).Bone(water);
  spring.Paint(Rgb(0x58BDE8)).Cylinder({0, 0.3f, 0}, 0.76f, 0.03f, 12);
  spring.Paint(Rgb(0xBDEBFF)).Lathe({0, 0.6f, 0}, {{0.06f, 0}, {0.1f, 0.5f}, {0.28f, 0.45f}, {0, 0.7f}});
  AddOpeningClips(model, 1.2f, Scaled("water", 0), {});
  return model;
}

Model Hoist(const AssetRequest& request) {
  Model model{.reach = 0.2f};
  const Vector3 hub{0, 1.9f, 0};
  // The wheel's joint is at the hub so that it spins about its axle. The other two bones are only
  // shifted, so theirs can stay at the origin.
  const int wheel = AddJoint(model, "wheel", hub), basket = AddJoint(model, "basket"),
            weight = AddJoint(model, "weight");
  MeshBuilder& mesh = model.AddPart();
  mesh.Paint(request.palette.stone).Box({}, {1.7f, 0.1f, 0.9f});
  mesh.Paint(request.palette.wood).Box({0, 0, -0.2f}, {0.2f, hub.y + 0.1f, 0.2f});
  for (const float side : {-0.5f, 0.5f})
    mesh.Paint(request.palette.trim).Beam({side, 0.1f, 0}, {side, hub.y, 0}, 0.02f, 0.02f, 4);
  mesh.Bone(wheel).Paint(kBrass).Beam(hub - Vector3{0, 0, 0.06f}, hub + Vector3{0, 0, 0.06f}, 0.52f, 0.52f,
                                      10);
  mesh.Paint(kIron).Box(hub - Vector3{0, 0.06f, 0}, {0.94f, 0.12f, 0.16f});
  mesh.Bone(basket).Paint(request.palette.cloth).Box({-0.5f, 0.1f, 0}, {0.44f, 0.36f, 0.44f}, 1.25f);
  mesh.Bone(weight).Paint(kIron).Box({0.5f, 1, 0}, {0.42f, 0.36f, 0.42f}, 0.7f);

  // Basket and weight swap heights: as the share goes from 0 to 1, the basket's foot rises from
  // 0.1 to 1 and the weight's sinks from 1 to 0.1.
  const auto raised = [](float share) {
    return Turned("wheel", TurnZ(-180 * share)) + Shifted("basket", {0, 0.9f * share, 0}) +
           Shifted("weight", {0, -0.9f * share, 0});
  };
  AddStill(model, raised(0));
  // The middle pose fixes the direction of the wheel, since a bare half turn could go either way
  // round.
  AddMotion(model, 1.6f, {raised(0), raised(0.5f), raised(1)});
  return model;
}

}  // namespace Sample::Mechanisms
