/*
 * Builds a small bird on five bones together with its clips. Each motion turns a phase into a
 * BirdPose, and AddBirdClip samples it onto the bones; apart from Perching, the motions are all
 * variations of Beating. Clips for the menu pages also take a stage, a transform that puts the
 * whole bird near the place given for Vek and enlarges it.
 */
#include "sample/assets/figures/bird.h"

#include "sample/assets/figures/hero_clips.h"

namespace Sample {
namespace {

// These are bone indices: Plumage adds the first three bones itself, and its two calls of AddWing
// add the rest.
enum BirdBone { kRoot, kBody, kHead, kLeftWing, kRightWing };

/// The game lands the bird from this high above its perch, and enlarges it by this much.
constexpr float kLandingHeight = 0.15f;
constexpr float kScaleInLevels = 1.5f;

constexpr Color kYellow = Rgb(0xFFD83A);
constexpr Color kOchre = Rgb(0xF0A51E);

/// Angles are in degrees.
struct BirdPose {
  float rise = 0;
  float spin = 0;
  Bend body{}, head{};
  /// From 0, folded, to 1.
  float spread = 0;
  // Counts only as far as the wings are spread; a folded wing ignores it.
  float wingsUp = 0;
};

using BirdMotion = std::function<BirdPose(float phase)>;

// Adds the bone and its shapes together. The wing is modelled stretched out sideways, and side, 1
// or -1, mirrors it.
void AddWing(Model& model, MeshBuilder& mesh, const char* name, float side) {
  const Vector3 shoulder{0.045f * side, 0.1f, 0.02f};
  mesh.Bone(model.AddBone(name, kBody, shoulder)).Paint(kYellow);
  mesh.Egg(shoulder + Vector3{0.04f * side, 0, 0}, {0.055f, 0.012f, 0.042f}, 6);
  mesh.Paint(kOchre).Egg(shoulder + Vector3{0.1f * side, 0, -0.01f}, {0.05f, 0.008f, 0.032f}, 6);
}

Model Plumage() {
  Model model;
  model.reach = 0.15f;
  model.AddBone("quolo_root");
  model.AddBone("quolo_body", kRoot, {0, 0.07f, 0});
  model.AddBone("quolo_head", kBody, {0, 0.11f, 0.04f});

  MeshBuilder& mesh = model.AddPart();
  mesh.Bone(kBody).Paint(kYellow).Egg({0, 0.075f, 0}, {0.052f, 0.052f, 0.072f});
  mesh.Paint(kOchre).Beam({0, 0.08f, -0.05f}, {0, 0.1f, -0.15f}, 0.015f, 0.03f, 4);
  for (const float side : {-0.02f, 0.02f}) mesh.Beam({side, 0, 0.005f}, {side, 0.04f, 0}, 0.008f, 0.005f, 4);
  mesh.Bone(kHead).Paint(kYellow).Ball({0, 0.135f, 0.05f}, 0.042f);
  mesh.Paint(Rgb(0xF2622E)).Beam({0, 0.13f, 0.08f}, {0, 0.125f, 0.125f}, 0.016f, 0, 4);
  mesh.Beam({0, 0.165f, 0.05f}, {0, 0.205f, 0.015f}, 0.015f, 0, 4);
  for (const float side : {-0.028f, 0.028f})
    mesh.Paint(Rgb(0x231A1E)).Ball({side, 0.145f, 0.075f}, 0.008f, 4);
  // Left before right, or the two bones would swap the indices that the clips use.
  AddWing(model, mesh, "quolo_l_wing", 1);
  AddWing(model, mesh, "quolo_r_wing", -1);
  return model;
}

Authoring::ClipSource& AddBirdClip(Model& model, const char* name, float duration, const BirdMotion& motion,
                                   const Tresk::Transform& stage = {}) {
  return AddSampledClip(model, name, duration, [&](float phase, std::span<Tresk::Transform> bones) {
    const BirdPose pose = motion(phase);
    // The stage is the outer transform, so the bird spins about its own axis and its rise is
    // enlarged along with it.
    bones[kRoot] = Compose(stage, {{0, pose.rise, 0}, TurnY(pose.spin)});
    bones[kBody].rotation = ToRotation(pose.body);
    bones[kHead].rotation = ToRotation(pose.head);
    // Folding turns the outstretched wing back by 80 degrees and down by 60. Half spread with
    // wingsUp at 60, the left wing gets 30 - 30 = 0 about z and 40 about y.
    const float folded = 1 - pose.spread;
    for (const auto& [wing, side] : {std::pair{kLeftWing, 1.0f}, std::pair{kRightWing, -1.0f}})
      bones[wing].rotation =
          TurnZ(side * (pose.wingsUp * pose.spread - 60 * folded)) * TurnY(side * 80 * folded);
  });
}

BirdPose Perching(float phase) {
  // A look to one side and then the other: 1 from phase 0.15, 1 - 2 = -1 from 0.5, and 1 - 2 + 1 =
  // 0 from 0.85, where the clip can start again.
  const float glance = Ease(phase, 0.1f, 0.15f) - 2 * Ease(phase, 0.45f, 0.5f) + Ease(phase, 0.8f, 0.85f);
  return {.body = {-12 + 2 * Wave(phase, 2)}, .head = {10, 40 * glance, 10 * glance}};
}

// The body sinks as the wings go up and rises as they come down. The head takes back 0.7 of the
// pitch, so at -32 it is only about 10 degrees off level. Beats are counted per clip, and a whole
// number lets it loop.
BirdPose Beating(float phase, float beats, float pitch) {
  return {.rise = -0.012f * Wave(phase, beats),
          .body = {pitch},
          .head = {-0.7f * pitch},
          .spread = 1,
          .wingsUp = 10 + 50 * Wave(phase, beats)};
}

BirdPose Hovering(float phase) { return Beating(phase, 2, -32); }
BirdPose Flying(float phase) { return Beating(phase, 2, 6); }

/// Wings that beat while they are spread by that much.
BirdPose Fluttering(float phase, float beats, float spread) {
  // The pitch runs from -12 with folded wings, as in Perching, to -32 with spread ones, as in
  // Hovering, so the bird passes between the two without a jolt.
  BirdPose pose = Beating(phase, beats, -12 - 20 * spread);
  pose.rise *= spread;
  pose.spread = spread;
  return pose;
}

BirdPose Looping(float phase) {
  BirdPose pose = Beating(phase, 6, -32);
  pose.rise += 0.2f * Arc(phase);
  // A full turn, so the bird ends up facing the way it began.
  pose.spin = 360 * Ease(phase, 0.1f, 0.9f);
  return pose;
}

BirdPose Cowering(float phase) {
  // The wings stay spread until phase 0.6 and then close, while the head ducks by the same easing.
  BirdPose pose = Fluttering(phase, 5, 1 - Ease(phase, 0.6f, 1));
  pose.head.forward += 35 * Ease(phase, 0.6f, 1);
  return pose;
}

}  // namespace

Model Bird(const Vector3& vekOnResults, const Vector3& vekOnCredits) {
  Model model = Plumage();
  AddBirdClip(model, "quo_wait_01_l", 3, Perching);
  AddBirdClip(model, "hover_l", 0.5f, Hovering);
  AddBirdClip(model, "fly_l", 0.45f, Flying);
  Travel(AddBirdClip(model, "take_off", 0.3f,
                     [](float phase) { return Fluttering(phase, 2, Ease(phase, 0, 0.3f)); }),
         {0, kLandingHeight, 0});
  // The bounds are reversed on purpose: the spread is 1 up to phase 0.6 and falls to 0 at the end.
  Travel(AddBirdClip(model, "land", 0.4f,
                     [](float phase) { return Fluttering(phase, 2, Ease(phase, 1, 0.6f)); }),
         {0, -kLandingHeight, 0});
  AddBirdClip(model, "caught", 1.1f, Cowering);
  AddBirdClip(model, "victory", 1.6f, Looping);
  AddBirdClip(model, "balance", 1.4f, [](float phase) { return Fluttering(phase, 5, Arc(phase)); });

  const Tresk::Transform results{vekOnResults + Vector3{0.02f, 1.25f, 0}, TurnY(-35),
                                 Vector3::One * kScaleInLevels};
  const Tresk::Transform credits{vekOnCredits + Vector3{0, 1.7f, -0.3f}, TurnY(-20),
                                 Vector3::One * (kScaleInLevels * kCreditsScale)};
  // Looping ends at a pitch of -32 with no rise left, which is how Hovering holds the bird on the
  // same stage, so the second clip can follow the first. The other pair below works alike.
  AddBirdClip(model, "victory_screen", 1.4f, Looping, results);
  AddBirdClip(model, "victory_screen_l", 0.5f, Hovering, results);
  AddBirdClip(
      model, "loose_screen", 1.8f, [](float phase) { return Beating(phase, 6, -32 + 40 * Arc(phase)); },
      results);
  AddBirdClip(model, "loose_screen_l", 0.7f, Hovering, results);
  AddBirdClip(model, "credits_l", 0.55f, Flying, credits);
  return model;
}

}  // namespace Sample
