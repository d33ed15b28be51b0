/*
 * Builds a guard's animation clips from a small set of poses worked out once for his build.
 * AddClips makes the poses, passes them to three helpers that blend, breathe or walk in them, and
 * adds the defeat scenes last. The clips must come out in the order of EnemyClip, so the order of
 * the AddClip, AddStop and AddTurn calls matters, inside loops too. CaptureScenes makes its own
 * poses and needs no figure, so the shadow recipe can ask for the same scenes.
 */
#include "sample/assets/figures/guard_clips.h"

#include "sample/assets/figures/gaits.h"

namespace Sample::Guards {
namespace {

// Swing and elbow add up to 90, the pitch that AddDocks gives the weapon in a big guard's hand.
// Changing one without the other tilts the pole while he rests.
constexpr Arm kCarryingPole{.swing = 8, .spread = 10, .elbow = 82};
constexpr Arm kOnHip{-15, 40, 85, 85};
constexpr Arm kShadingEyes{100, 25, 95, 55};

struct Poses {
  explicit Poses(bool big) {
    // The right arm of a big guard is never free.
    const auto armed = [big](Pose pose) {
      if (big) pose.rightArm = kCarryingPole;
      return pose;
    };
    const Pose braced{
        .shift = {0, -0.05f, 0}, .leftFoot = {{0.04f, 0, 0.13f}}, .rightFoot = {{-0.04f, 0, -0.1f}}};
    rest = armed(kAtEase);
    slouched = armed(Pose{.hips = {0, 0, 4}, .chest = {-3, 0, -5}}.WithArms(kOnHip));
    yawning = armed(Pose{.chest = {-8}, .head = {-25}, .leftArm = {70, 0, 115, 35}, .rightArm = kOnHip});
    shrugging = armed(Pose{.head = {0, 0, 12}}.WithArms({5, 25, 95, -45}));
    startled = armed(Pose{.place = {0, 0.1f, 0}, .chest = {-12}, .tail = {50}}.WithArms({20, 50, 50}));
    searching = armed(braced.WithArms({10, 28, 50}));

    // Copied after `armed` has run, so a big guard keeps his pole arm here; only the left arm may
    // be changed afterwards.
    peering = searching;
    peering.chest.forward = 18;
    peering.head.forward = -16;
    peering.leftArm = kShadingEyes;

    saluting = armed(Pose{.chest = {-5}, .head = {-6}}.WithArms({0, 4, 0}));
    saluting.leftArm = {35, 5, 110, 70};

    // This pose and the next skip `armed`, because here a big guard moves the pole itself. Both
    // therefore set the right arm for either build.
    brandishing = braced;
    brandishing.chest = {-8, -20};
    brandishing.leftArm = {60, 20, 20};
    brandishing.rightArm = big ? Arm{35, 15, 70} : Arm{115, 20, 45};

    threatening = braced;
    threatening.shift = {0, -0.07f, 0.05f};
    threatening.chest = {10, 15};
    threatening.head = {-8, -15};
    threatening.leftArm = big ? Arm{45, 0, 50, 60} : Arm{-25, 30, 60};
    threatening.rightArm = big ? Arm{-15, 12, 68} : Arm{50, 5, 25};
  }

