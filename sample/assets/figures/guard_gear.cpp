/*
 * Models the guards' weapons, the henchman's hat, the footprints and the pieces of the detection
 * line. Weapons share AddHilt or AddPole, which build the held part round the origin and return
 * the builder with steel as its paint, so that whatever the caller chains on becomes the blade.
 * The flat marks and line pieces are unlit and alpha blended, on layers of their own.
 */
#include "sample/assets/figures/guard_gear.h"

namespace Sample::Guards {
namespace {

constexpr Color kShaft = Rgb(0x8A6238);
constexpr std::uint32_t kGroundMarkLayer = 1;
constexpr std::uint32_t kOverlayLayer = 3;

// The grip runs from -0.07 to 0.06 and the guard from there to 0.09, which is why blades start at
// 0.09.
MeshBuilder& AddHilt(Model& model, float guardWidth, const Color& guard) {
  MeshBuilder& mesh = model.AddPart();
  mesh.Paint(kLeather).Cylinder({0, -0.07f, 0}, 0.022f, 0.13f, 6);
  mesh.Paint(guard).Ball({0, -0.08f, 0}, 0.032f, 6).Box({0, 0.06f, 0}, {0.05f, 0.03f, guardWidth});
  return mesh.Paint(kSteel);
}

// The tip comes on top of `length`: a sword of 0.4 ends at 0.09 + 0.4 + 0.09 = 0.58.
Model StraightBlade(float length, float guardWidth) {
  Model model;
  AddHilt(model, guardWidth, kBrass)
      .Box({0, 0.09f, 0}, {0.03f, length, 0.075f})
      .Box({0, 0.09f + length, 0}, {0.03f, 0.09f, 0.075f}, 0.05f);
  return model;
}

MeshBuilder& AddPole(Model& model) {
  MeshBuilder& mesh = model.AddPart();
  mesh.Paint(kShaft).Cylinder({0, -0.6f, 0}, 0.026f, 1.55f, 6);
  mesh.Paint(kRed).Lathe({0, 0.8f, 0}, {{0.075f, 0}, {0.03f, 0.14f}}, 6);
  return mesh.Paint(kSteel).Lathe({0, 0.95f, 0}, {{0.025f, 0}, {0.065f, 0.08f}, {0, 0.32f}}, 4);
}

MeshBuilder& AddLinePart(Model& model) {
  return model.AddPart({.blending = Blending::Alpha, .layer = kOverlayLayer, .lit = false});
}

}  // namespace

Model Knife(const AssetRequest&) { return StraightBlade(0.18f, 0.1f); }

Model Sword(const AssetRequest&) { return StraightBlade(0.4f, 0.2f); }

// The lower blade widens by 1.2 to 0.036 by 0.084 and so meets the 0.036 by 0.085 foot of the
// upper one. That one starts at 0.35, just below the lower one's end at 0.36, so the bend leaves
// no gap.
Model Sabre(const AssetRequest&) {
  Model model;
  AddHilt(model, 0.13f, kDarkIron)
      .Box({0, 0.09f, 0}, {0.03f, 0.27f, 0.07f}, 1.2f)
      .Place({0, 0.35f, 0}, TurnX(-16))
      .Box({}, {0.036f, 0.24f, 0.085f}, 0.15f);
  return model;
}

Model Spear(const AssetRequest&) {
  Model model;
  AddPole(model);
  return model;
}

Model Halberd(const AssetRequest&) {
  Model model;
  // After the quarter turn about x, upwards means forwards: the axe blade flares to 0.12 * 2.2 =
  // 0.264 at its edge, and the beam, which runs the other way, is the spike at the back.
  AddPole(model)
      .Place({0, 0.88f, 0}, TurnX(90))
      .Box({}, {0.02f, 0.22f, 0.12f}, 2.2f)
      .Beam({}, {0, -0.16f, 0}, 0.03f, 0);
  return model;
}

Model Hat(const AssetRequest& request) {
  Model model;
  MeshBuilder& mesh = model.AddPart().Place({}, {}, Vector3::One * (request.NameHas("_b_hat") ? 1.1f : 1));
  mesh.Paint(kDarkIron).Lathe({0, -0.08f, 0}, {{0.23f, 0}, {0.23f, 0.02f}, {0.16f, 0.04f}, {0.13f, 0.2f}});
  mesh.Paint(kRed)
      .Cylinder({0, -0.04f, 0}, 0.17f, 0.05f)
      .Beam({0.13f, 0, 0}, {0.2f, 0.24f, -0.12f}, 0.02f, 0.045f, 4);
  return model;
}

Model Footprint(const AssetRequest& request) {
  Image sole(16, 32);
  // The pale, wider shape has to be drawn first, as the red one covers its middle. Growing the
  // line's width by 3 and the disc's radius by 1.5 leaves the same rim of 1.5 pixels round both.
  for (const auto& [color, grown] : {std::pair{Rgb(0xFFE9D2, 0.8f), 3.0f}, std::pair{kRed, 0.0f}}) {
    sole.Line({8, 7.5f}, {8, 14}, 10 + grown, color);
    sole.Disc({8, 25}, 4 + grown / 2, color);
  }
  // A name without "left" counts as a right foot. The sign mirrors both the offset and the 8
  // degrees of splay.
  const float side = request.NameHas("left") ? 1 : -1;
  Model model;
  model.AddPart({.blending = Blending::Alpha, .layer = kGroundMarkLayer, .lit = false, .texture = sole})
      .Place({side * 0.1f, 0, 0}, TurnY(180 + side * 8))
      .Decal({}, 0.17f, 0.32f);
  return model;
}

Model LineStart(const AssetRequest&) {
  Model model;
  AddLinePart(model).Ball({}, 0.09f);
  return model;
}

Model LineDot(const AssetRequest&) {
  Model model;
  AddLinePart(model).Beam({}, {0, 0, 1}, 0.05f, 0.05f);
  return model;
}

Model LineEnd(const AssetRequest&) {
  Model model;
  AddLinePart(model).Beam({}, {0, 0, 0.25f}, 0.14f, 0);
  return model;
}

}  // namespace Sample::Guards
