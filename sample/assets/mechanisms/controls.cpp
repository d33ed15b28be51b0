/*
 * Builds the models of levers, switches, keyholes, plates, sun flowers and signs, with the clips
 * that animate them. A moving mechanism gets joints first, then meshes bound to them, then poses,
 * and last the clips that hold a pose or lead from one to another. Poses reach joints by name, so
 * a name given to AddJoint must match the one in Scaled, Shifted or Turned. Clips are added here
 * without names, so only their order tells them apart. Faces with a choice of pictures come from
 * FramedSurface, which the symbol, lock and key painters fill.
 */
#include "sample/art/emblems.h"
#include "sample/art/typeface.h"
#include "sample/assets/mechanisms/mechanism_makers.h"
#include "sample/assets/mechanisms/poses.h"

namespace Sample::Mechanisms {
namespace {

constexpr int kFrameSize = 64;
constexpr float kFrameMiddle = kFrameSize / 2;
constexpr Color kParchment = Rgb(0xF2E6C4);
constexpr Color kHandle = Rgb(0xE5402F);
constexpr Color kSunlight = Rgb(0xFFE867);
constexpr int kPetalCount = 6;

/// A face whose frame the game chooses. `paint(image, middle, frame)` draws each.
template <class Paint>
Surface FramedSurface(const std::string& tag, int frameCount, const Color& background, Paint paint) {
  // The frames lie side by side in one strip. Frame 2 covers x 128 to 191 and gets its middle at
  // 160, so a painter must stay within 32 pixels of the middle or it spills into the next frame.
  Image image(kFrameSize * frameCount, kFrameSize, background);
  for (int frame = 0; frame < frameCount; ++frame)
    paint(image, Vector2{frame * kFrameSize + kFrameMiddle, kFrameMiddle}, frame);
  // A background that is not fully opaque selects Cutout, which is how the key gets an outline of
  // its own instead of a square card.
  return {.blending = background.a < 1 ? Blending::Cutout : Blending::Opaque,
          .lit = false,
          .texture = image,
          .frameCount = frameCount,
          .skin = tag};
}

/// The first frame stands for no symbol, and is `paintPlain`'s.
Surface SymbolSurface(void (*paintPlain)(Image&, Vector2)) {
  const Typeface face(Typeface::Weight::Bold, kFrameSize);
  return FramedSurface("symbol", kSymbols.size() + 1, kParchment,
                       [&](Image& image, Vector2 middle, int frame) {
                         // Frame 0 is taken by the plain picture, so symbol n sits in frame n + 1.
                         // That is why the strip has one frame more than there are symbols.
                         if (frame == 0) return paintPlain(image, middle);
                         face.Write(image, kSymbols[frame - 1].glyph, middle, kInk);
                       });
}

void PaintScript(Image& image, Vector2 middle) {
  for (int line = 0; line < 4; ++line) {
    // The four lines start at -19.5, -6.5, 6.5 and 19.5 from the middle, so the block is centred
    // vertically.
    const Vector2 start = middle + Vector2{-21, line * 13 - 19.5f};
    image.Line(start, start + Vector2{24 + 18 * Noise(line), 0}, 5, kInk);
  }
}

void PaintFootprints(Image& image, Vector2 middle) {
  for (const float side : {-11, 11}) {
    image.Line(middle + Vector2{side, -14}, middle + Vector2{side, -2}, 14, Shade(kParchment, 0.6f));
    image.Disc(middle + Vector2{side, 14}, 6, Shade(kParchment, 0.6f));
  }
}

void PaintLock(Image& image, Vector2 middle, int key) {
  // Reaches 32 pixels each way and so fills the whole frame with the emblem's colour.
  image.Rectangle(middle - Vector2{32, 32}, middle + Vector2{32, 32}, kEmblems[key].color);
  image.Disc(middle - Vector2{0, 9}, 12, kInk);
  image.Polygon({middle - Vector2{0, 14}, middle + Vector2{11, 22}, middle + Vector2{-11, 22}}, kInk);
}

void PaintKey(Image& image, Vector2 middle, int key) {
  // The wider white shape goes first and the coloured one over it, which leaves a white rim: a
  // stroke of 12 under one of 7 shows 2.5 pixels on each side. In the other order the white would
  // cover the colour.
  for (const auto& [color, outline] : {std::pair{Color::White, 5.0f}, {kEmblems[key].color, 0.0f}}) {
    image.Ring(middle - Vector2{0, 15}, 9, 7 + outline, color);
    image.Line(middle - Vector2{0, 4}, middle + Vector2{0, 24}, 7 + outline, color);
    image.Line(middle + Vector2{0, 20}, middle + Vector2{11, 20}, 7 + outline, color);
  }
}

/// A square that leans back towards the camera, on a pillar. Leaves `mesh` placed in its plane.
Tresk::Transform AddLectern(MeshBuilder& mesh, const Palette& palette, float side) {
  // The returned transform is the plane of the face, with z pointing out of it. Faces, covers and
  // keys are laid out in this plane by small z offsets; the iron frame ends at -0.01, just behind
  // the face at 0.
  const Tresk::Transform desk{{0, 0.8f, 0}, TurnX(-45)};
  mesh.Paint(Shade(palette.stone, 0.8f)).Box({}, {0.62f, 0.14f, 0.56f});
  mesh.Paint(palette.stone).Box({0, 0.14f, -0.06f}, {0.4f, 0.56f, 0.32f}, 0.8f);
  mesh.Place(desk.position, desk.rotation)
      .Paint(kIron)
      .Box({0, -side / 2 - 0.06f, -0.06f}, {side + 0.12f, side + 0.12f, 0.1f});
  return desk;
}

void AddFace(MeshBuilder& mesh, const Tresk::Transform& desk, float side, float lift = 0) {
  mesh.Place(desk.position, desk.rotation).Picture({0, 0, lift}, {side / 2, 0, 0}, {0, side / 2, 0});
}

std::string PetalName(int petal) { return "petal" + std::to_string(petal); }

/// The petals lean out by `degrees`, and the sun in their middle has that size.
Pose Bloom(float degrees, float sunSize, Lamp lamp, float sunk = 0) {
  // Sizes and shifts work from the modelled flower. A sun of size 1.7 is also raised by 0.425 so
  // that it keeps clear of the base as it grows, while size 0 makes it vanish.
  Pose pose = Showing(lamp) + Scaled("sun", sunSize) + Shifted("sun", {0, 0.25f * sunSize - sunk, 0});
  for (int petal = 0; petal < kPetalCount; ++petal) {
    // The hinge axis runs sideways to the petal, so positive degrees tip it outwards and negative
    // ones close it over the middle. The angle must be the one SunTrigger uses to place the petal
    // of that number.
    const Vector3 hinge = Rotate(TurnY(360.0f * petal / kPetalCount), Vector3::UnitX);
    pose = pose + Turned(PetalName(petal), Quaternion::FromAxisAngle(hinge, degrees * Tresk::DegToRad)) +
           Shifted(PetalName(petal), {0, -sunk, 0});
  }
  return pose;
}

}  // namespace

Model Lever(const AssetRequest& request) {
  Model model{.reach = 0.5f};
  const Vector3 pivot{0, 0.25f, 0};
  const int arm = AddJoint(model, "arm", pivot);
  MeshBuilder& mesh = model.AddPart();
  mesh.Paint(request.palette.stone).Box({}, {0.74f, 0.2f, 0.5f}, 0.9f);
  for (const float side : {-0.12f, 0.12f})
    mesh.Paint(kIron).Beam({0, 0.2f, side - 0.04f}, {0, 0.2f, side + 0.04f}, 0.26f, 0.26f, 10);
  mesh.Paint(kBrass).Beam(pivot - Vector3{0, 0, 0.2f}, pivot + Vector3{0, 0, 0.2f}, 0.07f, 0.07f);
  // From here on the geometry follows the arm, so the knob needs no Bone call of its own.
  mesh.Bone(arm).Paint(Rgb(0xE8E2D2)).Beam(pivot, {0, 1.05f, 0}, 0.06f, 0.05f);
  mesh.Paint(kHandle).Ball({0, 1.1f, 0}, 0.15f);
  AddLampRing(model, 0.58f);

  // The arm shrinks towards its pivot: the knob's centre, 0.85 above it, comes down to 0.38 above
  // it, at a height of about 0.63. Without a turn the arm also stands upright.
  const Pose disabled = Showing(Lamp::Disabled) + Scaled("arm", 0.45f);
  const Pose ready = Showing(Lamp::Ready) + Turned("arm", TurnZ(35));
  const Pose pulled = Showing(Lamp::Done) + Turned("arm", TurnZ(-40));
  AddStill(model, disabled);
  AddMotion(model, 0.4f, {disabled, ready});
  AddStill(model, ready);
  // Repeating the pulled pose holds the arm there for a while. The clip ends in the pose it began
  // with, so it runs on into the ready still without a jump.
  AddMotion(model, 1, {ready, pulled, pulled, pulled, ready});
  AddMotion(model, 0.4f, {ready, disabled});
  return model;
}

Model Switch(const AssetRequest& request) {
  Model model{.reach = 0.1f};
  const int button = AddJoint(model, "button");
  MeshBuilder& mesh = model.AddPart();
  mesh.Paint(request.palette.stone).Lathe({}, {{0.42f, 0}, {0.36f, 0.3f}}, 10);
  mesh.Paint(kIron).Cylinder({0, 0.3f, 0}, 0.33f, 0.04f, 10);
  mesh.Bone(button).Paint(kBrass).Cylinder({0, 0.3f, 0}, 0.11f, 0.3f);
  mesh.Paint(kHandle).Lathe({0, 0.58f, 0}, {{0.28f, 0}, {0.28f, 0.08f}, {0.16f, 0.17f}}, 10);
  AddLampRing(model, 0.58f);

  // The cap's top is modelled at 0.75. Pushed, it comes to 0.45 and still stands out above the
  // iron disc, whose top is at 0.34; the down pose takes it to 0.31, below that top.
  const Pose pushed = Shifted("button", {0, -0.3f, 0});
  const Pose down = Showing(Lamp::Disabled) + Shifted("button", {0, -0.44f, 0});
  const Pose ready = Showing(Lamp::Ready);
  const Pose pressed = Showing(Lamp::Done) + pushed;
  AddStill(model, down);
  AddMotion(model, 0.4f, {down, ready});
  AddStill(model, ready);
  AddMotion(model, 0.25f, {ready, pressed});
  AddStill(model, pressed);
  // Only the lamp changes here, going out and coming back while the button stays pushed.
  AddMotion(model, 0.6f, {pressed, pressed, Showing(Lamp::Disabled) + pushed, pressed});
  AddMotion(model, 0.25f, {pressed, ready});
  AddMotion(model, 0.4f, {ready, down});
  return model;
}

Model Keyhole(const AssetRequest& request) {
  constexpr float kSide = 0.56f;
  Model model{.reach = 0.1f};
  MeshBuilder& mesh = model.AddPart();
  const Tresk::Transform desk = AddLectern(mesh, request.palette, kSide);
  // The mesh is still placed in the desk's plane, so the cover is given in that plane's
  // coordinates. Its joint sits at the middle of the face, and scaling it to 0 draws the cover in
  // to that point.
  mesh.Bone(AddJoint(model, "cover", desk.position)).Paint(Shade(kIron, 1.3f));
  mesh.Box({0, -kSide * 0.42f, 0.02f}, {kSide * 0.84f, kSide * 0.84f, 0.03f});
  // Lock and key have strips of the same length in the order of kEmblems, so the same frame number
  // on both skins gives matching colours.
  AddFace(model.AddPart(FramedSurface("trous", kEmblems.size(), kInk, PaintLock)), desk, kSide);
  const int key = AddJoint(model, "key", desk.position);
  AddFace(model.AddPart(FramedSurface("clef", kEmblems.size(), {1, 1, 1, 0}, PaintKey)).Bone(key), desk, 0.8f,
          0.08f);
  AddLampRing(model, 0.58f);

  // Scale 0 hides a part. Ready hides both cover and key, disabled shows the cover, and inserted
  // shows the key by leaving its scale alone.
  const Pose ready = Showing(Lamp::Ready) + Scaled("cover", 0) + Scaled("key", 0);
  const Pose disabled = Showing(Lamp::Disabled) + Scaled("key", 0);
  const Pose inserted = Showing(Lamp::Ready) + Scaled("cover", 0);
  // The joint is not tilted with the desk, so the axis must be: the face's normal is about (0,
  // 0.71, 0.71). A quarter turn about plain z would swing the key out of the face.
  const Quaternion twist = Quaternion::FromAxisAngle(Rotate(desk.rotation, Vector3::UnitZ), -Tresk::HalfPi);
  const Pose unlocked = Showing(Lamp::Done) + Scaled("cover", 0) + Turned("key", twist);
  AddStill(model, ready);
  AddMotion(model, 0.4f, {ready, disabled});
  AddStill(model, disabled);
  AddMotion(model, 0.4f, {disabled, ready});
  AddMotion(model, 0.7f, {ready, inserted, unlocked});
  AddStill(model, unlocked);
  return model;
}

Model Plate(const AssetRequest& request) {
  constexpr float kTravel = 0.07f;
  Model model{.reach = kTravel};
  const int slab = AddJoint(model, "slab");
  // As a child of the slab, this bone rises and sinks with it.
  model.AddBone("dock_position", slab, {0, kPlateHeight, 0});
  MeshBuilder& mesh = model.AddPart();
  mesh.Paint(kIron).Box({}, {1.24f, 0.025f, 1.24f});
  // The slab is modelled pressed and starts kTravel below the floor, so when ready raises it by
  // that much its underside comes to 0 and no gap opens. Its top stays 0.008 under kPlateHeight,
  // which leaves the decal clear of the stone.
  mesh.Bone(slab)
      .Paint(request.palette.stone)
      .Box({0, -kTravel, 0}, {0.94f, kPlateHeight + kTravel - 0.008f, 0.94f});
  model.AddPart(SymbolSurface(PaintFootprints)).Bone(slab).Decal({0, kPlateHeight, 0}, 0.76f, 0.76f);
  AddLamp(model, {}, [](MeshBuilder& lamp, float swell) {
    lamp.Box({}, {1.14f + swell, 0.035f + swell, 1.14f + swell});
  });

  // Shifts count from the pressed shape, which needs none: ready is 0.07 higher, off is 0.03
  // lower.
  const Pose off = Showing(Lamp::Disabled) + Shifted("slab", {0, -0.03f, 0});
  const Pose ready = Showing(Lamp::Ready) + Shifted("slab", {0, kTravel, 0});
  const Pose pressed = Showing(Lamp::Done);
  AddStill(model, off);
  AddMotion(model, 0.3f, {off, ready});
  AddStill(model, ready);
  AddMotion(model, 0.2f, {ready, pressed});
  AddStill(model, pressed);
  AddMotion(model, 0.2f, {pressed, ready});
  AddMotion(model, 0.3f, {ready, off});
  return model;
}

Model SunTrigger(const AssetRequest& request) {
  Model model{.reach = 0.6f};
  MeshBuilder& mesh = model.AddPart();
  mesh.Paint(request.palette.stone).Lathe({}, {{0.44f, 0}, {0.34f, 0.22f}}, kPetalCount * 2);
  for (int petal = 0; petal < kPetalCount; ++petal) {
    const Quaternion around = TurnY(360.0f * petal / kPetalCount);
    // Petal 0 is hinged at (0, 0.2, 0.2) and petal 1, 60 degrees on, at about (0.17, 0.2, 0.1).
    // Joint and mesh share the point, so a turn leaves the petal's foot in place. The scale of 0.3
    // flattens it into a blade.
    const Vector3 hinge = Rotate(around, {0, 0.2f, 0.2f});
    mesh.Bone(AddJoint(model, PetalName(petal), hinge)).Place(hinge, around, {1, 1, 0.3f});
    mesh.Paint(Rgb(petal % 2 == 0 ? 0xF5A623 : 0xF2802B))
        .Lathe({}, {{0.07f, 0}, {0.17f, 0.2f}, {0, 0.58f}}, 4);
  }
  const Vector3 heart{0, 0.42f, 0};
  const int sun = AddJoint(model, "sun", heart);
  // The sun needs a part of its own because it has a different surface from the petals.
  model.AddPart(kGlowing).Bone(sun).Paint(kSunlight).Ball(heart, 0.2f, 10);
  AddLampRing(model, 0.6f);

  // Its ring glows only while it is awake, when a click on it is taken: asleep it asks Averan to come closer.
  const Pose ready = Bloom(4, 0.7f, Lamp::Disabled);
  const Pose down = Bloom(-20, 0, Lamp::Disabled, 0.36f);
  const Pose awake = Bloom(55, 0.8f, Lamp::Ready);
  const Pose full = Bloom(70, 1.7f, Lamp::Ready);
  const Pose spent = Bloom(80, 1.2f, Lamp::Done);
  AddStill(model, ready);
  AddMotion(model, 0.5f, {ready, down});
  AddStill(model, down);
  AddMotion(model, 0.5f, {down, ready});
  AddMotion(model, 0.3f, {ready, awake});
  // Starts and ends in the same pose, so the swelling sun can repeat without a jump; the clip for
  // the full sun is built alike.
  AddMotion(model, 1.4f, {awake, Bloom(62, 0.95f, Lamp::Ready), awake});
  AddMotion(model, 0.3f, {awake, ready});
  // It must be full before Averan lowers the medal.
  AddMotion(model, 1, {awake, full});
  AddMotion(model, 0.4f, {full, Bloom(70, 1.85f, Lamp::Ready), full});
  // The flower bursts past its final shape, to size 2.2, before it settles at 1.2.
  AddMotion(model, 0.5f, {full, Bloom(88, 2.2f, Lamp::Done), spent});
  AddStill(model, spent);
  return model;
}

Model Clue(const AssetRequest& request) {
  constexpr float kSide = 0.66f;
  Model model{.reach = 0.05f};
  MeshBuilder& mesh = model.AddPart();
  const Tresk::Transform desk = AddLectern(mesh, request.palette, kSide);
  Pose open;
  for (const auto& [name, side] : {std::pair{"left", -1.0f}, {"right", 1.0f}}) {
    // Each cover reaches from the middle to 0.4, and its joint lies just beyond that outer edge,
    // at 0.41. Squeezing x to 0.2 therefore draws the inner edge back to about 0.33, the face's
    // own edge, and bares the picture.
    mesh.Bone(AddJoint(model, name, desk.position + Vector3{side * (kSide / 2 + 0.08f), 0, 0}));
    mesh.Paint(Rgb(0x3F6FC4))
        .Box({side * (kSide / 4 + 0.035f), -kSide / 2, 0.03f}, {kSide / 2 + 0.07f, kSide, 0.04f});
    open[name].scale = {0.2f, 1, 1};
  }
  AddFace(model.AddPart(SymbolSurface(PaintScript)), desk, kSide);
  AddOpeningClips(model, 0.5f, {}, open);
  return model;
}

Model Sign(const AssetRequest& request) {
  // The size comes from the asset's name, and a name with neither part gets the largest face. The
  // sign has no joints and no clips.
  const float side = request.NameHas("_a_") ? 0.6f : request.NameHas("_b_") ? 0.75f : 0.9f;
  Model model;
  const Tresk::Transform desk = AddLectern(model.AddPart(), request.palette, side);
  AddFace(model.AddPart(SymbolSurface(PaintScript)), desk, side);
  return model;
}

}  // namespace Sample::Mechanisms
