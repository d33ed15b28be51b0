/*
 * Builds boxes with hinged lids, a faceted spark, hideouts, and stands with the statues and stones
 * that go on them. Stand and Statue use the last digit of the name to pick an entry of kEmblems,
 * so equal digits give matching colours. Statue and Stone share AddCarryingClips, whose heights
 * rest on the same kStandHeight that shapes the stand. Clips are appended after the joints they
 * move, and their order is the order in which they are later numbered.
 */
#include "sample/art/emblems.h"
#include "sample/assets/mechanisms/mechanism_makers.h"
#include "sample/assets/mechanisms/poses.h"

namespace Sample::Mechanisms {
namespace {

constexpr float kStandHeight = 0.4f;
constexpr Color kPale = Rgb(0xFFF6E0);

/// 0 to 3, from a name that ends in "_01" to "_04".
int VariantOf(const AssetRequest& request) { return request.name.back() - '1'; }

Model LiddedBox(const Color& body, const Color& bands, const Vector3& size) {
  Model model{.reach = 0.1f};
  // The hinge is the upper back edge, for the chest (0, 0.42, -0.28), so the lid swings about it
  // and not about its own middle.
  const int lid = AddJoint(model, "lid", {0, size.y, -size.z / 2});
  MeshBuilder& mesh = model.AddPart();
  // The thin dark sheet passes for the hollow inside once the lid is up. It is 0.006 high and the
  // lid starts at 0.01, so the two do not touch when closed.
  mesh.Paint(body).Box({}, size).Paint(kInk).Box({0, size.y, 0}, {size.x - 0.12f, 0.006f, size.z - 0.12f});
  mesh.Bone(lid)
      .Paint(Shade(body, 1.15f))
      .Box({0, size.y + 0.01f, 0}, {size.x, 0.2f, size.z}, 0.84f)
      .Paint(bands);
  for (const float side : {-0.3f, 0.3f}) {
    // A band is split between root and lid, with a gap of 0.01 at the seam, so that its upper
    // piece swings away with the lid. The colour set before the loop carries over both bones.
    mesh.Bone(0).Box({side * size.x, 0, 0}, {0.1f, size.y - 0.005f, size.z + 0.03f});
    mesh.Bone(lid).Box({side * size.x, size.y + 0.005f, 0}, {0.11f, 0.225f, size.z + 0.04f}, 0.84f);
  }
  // The clasp moves with the lid, because the loop leaves the lid's bone selected.
  mesh.Box({0, size.y - 0.1f, size.z / 2}, {0.16f, 0.2f, 0.07f});

  const Pose ajar = Turned("lid", TurnX(-15)), open = Turned("lid", TurnX(-110));
  AddStill(model, {});
  // The four poses lie 0.3 apart: the lid is ajar at 0.3, fully open at 0.6 and rests there until
  // 0.9.
  AddMotion(model, 0.9f, {{}, ajar, open, open});
  AddStill(model, open);
  AddMotion(model, 0.5f, {open, {}});
  return model;
}

void AddBush(MeshBuilder& mesh, const Color& leaf) {
  mesh.Paint(Shade(leaf, 0.85f)).Egg({0, 0.42f, 0}, {0.5f, 0.45f, 0.5f});
  for (int tuft = 0; tuft < 6; ++tuft) {
    const Quaternion around = TurnY(60.0f * tuft);
    mesh.Paint(Shade(leaf, 1.1f + 0.2f * Noise(tuft))).Ball(Rotate(around, {0.3f, 0.72f, 0}), 0.22f, 6);
    // The blossom's centre is about 0.205 from that of its tuft, whose radius is 0.22, so it pokes
    // out of the leaves.
    mesh.Paint(kPale).Ball(Rotate(around, {0.4f, 0.88f, 0.08f}), 0.05f, 4);
  }
}

// The three vessels all end at a height of 0.88, which Hideout counts on when it puts the dark
// mouth on top. A name with neither word gets the cloth-coloured one.
void AddVessel(MeshBuilder& mesh, const AssetRequest& request) {
  if (request.NameHas("caisse")) {
    mesh.Paint(Shade(request.palette.wood, 1.35f)).Box({}, {0.8f, 0.8f, 0.8f});
    mesh.Paint(kPale).Box({0, 0.78f, 0}, {0.88f, 0.1f, 0.88f});
  } else if (request.NameHas("tonneau")) {
    mesh.Paint(Shade(request.palette.wood, 1.35f))
        .Lathe({}, {{0.36f, 0}, {0.45f, 0.42f}, {0.38f, 0.84f}}, 10);
    for (const float height : {0.16f, 0.58f}) mesh.Paint(kIron).Cylinder({0, height, 0}, 0.44f, 0.07f, 10);
    mesh.Paint(kPale).Cylinder({0, 0.8f, 0}, 0.41f, 0.08f, 10);
  } else {
    mesh.Paint(request.palette.cloth).Lathe({}, {{0.26f, 0}, {0.48f, 0.45f}, {0.33f, 0.8f}}, 10);
    mesh.Paint(kPale).Cylinder({0, 0.8f, 0}, 0.41f, 0.08f, 10);
  }
}

/// The head of the animal with that number, about 0.4 across.
void AddAnimalHead(MeshBuilder& mesh, int variant, const Vector3& center) {
  const std::string_view animal = kEmblems[variant].statue;
  const Color color = kEmblems[variant].color;
  mesh.Paint(color).Egg(center,
                        animal == "frog" ? Vector3{0.24f, 0.13f, 0.19f} : Vector3{0.18f, 0.16f, 0.17f});
  if (animal == "fox")
    mesh.Paint(kPale).Beam(center + Vector3{0, -0.03f, 0.1f}, center + Vector3{0, -0.05f, 0.33f}, 0.09f,
                           0.02f);
  for (const float side : {-1, 1}) {
    // The crown carries the ears of fox, owl and hare. A frog gets none and has its eyes there
    // instead.
    const Vector3 crown = center + Vector3{side * 0.11f, 0.1f, 0};
    mesh.Paint(color);
    if (animal == "fox") mesh.Cone(crown, 0.09f, 0.22f, 4);
    if (animal == "owl") mesh.Beam(crown, crown + Vector3{side * 0.1f, 0.12f, 0}, 0.06f, 0.01f, 4);
    if (animal == "hare") mesh.Egg(crown + Vector3{0, 0.17f, 0}, {0.06f, 0.22f, 0.04f}, 6);

    const float size = animal == "owl" || animal == "frog" ? 0.08f : 0.04f;
    const Vector3 eye =
        animal == "frog" ? crown + Vector3{0, 0.03f, 0.06f} : center + Vector3{side * 0.08f, 0.06f, 0.13f};
    // The pupil is moved up and forward by about 0.72 of the eye's size and has half that size as
    // its radius, so it shows through the surface.
    mesh.Paint(kPale).Ball(eye, size, 6).Paint(kInk).Ball(eye + Vector3{0, 0.4f, 0.6f} * size, size / 2, 4);
  }
}

/// A statue hangs on the foot of a stand, but on the top of a plate.
void AddCarryingClips(Model& model) {
  // Model and stand share an origin, so the body is lifted by the stand's height; on a plate it
  // needs no shift.
  const Pose onStand = Shifted("body", {0, kStandHeight, 0});
  // Both changes are to the same bone, so `+` merges them into one transform: raised by 0.9 and
  // shrunk to 0.4.
  const Pose inHand = Shifted("body", {0, 0.9f, 0}) + Scaled("body", 0.4f);
  AddMotion(model, 0.35f, {inHand, onStand});
  AddStill(model, onStand);
  // Picking up has one clip for both places. It starts at 0.4 * 0.75 = 0.3, between the resting
  // heights of stand and plate.
  AddMotion(model, 0.3f, {Shifted("body", {0, kStandHeight * 0.75f, 0}), inHand});
  AddMotion(model, 0.35f, {inHand, {}});
  AddStill(model, {});
}

}  // namespace

Model Chest(const AssetRequest& request) {
  return LiddedBox(request.palette.wood, kBrass, {0.86f, 0.42f, 0.56f});
}

Model Treasure(const AssetRequest&) { return LiddedBox(Rgb(0x7A45C2), Rgb(0xFFDB57), {1, 0.5f, 0.62f}); }

// A spark of the Lamp, in the colour of the hero who may take it.
Model Collectible(const AssetRequest& request) {
  const Color color = Rgb(request.NameHas("_avw_")   ? 0xFF7A26
                          : request.NameHas("_oru_") ? 0x4BE064
                          : request.NameHas("_vek_") ? 0x4AA3FF
                                                     : 0xFFE45C);
  Model model;
  MeshBuilder& mesh = model.AddPart({.blending = Blending::Alpha, .layer = 2, .lit = false});
  for (int face = 0; face < 4; ++face) {
    const Vector3 left{0, 0.58f, 0.23f}, right{0.23f, 0.58f, 0};
    mesh.Place({}, TurnY(90.0f * face));
    // The material is unlit, so the facets are told apart only by these alternating shades.
    mesh.Paint(face % 2 == 0 ? Lerp(color, Color::White, 0.55f) : color).Face({left, right, {0, 1, 0}});
    // The two waist corners are swapped against the upper face. This keeps the winding the same
    // seen from outside, so the lower face also points outwards.
    mesh.Paint(Shade(color, face % 2 == 0 ? 0.85f : 0.65f)).Face({right, left, {0, 0.1f, 0}});
  }
  return model;
}

// All have a dark mouth, which tells them from scenery.
Model Hideout(const AssetRequest& request) {
  Model model{.reach = 0.05f};
  const int body = AddJoint(model, "body");
  MeshBuilder& mesh = model.AddPart().Bone(body);
  if (request.NameHas("buisson")) {
    AddBush(mesh, request.NameHas("caves") ? Rgb(0x3F86C9) : Rgb(0x62B03F));
  } else {
    AddVessel(mesh, request);
  }
  // The mouth ends at 0.89, just above the vessels' 0.88 and the bush's 0.87, so it is not buried.
  mesh.Paint(kInk).Cylinder({0, 0.8f, 0}, 0.3f, 0.09f, request.NameHas("caisse") ? 8 : 10);

  const Pose squat{{"body", {.scale = {1.15f, 0.82f, 1.15f}}}},
      tall{{"body", {.scale = {0.9f, 1.14f, 0.9f}}}};
  AddStill(model, {});
  // The two moves pass through the same poses in opposite order. Both begin and end at rest, so
  // they join the still clip without a jump.
  AddMotion(model, 0.4f, {{}, squat, tall, {}});
  AddMotion(model, 0.4f, {{}, tall, squat, {}});
  return model;
}

Model Stand(const AssetRequest& request) {
  Model model{.reach = 0.1f};
  // The name must end in a digit from 1 to 4: "_03" gives entry 2.
  const Color color = kEmblems[VariantOf(request)].color;
  const int back = AddJoint(model, "back");
  MeshBuilder& mesh = model.AddPart();
  mesh.Paint(request.palette.stone)
      .Lathe({}, {{0.44f, 0}, {0.32f, 0.14f}, {0.32f, 0.28f}, {0.4f, kStandHeight - 0.01f}});
  mesh.Paint(color).Ring({0, kStandHeight, 0}, 0.2f, 0.35f, 8);
  mesh.Bone(back).Paint(request.palette.stone).Box({0, 0, -0.38f}, {0.56f, 0.85f, 0.1f});
  mesh.Paint(color).Roof({0, 0.85f, -0.38f}, {0.66f, 0.16f, 0.22f});
  // The ring adds the bones "ready" and "done", so it must come before the clips, or they would
  // have no tracks for the lamp.
  AddLampRing(model, 0.6f);
  // Lowered by 0.62, the back's roof ends at 1.01 - 0.62 = 0.39, just below the top of the stand,
  // so it no longer shows above it.
  AddOpeningClips(model, 0.4f, Showing(Lamp::Disabled) + Shifted("back", {0, -0.62f, 0}),
                  Showing(Lamp::Ready));
  return model;
}

Model Statue(const AssetRequest& request) {
  Model model{.reach = 0.1f};
  const int body = AddJoint(model, "body");
  MeshBuilder& mesh = model.AddPart().Bone(body);
  mesh.Paint(kPale).Cylinder({}, 0.24f, 0.07f);
  mesh.Paint(Shade(kEmblems[VariantOf(request)].color, 0.85f))
      .Lathe({0, 0.07f, 0}, {{0.17f, 0}, {0.21f, 0.14f}, {0.1f, 0.38f}});
  AddAnimalHead(mesh, VariantOf(request), {0, 0.54f, 0});
  AddCarryingClips(model);
  return model;
}

Model Stone(const AssetRequest&) {
  Model model{.reach = 0.1f};
  const int body = AddJoint(model, "body");
  MeshBuilder& mesh = model.AddPart().Bone(body);
  mesh.Paint(Rgb(0x7C8594)).Lathe({}, {{0.29f, 0}, {0.31f, 0.12f}, {0.2f, 0.42f}}).Paint(kBrass);
  // The handle's posts start at 0.4, inside the stone that ends at 0.42, so no gap shows.
  for (const float side : {-0.12f, 0.12f}) mesh.Beam({side, 0.4f, 0}, {side, 0.6f, 0}, 0.035f, 0.035f);
  mesh.Beam({-0.16f, 0.6f, 0}, {0.16f, 0.6f, 0}, 0.045f, 0.045f);
  AddCarryingClips(model);
  return model;
}

}  // namespace Sample::Mechanisms