  Pose rest, slouched, yawning, shrugging, startled, searching, peering, saluting, brandishing, threatening;
};

/// The game takes an alerted guard's view from his head, so this decides what he can see.
Motion LookingAround(const Pose& pose) {
  return [=](float phase) {
    // Easing between -0.9 and 0.9 makes him dwell at either end of the sweep: while the wave is
    // beyond 0.9, `side` stays at 1, with 20 degrees added to the chest and 40 to the head.
    const float side = Tresk::Lerp(-1, 1, Ease(Wave(phase), -0.9f, 0.9f));
    Pose now = pose;
    now.chest.turn += 20 * side;
    now.head.turn += 40 * side;
    return now;
  };
}

void AddStandingClips(Figure& figure, const Poses& p) {
  figure.AddClip("wait", 2.4f, Standing(p.rest));
  figure.AddClip("long_wait", 6,
                 Keyframes({{0, p.rest},
                            {0.12f, p.slouched},
                            {0.45f, p.slouched},
                            {0.58f, p.yawning},
                            {0.7f, p.yawning},
                            {0.85f, p.rest}}));
  figure.AddClip("suspicious", 1.2f, Standing(p.peering, 2));
  figure.AddClip("alerted", 2.8f, LookingAround(p.searching));
  figure.AddClip("catch", 0.8f, Keyframes({{0, p.searching}, {0.4f, p.brandishing}, {0.75f, p.threatening}}));
}

void AddWalkingClips(Figure& figure, const Poses& p, bool big) {
  // One cycle covers 0.85 * 1.1 = 0.935 units for a big guard and 0.85 for a small one. The stops
  // below take the same gait, so that they begin in the stride which the walk leaves off.
  const Gait march = big ? Gait{.speed = 0.85f, .cycle = 1.1f, .armSwing = 10, .carriage = p.rest}
                         : Gait{.speed = 1, .cycle = 0.85f, .armSwing = 30, .carriage = p.rest};
  AddGait(figure, "walk", march);
  for (const char* name : {"stop", "stop_early", "stop_spare"}) AddStop(figure, name, 0.2f, march, p.rest);

  const float slowness = big ? 1.2f : 1;
  AddTurn(figure, "u_turn_right", slowness, -180, p.rest);
  AddTurn(figure, "u_turn_left", slowness, 180, p.rest);
  for (const int side : {-1, 1}) {
    for (const int degrees : {15, 45, 90, 135}) {
      const auto angle = static_cast<float>(degrees);
      // Wider turns last longer: 45 degrees take 0.25 + 45 / 225 = 0.45 seconds and 135 take 0.85,
      // or 1.02 for a big guard.
      AddTurn(figure, (side < 0 ? "turn_right_" : "turn_left_") + std::to_string(degrees),
              (0.25f + angle / 225) * slowness, static_cast<float>(side) * angle, p.rest);
    }
  }
}

void AddReactions(Figure& figure, const Poses& p) {
  figure.AddClip("give_up", 1.1f,
                 Keyframes({{0, p.searching}, {0.35f, p.shrugging}, {0.6f, p.shrugging}, {1, p.rest}}));
  figure.AddClip("start", 0.5f, Keyframes({{0, p.searching}, {0.35f, p.startled}, {1, p.peering}}));
  figure.AddClip("salute", 2, Standing(p.saluting, 0.5f));
}

}  // namespace

void AddClips(Figure& figure, bool big) {
  const Poses poses(big);
  AddStandingClips(figure, poses);
  AddWalkingClips(figure, poses, big);
  AddReactions(figure, poses);
  for (const Scene& scene : CaptureScenes(big)) figure.AddClip(scene.name, scene.duration, scene.motion);
}

std::vector<Scene> CaptureScenes(bool big) {
  const Poses p(big);
  const Motion seizing =
      Keyframes({{0, p.searching}, {0.14f, p.brandishing}, {0.24f, p.brandishing}, {0.36f, p.threatening}});
  // He stands on the +x side and turns back towards the middle, facing the hero whom HeroScenes
  // puts at x = -0.6. The scenes of both last 2.5 seconds; a change to one length alone would put
  // the pair out of step.
  const Motion staged = Staged(seizing, {big ? 0.85f : 0.65f, 0, 0}, -65);
  std::vector<Scene> scenes;
  for (const char* hero : {"avw", "oru", "vek"}) {
    scenes.push_back({std::string("guards/rtc/defeat_") + (big ? "b_" : "s_") + hero + "_02", 2.5f, staged});
  }
  return scenes;
}

}  // namespace Sample::Guards
