/*
 * Builds the three heroes, their bird, book, shadows and effects, and maps asset names to them.
 * Each hero has a constant for the proportions and a function for the acting; the figure, its
 * clips and its stage shadow all draw on that pair, so they agree on where the hero stands. A
 * hero's recipe dresses a figure, adds hair, clothes and docks, and then the shared clips. The
 * medal, the book and the sun effect are animated apart from the hero, but take their length from
 * the same ability scene, and their phases are tuned to its keys.
 */
#include <algorithm>

#include "sample/assets/figures/bird.h"
#include "sample/assets/figures/gaits.h"
#include "sample/assets/figures/hero_clips.h"
#include "sample/assets/recipe.h"

namespace Sample {
namespace {

using Tresk::Transform;

constexpr Color kGold = Rgb(0xFFCB3D);
constexpr Color kLinen = Rgb(0xFAF5E8);
constexpr Color kLeather = Rgb(0x6B4228);

constexpr Proportions kAveranSize{
    .hipHeight = 0.6f, .torsoLength = 0.4f, .shoulderWidth = 0.42f, .armLength = 0.45f};
constexpr Proportions kOruSize{.hipHeight = 0.58f,
                               .torsoLength = 0.34f,
                               .headRadius = 0.16f,
                               .shoulderWidth = 0.32f,
                               .hipWidth = 0.15f,
                               .girth = 0.105f,
                               .limbRadius = 0.047f};
constexpr Proportions kVekSize{.hipHeight = 0.38f,
                               .torsoLength = 0.3f,
                               .shoulderWidth = 0.38f,
                               .armLength = 0.33f,
                               .girth = 0.175f,
                               .limbRadius = 0.055f};

// A function and not a constant, so that HeroShadow can take it as a template argument; the result
// holds a string and motions.
HeroActing AveranActing() {
  return {.word = "avw",
          .pastime = Pose{.chest = {-4}, .head = {-8, 20}}.WithArms({-15, 42, 85, 85}),
          .ability = RaisingMedal(),
          .resultsPlace = {0.72f, 0, -0.2f},
          .creditsPlace = {0, 0, 1.1f}};
}

HeroActing OruActing() {
  return {
      .word = "oru",
      .pastime =
          Pose{.hips = {0, 0, 5}, .chest = {0, 0, -7}, .head = {0, 0, 8}, .leftFoot = {{-0.02f, 0.2f, 0}, 50}}
              .WithArms({30, 10, 100, 75}),
      .ability = Crawling(kOruSize),
      .abilityTravel = 1.8f,
      .resultsPlace = {0.22f, 0, 0.1f},
      // The page anchors the origin, or else her foot.
      .creditsPlace = {}};
}

HeroActing VekActing() {
  Pose pondering = Pose{.head = {-10, -15, 8}}.WithArms({25, 10, 85, 75});
  pondering.rightArm = {45, 0, 115, 30};
  return {.word = "vek",
          .stepTime = 0.75f,
          // The bird lands only on a perch that keeps still.
          .sway = 0,
          .pastime = pondering,
          .ability = Reading(),
          .resultsPlace = {1.18f, 0, 0.3f},
          .creditsPlace = {0, 0, -1.1f}};
}

/// Covers the top and the back of the skull.
MeshBuilder& AddHair(Figure& figure, const Color& color) {
  const float r = figure.size.headRadius;
  // Lying 0.2 radii back, the egg reaches only to 0.84 radii in front, so the face stays free,
  // while it covers the skull behind. Sizes are multiplied by the radius here and the builder
  // isn't scaled, so shapes chained on are in plain units.
  return figure.On(Joint::Head)
      .Paint(color)
      .Egg(Vector3{0, 0.24f, -0.2f} * r, Vector3{1.1f, 0.95f, 1.04f} * r, 10);
}

void AddCoatSkirt(Figure& figure, const Color& color, float length) {
  const float girth = figure.size.girth;
  figure.On(Joint::Hips)
      .Paint(color)
      .Lathe({}, {{girth * 1.7f, -length}, {girth * 1.45f, -0.04f}, {girth * 1.1f, 0.02f}});
}

/// The medal hangs on a bone of its own, which rises into Averan's hands in her ability's clip.
Model WithMedalAndClips(Figure& figure) {
  const Vector3 onChest{0, 0.22f, 0.15f};
  // The dock takes an offset from the chest joint, but the bone and the mesh need the place in the
  // model, so the joint's origin is added for them.
  const Vector3 centre = figure.Origin(Joint::Chest) + onChest;
  const int necklace = figure.AddDock("averan_avw_oru_necklace", Joint::Chest, onChest);
  const int medal = figure.model.AddBone("averan_avw_oru_necklace_medal", necklace, centre);
  figure.model.AddPart(kGlowing).Bone(medal).Paint(kGold).Beam(centre, centre + Vector3{0, 0, 0.025f}, 0.065f,
                                                               0.05f, 8);

  const HeroActing acting = AveranActing();
  AddHeroClips(figure, acting);
  const float time = acting.ability.duration;
  const Vector3 raised{0, 0.57f, 0.08f};
  // Has to come after AddHeroClips, which adds the clip under this very name.
  const auto clip = std::ranges::find(figure.model.clips, acting.ability.name, &Authoring::ClipSource::name);
  // The medal rests until 0.22, when RaisingMedal lets go of the clasping pose, swings forward at
  // 0.32 to clear the face, and is up at 0.42 with the arms. Keys are in seconds, hence the
  // factor: 0.42 * 1.8 = 0.756. The last key holds it there to the end.
  clip->boneTracks[necklace].position = {
      {0, {}}, {0.22f * time, {}}, {0.32f * time, {0, 0.25f, 0.25f}}, {0.42f * time, raised}, {time, raised}};
  return figure.model;
}

constexpr Color kAveranSkin = Rgb(0xE9B489);
constexpr Color kAveranHair = Rgb(0x5A2E1B);

Model Averan(const AssetRequest&) {
  constexpr Color kCoat = Rgb(0xF57F20);
  Figure figure("averan", kAveranSize);
  figure.Dress({kAveranSkin, kCoat, kCoat, kLeather, Rgb(0x4A3B47), kLeather});
  AddCoatSkirt(figure, kCoat, 0.2f);
  AddHair(figure, kAveranHair).Beam({0.02f, 0.13f, 0.02f}, {-0.06f, 0.2f, 0.17f}, 0.08f, 0.01f, 5);
  figure.On(Joint::Chest).Paint(kLinen).Lathe({0, 0.35f, 0}, {{0.15f, 0}, {0.19f, 0.04f}, {0.14f, 0.09f}});
  figure.On(Joint::Tail)
      .Box({0.05f, -0.36f, -0.03f}, {0.12f, 0.37f, 0.025f}, 0.7f)
      .Box({-0.06f, -0.25f, -0.025f}, {0.1f, 0.26f, 0.025f}, 0.7f);
  return WithMedalAndClips(figure);
}

/// As one of the Marshal's officers, with enough orange left to be known by the player.
Model AveranInCostume(const AssetRequest&) {
  constexpr Color kUniform = Rgb(0x8E2430), kIron = Rgb(0x757C88), kPlume = Rgb(0xF57F20);
  // Same name and size as the ordinary Averan, and the same ending below, so both have the same
  // docks and clips and differ only in their looks.
  Figure figure("averan", kAveranSize);
  figure.Dress({kAveranSkin, kUniform, kUniform, kGold, Rgb(0x33343C), Rgb(0x222228)});
  AddCoatSkirt(figure, kUniform, 0.26f);
  AddHair(figure, kAveranHair)
      .Paint(kIron)
      .Lathe({0, 0.07f, -0.01f}, {{0.21f, 0}, {0.18f, 0.04f}, {0.15f, 0.13f}, {0.04f, 0.18f}});
  figure.On(Joint::Head).Paint(kPlume).Egg({0, 0.27f, -0.05f}, {0.045f, 0.09f, 0.17f}, 6);
  for (const Joint shoulder : {Joint::LeftArm, Joint::RightArm})
    figure.On(shoulder).Paint(kGold).Egg({0, 0.04f, 0}, {0.09f, 0.04f, 0.08f}, 6);
  figure.On(Joint::Tail).Paint(kPlume).Box({0, -0.55f, -0.04f}, {0.4f, 0.54f, 0.025f}, 0.65f);
  return WithMedalAndClips(figure);
}

Model Oru(const AssetRequest&) {
  constexpr Color kGreen = Rgb(0x35B558), kSkin = Rgb(0xB87A52), kHair = Rgb(0x23222E), kLime = Rgb(0xC9EE6A);
  Figure figure("oru", kOruSize);
  figure.Dress({kSkin, kGreen, kGreen, kLime, Rgb(0x1F7A4A), Rgb(0xDCCFA8)});
  AddCoatSkirt(figure, kGreen, 0.09f);
  AddHair(figure, kHair).Ball({0, 0.02f, -0.19f}, 0.07f, 6);
  figure.On(Joint::Head)
      .Paint(kGreen)
      .Lathe({0, 0.075f, -0.025f}, {{0.185f, 0}, {0.165f, 0.06f}, {0.1f, 0.115f}, {0, 0.135f}}, 10);

  // Fastened to the tail joint, so the braid swings with the `tail` of the poses.
  MeshBuilder& braid = figure.On(Joint::Tail).Paint(kHair);
  constexpr int kPlaits = 7;
  for (int plait = 0; plait < kPlaits; ++plait) {
    const auto along = static_cast<float>(plait);
    // Plaits sit 0.08 apart and alternate 0.012 to either side. They shrink to 0.76 by the
    // seventh, which is still 0.09 tall, so neighbours overlap and no gap shows.
    braid.Egg({plait % 2 ? 0.012f : -0.012f, 0.08f - 0.08f * along, -0.08f},
              Vector3{0.05f, 0.06f, 0.045f} * (1 - 0.04f * along), 6);
  }
  braid.Paint(kLime).Beam({0, -0.43f, -0.08f}, {0, -0.54f, -0.08f}, 0.02f, 0.05f, 5);
  AddHeroClips(figure, OruActing());
  return figure.model;
}

Model Vek(const AssetRequest&) {
  constexpr Color kBlue = Rgb(0x3478E0), kNavy = Rgb(0x24407F);
  Figure figure("vek", kVekSize);
  figure.Dress({Rgb(0xF3CBA5), kBlue, kBlue, kLinen, kNavy, kLeather});
  AddCoatSkirt(figure, kBlue, 0.12f);
  AddHair(figure, Rgb(0xC98A3B));
  MeshBuilder& head = figure.On(Joint::Head);
  head.Paint(kBlue).Lathe(
      {0, 0.09f, -0.02f},
      {{0.25f, 0}, {0.25f, 0.02f}, {0.175f, 0.035f}, {0.16f, 0.11f}, {0.1f, 0.17f}, {0, 0.19f}}, 12);
  head.Paint(kLinen).Cylinder({0, 0.12f, -0.02f}, 0.18f, 0.035f, 12);
  for (const float side : {-0.065f, 0.065f})
    head.Paint(kLinen).Beam({side, 0, 0.12f}, {side, 0, 0.153f}, 0.052f, 0.052f, 8);

  // The bird's perch stands out of the satchel, clear of the hat.
  const Vector3 perch{0.2f, 0.72f, -0.27f};
  // Placed at the chest joint, the satchel is built in the same coordinates as the dock offsets.
  // That is why `perch` can serve both for the sticks and for the bird's dock.
  MeshBuilder& satchel = figure.On(Joint::Chest).Place(figure.Origin(Joint::Chest));
  satchel.Paint(kLeather).Box({0, 0.03f, -0.2f}, {0.27f, 0.25f, 0.13f});
  satchel.Paint(Rgb(0xB98A55)).Beam({0.1f, 0.2f, -0.22f}, perch, 0.015f, 0.012f, 4);
  satchel.Beam(perch - Vector3{0.07f, 0, 0}, perch + Vector3{0.07f, 0, 0}, 0.012f, 0.012f, 4);
  // The dock sits in the middle of the crossbar, which reaches 0.07 to either side of it.
  figure.AddDock("dock_quolo", Joint::Chest, perch);
  figure.AddDock("dock_book", Joint::Chest, {0, 0.17f, 0.3f}, TurnX(-30));
  AddHeroClips(figure, VekActing());
  return figure.model;
}

// Given Vek's own places, so the bird moves along with him when they change.
Model Quolo(const AssetRequest&) { return Bird(VekActing().resultsPlace, VekActing().creditsPlace); }

/// It lies open about its spine, which runs along z; a leaf turns while Vek reads.
Model Book(const AssetRequest&) {
  Model model;
  model.reach = 0.15f;
  const int spine = model.AddBone("book_spine");
  const int left = model.AddBone("book_left", spine), right = model.AddBone("book_right", spine);
  const int leaf = model.AddBone("book_leaf", spine, {0, 0.02f, 0});
  MeshBuilder& mesh = model.AddPart();
  for (const auto& [bone, side] : {std::pair{left, 1.0f}, std::pair{right, -1.0f}}) {
    // The inner edge of each cover lies at x = 0, on the spine, so turning its bone opens it like
    // a hinge.
    mesh.Bone(bone).Paint(Rgb(0xA3322E)).Box({0.09f * side, -0.015f, 0}, {0.18f, 0.015f, 0.25f});
    mesh.Paint(kLinen).Box({0.082f * side, 0, 0}, {0.16f, 0.02f, 0.22f});
  }
  mesh.Bone(leaf).Paint(Rgb(0xEADFC2)).Box({-0.08f, 0.02f, 0}, {0.155f, 0.003f, 0.215f});

  AddSampledClip(model, "decipher", Reading().duration, [=](float phase, std::span<Transform> bones) {
    // Goes from 1 to 0 and back to 1. The book is open by 0.2 and starts to close at 0.74, shortly
    // before Vek looks up from reading at 0.8.
    const float shut = 1 - Ease(phase, 0.08f, 0.2f) + Ease(phase, 0.74f, 0.82f);
    // The angle of a cover above the flat: 10 degrees when open, 85 when shut. The two covers turn
    // with opposite signs and so fold up towards each other.
    const float hinge = Tresk::Lerp(10, 85, shut);
    bones[spine].scale = Vector3::One * Tresk::Lerp(0.2f, 1, Ease(phase, 0, 0.08f));
    bones[left].rotation = TurnZ(hinge);
    bones[right].rotation = TurnZ(-hinge);
    // The leaf is built on the right-hand side. It starts parallel to the right cover and ends
    // parallel to the left: with the book open it turns from -10 to -170 degrees. Both ends depend
    // on the hinge, so the leaf also follows the covers as they open and close.
    bones[leaf].rotation = TurnZ(Tresk::Lerp(-hinge, hinge - 180, Ease(phase, 0.4f, 0.55f)));
  });
  return model;
}

/// Two wheels of rays that swell from the medal and turn against each other.
Model SunPower(const AssetRequest&) {
  constexpr int kRays = 8;
  Model model;
  // The swelling is applied to this bone alone and reaches both wheels as its children, which
  // leaves them only their own turning.
  const int sun = model.AddBone("sun");
  const int inner = model.AddBone("sun_inner", sun), outer = model.AddBone("sun_outer", sun);
  MeshBuilder& mesh = model.AddPart(
      {.blending = Blending::Additive, .layer = 3, .lit = false, .twoSided = true, .opacity = 0.8f});
  mesh.Bone(sun).Paint(Rgb(0xFFE9A0)).Ball({}, 0.13f, 10);
  for (int ray = 0; ray < kRays; ++ray) {
    const Quaternion round = TurnZ(360.0f / kRays * static_cast<float>(ray));
    mesh.Place({}, round).Bone(inner).Paint(kGold).Beam({0, 0.17f, 0}, {0, 0.42f, 0}, 0.05f, 0, 4);
    // The extra quarter turn about y stands the outer wheel at right angles to the inner one. Its
    // axis is then x, which is why it is rotated with TurnX below.
    mesh.Place({}, TurnY(90) * round)
        .Bone(outer)
        .Paint(Rgb(0xE08A1E))
        .Beam({0, 0.2f, 0}, {0, 0.62f, 0}, 0.04f, 0, 4);
  }
  AddSampledClip(model, "sun_power", RaisingMedal().duration, [=](float phase, std::span<Transform> bones) {
    // The parts add up to 1: it starts at 0.05, waits at 0.25 from phase 0.2, and is full grown at
    // 0.6, after the medal is up. Eight small waves of 6 percent make it flicker.
    const float swell = 0.05f + 0.2f * Ease(phase, 0.05f, 0.2f) + 0.75f * Ease(phase, 0.35f, 0.6f);
    bones[sun].scale = Vector3::One * (swell * (1 + 0.06f * Wave(phase, 8)));
    bones[inner].rotation = TurnZ(160 * phase);
    bones[outer].rotation = TurnX(-160 * phase);
  });
  return model;
}

/// White, since the game reddens it: a ring, and four darts that press in on it.
Model TargetRing(const AssetRequest&) {
  Model model;
  model.reach = 0.1f;
  const int ring = model.AddBone("target");
  const int darts = model.AddBone("target_darts", ring);
  MeshBuilder& mesh = model.AddPart({.blending = Blending::Alpha, .layer = 2, .lit = false, .opacity = 0.9f});
  mesh.Bone(ring).Ring({}, 0.44f, 0.55f, 24).Bone(darts);
  for (const float degrees : {45.0f, 135.0f, 225.0f, 315.0f})
    mesh.Place({}, TurnY(degrees)).Face({{0, 0, 0.58f}, {-0.14f, 0, 0.8f}, {0.14f, 0, 0.8f}});
  AddSampledClip(model, "pulse_l", 1, [=](float phase, std::span<Transform> bones) {
    // Ranges from 1 to 1.12, so the tips of the darts come in to 0.58 at most and stay clear of
    // the ring's edge at 0.55. The shift by 0.25 makes the loop start with the darts furthest out.
    const float size = 1.06f + 0.06f * Wave(phase + 0.25f);
    bones[darts].scale = {size, 1, size};
  });
  return model;
}

constexpr float kShadowRadius = 0.4f;

Model Shadow(const AssetRequest&) { return BlobShadow(kShadowRadius); }

// Size and acting must be the pair that the hero's own recipe uses, or the shadow would be made
// for scenes other than the ones he plays.
template <const Proportions& kSize, HeroActing (*kActing)()>
Model HeroShadow(const AssetRequest&) {
  return StageShadow(kShadowRadius, HeroScenes(kSize, kActing()));
}

// The three stage shadows are instances of one template, which gives the table a plain function
// for each hero.
constexpr Recipe kRecipes[] = {
    {"*/characters/go_averan", Averan},
    {"*/characters/go_averan_yeb", AveranInCostume},
    {"*/characters/go_oru", Oru},
    {"*/characters/go_vek", Vek},
    {"*/characters/go_quolo", Quolo},
    {"*/characters/go_shadow", Shadow},
    {"*/characters/go_vek_book", Book},
    {"*/go_target_player", TargetRing},
    {"*/go_fx_sun_power", SunPower},
    {"*/go_shadow_avw", HeroShadow<kAveranSize, AveranActing>},
    {"*/go_shadow_oru", HeroShadow<kOruSize, OruActing>},
    {"*/go_shadow_vek", HeroShadow<kVekSize, VekActing>},
};

}  // namespace

Recipes HeroRecipes() { return kRecipes; }

}  // namespace Sample
