/*
 * Builds the clips that the heroes share, with a HeroActing supplying what differs between them.
 * AddHeroClips adds the idle clips, gaits, jumps and the hero's ability in a fixed order, since
 * the game plays them by number, and then the named scenes from HeroScenes. Most motions are
 * keyframes between the poses below, with phases as shares of the clip's length; a few are
 * computed directly from the phase. Clips that follow one another share their end and start poses,
 * so a change to a pose has to reach both sides. The abilities at the end are chosen by the
 * heroes' acting functions.
 */
#include "sample/assets/figures/hero_clips.h"

#include "sample/assets/figures/gaits.h"

namespace Sample {
namespace {

/// The tunable Player_Length_Jump_Hideout must say the same.
constexpr float kJumpLength = 1.2f;

const Pose kSneaking =
    Pose{.shift = {0, -0.13f, -0.04f}, .chest = {30}, .head = {-24}}.WithArms({25, 22, 75});
const Pose kCoiled = Pose{.shift = {0, -0.15f, -0.03f}, .chest = {28}, .head = {-18}}.WithArms({-35, 14, 20});
const Pose kTucked = Pose{
    .chest = {22},
    .tail = {70},
    .leftFoot = {{0, 0.2f, 0.05f}, 25},
    .rightFoot = {{0, 0.16f, -0.06f},
                  35}}.WithArms({130, 25, 25});
const Pose kCheering = Pose{.chest = {-6}, .head = {-14}}.WithArms({160, 32, 10});
const Pose kStartled =
    Pose{.shift = {0, -0.04f, -0.06f}, .chest = {-14}, .head = {-8}, .tail = {25}}.WithArms({60, 45, 85});
const Pose kHandsUp = Pose{.shift = {0, -0.02f, 0}, .chest = {-4}}.WithArms({125, 45, 60});
const Pose kSlumped = Pose{.shift = {0, -0.04f, -0.02f}, .chest = {20}, .head = {24}}.WithArms({18, 4, 4});
const Pose kProud = Pose{.chest = {-4}, .head = {-5}}.WithArms({-15, 42, 85, 85});

// `stepTime` shortens the cycle but not the speed, so heroes keep pace with each other. At 0.75 a
// cycle takes 0.495 seconds and covers 0.64 units instead of 0.86.
Gait Walk(const HeroActing& acting) { return {.speed = 1.3f, .cycle = 0.66f * acting.stepTime}; }

Gait Sneak(const HeroActing& acting) {
  return {
      .speed = 0.85f, .cycle = 0.9f * acting.stepTime, .lift = 0.1f, .armSwing = 12, .carriage = kSneaking};
}

// With a stance of 0.28 both feet are off the ground for 1 - 2 * 0.28 = 0.44 of the cycle. The
// lift shrinks along with `stepTime`, as a quicker step has less time to raise the foot.
Gait Run(const HeroActing& acting) {
  return {.speed = 3,
          .cycle = 0.54f * acting.stepTime,
          .stance = 0.28f,
          .lift = 0.22f * acting.stepTime,
          .armSwing = 48,
          .carriage = Pose{.chest = {17}, .head = {-12}}.WithArms({5, 14, 80})};
}

Motion LookingAround() {
  return [](float phase) {
    Pose pose = kAtEase;
    // The terms add up to a path: 1 from phase 0.2, then 1 - 2 = -1 from 0.6, and back to 0 at the
    // end, so the clip starts and ends looking straight ahead.
    const float look = Ease(phase, 0, 0.2f) - 2 * Ease(phase, 0.38f, 0.6f) + Ease(phase, 0.8f, 1);
    pose.head.turn = 50 * look;
    pose.chest.turn = 14 * look;
    return pose;
  };
}

Motion Balancing() {
  return [](float phase) {
    // Two swings that die down, to 0.3 of their size by the end. The arms take the wobble with
    // opposite signs, one rising from 70 towards 90 while the other sinks towards 50.
    const float wobble = Wave(phase, 2) * (1 - 0.7f * phase);
    Pose pose = Pose{.shift = {0, -0.07f, 0}, .chest = {10, 0, 14 * wobble}}.WithArms({10, 70, 15});
    pose.leftFoot.offset.x = 0.06f;
    pose.rightFoot.offset.x = -0.06f;
    pose.leftArm.spread += 20 * wobble;
    pose.rightArm.spread -= 20 * wobble;
    return pose;
  };
}

/// Adds a leap between two phases.
Motion Leaping(Motion motion, float height, float from, float to) {
  return [=](float phase) {
    Pose pose = motion(phase);
    // Added to the motion's own height, not set, so a motion that already moves the figure can be
    // made to leap as well.
    pose.place.y += height * Arc(phase, from, to);
    return pose;
  };
}

// The leap begins at 0.26, just after the crouch at 0.2, and lands at 0.62 while the arms are
// still up. With the same pose for `from` and `to` the clip ends as it began.
Motion Rejoicing(const Pose& from, const Pose& to) {
  return Leaping(Keyframes({{0, from}, {0.2f, kCoiled}, {0.38f, kCheering}, {0.72f, kCheering}, {1, to}}),
                 0.3f, 0.26f, 0.62f);
}

Motion ShakingHead() {
  return [](float phase) {
    // The arc is 0 at both ends, so the clip starts and ends in kSlumped with the head straight.
    // That lets it run into the losing loop, which breathes in the same pose.
    Pose pose = Lerp(kSlumped, kAtEase.WithArms({15, 30, 80, -40}), Arc(phase));
    pose.head.turn = 28 * Wave(phase, 3) * Arc(phase);
    return pose;
  };
}

// A hideout is smaller than a hero, who shrinks to fit it.
Pose Stowed() {
  Pose pose = kCoiled;
  pose.scale = 0.45f;
  return pose;
}

void AddIdleClips(Figure& figure, const HeroActing& acting) {
  const Motion standing = Standing(kAtEase, acting.sway);
  const Motion pastime = Standing(acting.pastime);
  figure.AddClip("wait_l", 2.4f, standing);
  // The loops are sampled at phase 0, so the passages into and out of the break meet them in
  // exactly the pose where they start, breath included.
  figure.AddClip("break_start", 0.5f, Keyframes({{0, standing(0)}, {1, pastime(0)}}));
  figure.AddClip("break_l", 2, pastime);
  figure.AddClip("break_end", 0.5f, Keyframes({{0, pastime(0)}, {1, standing(0)}}));
  figure.AddClip("glance", 2.6f, LookingAround());
  figure.AddClip("stretch", 2,
                 Keyframes({{0, kAtEase}, {0.35f, kCheering}, {0.6f, kCheering}, {1, kAtEase}}));
  figure.AddClip("stealth_wait_l", 2, Standing(kSneaking, acting.sway));
}

void AddGaits(Figure& figure, const HeroActing& acting) {
  AddGait(figure, "walk_l", Walk(acting));
  AddStop(figure, "walk_stop", 0.15f, Walk(acting));
  AddGait(figure, "stealth_walk_l", Sneak(acting));
  // Ends in the crouch instead of the default kAtEase, because the sneaking idle loop takes over
  // from there.
  AddStop(figure, "stealth_stop", 0.15f, Sneak(acting), kSneaking);
  AddGait(figure, "run_l", Run(acting));
  AddStop(figure, "run_stop", 0.22f, Run(acting));
}

void AddJumps(Figure& figure) {
  // Jumping in ends with the shrunken pose and jumping out starts with it, so the size doesn't
  // jump between the two clips. The leap out lands at 0.85, where the key is kCoiled, and the hero
  // straightens up from that.
  const Motion in = Keyframes({{0, kCoiled}, {0.3f, kTucked}, {0.65f, kTucked}, {1, Stowed()}});
  const Motion out =
      Keyframes({{0, Stowed()}, {0.3f, kTucked}, {0.6f, kTucked}, {0.85f, kCoiled}, {1, kAtEase}});
  Travel(figure.AddClip("jump_in", 0.6f, Leaping(in, 0.8f, 0.05f, 1)), {0, 0, kJumpLength});
  Travel(figure.AddClip("jump_out", 0.6f, Leaping(out, 0.75f, 0, 0.85f)), {0, 0, kJumpLength});
}

}  // namespace

void AddHeroClips(Figure& figure, const HeroActing& acting) {
  AddIdleClips(figure, acting);
  figure.AddClip("balance", 1.6f, Balancing());
  figure.AddClip("caught", 1,
                 Keyframes({{0, kAtEase}, {0.2f, kStartled}, {0.45f, kStartled}, {0.8f, kHandsUp}}));
  figure.AddClip("victory", 1.3f, Rejoicing(kAtEase, kProud));
  AddGaits(figure, acting);
  AddJumps(figure);

  Authoring::ClipSource& ability =
      figure.AddClip(acting.ability.name, acting.ability.duration, acting.ability.motion);
  // The root stays put when the travel is 0. The reference is used here, before the loop below
  // adds further clips.
  if (acting.abilityTravel > 0) Travel(ability, {0, 0, acting.abilityTravel});
  for (const Scene& scene : HeroScenes(figure.size, acting))
    figure.AddClip(scene.name, scene.duration, scene.motion);
}

std::vector<Scene> HeroScenes(const Proportions& size, const HeroActing& acting) {
  const auto onResults = [&](Motion motion) {
    // The further from the middle, the more the hero turns back towards it: x = 0.72 gives about
    // -10 degrees and 1.18 about -16.5.
    return Staged(std::move(motion), acting.resultsPlace, -14 * acting.resultsPlace.x);
  };
  const Motion captured = Staged(Leaping(Keyframes({{0, kAtEase},
                                                    {0.1f, kStartled},
                                                    {0.25f, kStartled},
                                                    {0.4f, kHandsUp},
                                                    {0.7f, kHandsUp},
                                                    {0.95f, kSlumped}}),
                                         0.12f, 0.02f, 0.14f),
                                 {-0.6f, 0, 0}, 55);
  return {
      {"victory_screen", 1.4f, onResults(Rejoicing(kProud, kProud))},
      {"victory_screen_l", 2.2f, onResults(Standing(kProud))},
      {"loose_screen", 1.8f, onResults(ShakingHead())},
      {"loose_screen_l", 3, onResults(Standing(kSlumped))},
      {"credits_l", Walk(acting).cycle * 1.3f,
       Staged(Striding(size, Walk(acting)), acting.creditsPlace, -20, kCreditsScale)},
      {"heroes/rtc/defeat_s_" + acting.word + "_01", 2.5f, captured},
      {"heroes/rtc/defeat_b_" + acting.word + "_01", 2.5f, captured},
  };
}

// The phases 0.22 and 0.42 are repeated in the medal's bone track in WithMedalAndClips; move them
// together, or the medal leaves the hands.
Scene RaisingMedal() {
  const Pose clasping = Pose{.head = {18}}.WithArms({25, 12, 105, 50});
  Pose raising = Pose{.chest = {-8}, .head = {-22}, .tail = {45}}.WithArms({150, -4, 12, 20});
  raising.leftFoot.offset = {0.04f, 0, 0.08f};
  raising.rightFoot.offset = {-0.04f, 0, -0.08f};
  return {"sun_power", 1.8f,
          Keyframes({{0, kAtEase}, {0.15f, clasping}, {0.22f, clasping}, {0.42f, raising}})};
}

Scene Crawling(const Proportions& size) {
  // The size is captured by value, because the motion is called after this function has returned.
  return {"crawl", 1.4f, [size](float phase) {
            const float pull = Wave(phase, 4);
            // Subtracting the hip height brings the hips to 0.27 above the ground for any size; at
            // a height of 0.58 the shift is -0.31.
            Pose low{.shift = {0, 0.27f - size.hipHeight, -0.15f}, .hips = {78, 0, 6 * pull}, .head = {-55}};
            low.leftArm = {115 + 30 * pull, 25, 55 - 25 * pull};
            low.rightArm = {115 - 30 * pull, 25, 55 + 25 * pull};
            // The left foot goes back while the left arm reaches forward, and the right side does
            // the opposite, four times in a clip.
            low.leftFoot = {{0.04f, 0.04f, -0.5f - 0.1f * pull}, 70};
            low.rightFoot = {{-0.04f, 0.04f, -0.5f + 0.1f * pull}, 70};
            // Blends from kSneaking into the crawl by 0.14 and back again from 0.86, so the clip
            // joins on to sneaking at both ends.
            return Lerp(kSneaking, low, Ease(phase, 0, 0.14f) - Ease(phase, 0.86f, 1));
          }};
}

Scene Reading() {
  return {"decipher", 2.4f, [](float phase) {
            Pose reading = Pose{.chest = {4}, .head = {20, 14 * Wave(phase, 3)}}.WithArms({35, 8, 65, 20});
            Pose inspired = Pose{.chest = {-5}, .head = {-14}}.WithArms({0, 10, 20});
            inspired.rightArm = {140, 30, 35};
            // The keyframes are made anew at each call, since `reading` itself depends on the
            // phase: the head follows the lines while the pose is held from 0.1 to 0.8.
            return Keyframes({{0, kAtEase}, {0.1f, reading}, {0.8f, reading}, {0.93f, inspired}})(phase);
          }};
}

}  // namespace Sample
