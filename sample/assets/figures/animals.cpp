/*
 * Builds a chicken from simple solids on seven bones and animates it with functions that turn a
 * phase into a ChickenPose. AddChickenClip samples such a function and writes each pose to the
 * bones by index, so the bones have to be added before the clips. The prop gets three clips that
 * keep it in place; the character starts from the same model and gains four more, two of which
 * travel.
 */
#include "sample/assets/figures/sampled_clip.h"
#include "sample/assets/recipe.h"

namespace Sample {
namespace {

constexpr Color kFeathers = Rgb(0xF7F1E3);
constexpr Color kWings = Rgb(0xD9A45E);
constexpr Color kComb = Rgb(0xE0382E);
constexpr Color kHorn = Rgb(0xF2A922);

// The values are bone indices, so their order has to be that of the calls in AddChickenBones.
enum ChickenBone { Root, Body, Neck, LeftWing, RightWing, LeftLeg, RightLeg };

/// In degrees, except the hop.
struct ChickenPose {
  float hop = 0;
  float lean = 0;
  float nod = 0;
  float look = 0;
  // Positive angles raise both wings outwards, since the right one is turned the opposite way.
  float wings = 0;
  /// The left leg forward and the right one back.
  float stride = 0;
};

// Positions are in model space, not relative to the parent: the neck's 0.25 is its height above
// the ground, not above the body.
void AddChickenBones(Model& model) {
  model.AddBone("chicken_root");
  model.AddBone("chicken_body", Root, {0, 0.17f, 0});
  model.AddBone("chicken_neck", Body, {0, 0.25f, 0.09f});
  model.AddBone("chicken_l_wing", Body, {0.09f, 0.28f, 0});
  model.AddBone("chicken_r_wing", Body, {-0.09f, 0.28f, 0});
  model.AddBone("chicken_l_leg", Root, {0.045f, 0.14f, 0});
  model.AddBone("chicken_r_leg", Root, {-0.045f, 0.14f, 0});
}

void AddChickenShape(MeshBuilder& mesh) {
  mesh.Bone(Body).Paint(kFeathers).Egg({0, 0.21f, 0}, {0.11f, 0.105f, 0.15f});
  mesh.Paint(kWings).Beam({0, 0.23f, -0.09f}, {0, 0.37f, -0.21f}, 0.065f, 0.015f, 5);
  mesh.Bone(Neck)
      .Paint(kFeathers)
      .Beam({0, 0.23f, 0.08f}, {0, 0.36f, 0.12f}, 0.06f, 0.04f)
      .Ball({0, 0.38f, 0.125f}, 0.055f, 6);
  mesh.Paint(kComb)
      .Egg({0, 0.44f, 0.125f}, {0.018f, 0.04f, 0.05f}, 6)
      .Egg({0, 0.33f, 0.17f}, {0.014f, 0.028f, 0.018f}, 4);
  mesh.Paint(kHorn).Beam({0, 0.38f, 0.165f}, {0, 0.37f, 0.23f}, 0.022f, 0, 4);
  for (const float side : {1.0f, -1.0f}) {
    mesh.Bone(side > 0 ? LeftWing : RightWing)
        .Paint(kWings)
        .Egg({side * 0.105f, 0.21f, -0.015f}, {0.025f, 0.08f, 0.105f}, 6);
    // The cylinder reaches from the ground to 0.14, the height of the leg's bone, so the leg
    // swings about its upper end.
    mesh.Bone(side > 0 ? LeftLeg : RightLeg).Paint(kHorn).Cylinder({side * 0.045f, 0, 0}, 0.012f, 0.14f, 4);
    mesh.Box({side * 0.045f, 0, 0.02f}, {0.045f, 0.012f, 0.07f});
  }
}

template <class Motion>
Authoring::ClipSource& AddChickenClip(Model& model, const char* name, float duration, Motion motion) {
  return AddSampledClip(model, name, duration, [&](float phase, std::span<Tresk::Transform> bones) {
    const ChickenPose pose = motion(phase);
    bones[Root].position.y = pose.hop;
    bones[Body].rotation = TurnX(pose.lean);
    // The nod is applied first and the look after it, so the head still nods along its beak when
    // it is turned aside.
    bones[Neck].rotation = TurnY(pose.look) * TurnX(pose.nod);
    bones[LeftWing].rotation = TurnZ(pose.wings);
    bones[RightWing].rotation = TurnZ(-pose.wings);
    bones[LeftLeg].rotation = TurnX(-pose.stride);
    bones[RightLeg].rotation = TurnX(pose.stride);
  });
}

ChickenPose Resting(float phase) { return {.lean = 2 * Wave(phase), .nod = 5 * Wave(phase, 2)}; }

ChickenPose Glancing(float phase) { return {.look = 40 * Wave(phase)}; }

ChickenPose Pecking(float phase) {
  // Goes from 0 to 1 by phase 0.2, stays there, and is back at 1 - 1 = 0 at the end, so the clip
  // ends upright as it began.
  const float down = Ease(phase, 0, 0.2f) - Ease(phase, 0.8f, 1);
  // While the bird is fully down, the nod swings between 35 and 75 degrees, once for each of four
  // pecks.
  return {.lean = 40 * down, .nod = (55 + 20 * Wave(phase, 4)) * down};
}

ChickenPose Scratching(float phase) {
  // The arc fades the kicks in and out, so the legs are at rest at both ends.
  return {.lean = 20 * Arc(phase), .stride = 40 * Wave(phase, 3) * Arc(phase)};
}

ChickenPose Flapping(float phase) {
  return {
      .hop = 0.06f * Arc(phase), .lean = -20 * Arc(phase), .wings = (65 + 40 * Wave(phase, 4)) * Arc(phase)};
}

ChickenPose Walking(float phase) { return {.nod = 10 + 14 * Wave(phase, 2), .stride = 30 * Wave(phase)}; }

ChickenPose Running(float phase) {
  return {.hop = 0.07f * Arc(phase),
          .lean = 15,
          .nod = 15,
          .wings = 75 + 40 * Wave(phase, 2),
          .stride = 55 * Wave(phase)};
}

/// With the clips in which it stays where it is. As a prop it loops any one of its clips.
Model StandingChicken(const AssetRequest&) {
  Model model;
  model.reach = 0.15f;
  AddChickenBones(model);
  AddChickenShape(model.AddPart());
  AddChickenClip(model, "rest", 1.5f, Resting);
  AddChickenClip(model, "glance", 1.6f, Glancing);
  AddChickenClip(model, "peck", 1.4f, Pecking);
  return model;
}

/// Its clips are those of AnimalClip.
Model Chicken(const AssetRequest& request) {
  Model model = StandingChicken(request);
  AddChickenClip(model, "scratch", 1.1f, Scratching);
  AddChickenClip(model, "flap", 0.8f, Flapping);
  // Distance and duration together set the speed: 0.27 in 0.55 is about 0.5, and 0.75 in 0.3 is
  // 2.5. Changing one alone changes how fast the feet seem to slide.
  Travel(AddChickenClip(model, "walk", 0.55f, Walking), {0, 0, 0.27f});
  Travel(AddChickenClip(model, "run", 0.3f, Running), {0, 0, 0.75f});
  return model;
}

constexpr Recipe kRecipes[] = {
    {"*/characters/go_chicken", Chicken},
    {"*/deco/go_chicken", StandingChicken},
};

}  // namespace

Recipes AnimalRecipes() { return kRecipes; }

}  // namespace Sample
