/*
 * Supplies the motions that figures share: standing, walking, running, shuffling on the spot,
 * stopping and turning. Each motion copies a base pose and adds to it according to the phase. A
 * striding figure moves its feet around a body that stays put, and AddGait gives the clip the
 * matching travel, so the two have to agree on speed and cycle.
 */
#include "sample/assets/figures/gaits.h"

#include <algorithm>

namespace Sample {
namespace {

// The body passes over a planted foot by speed x cycle x stance, half of it on either side: 1.2 x
// 1 x 0.6 gives 0.72, so 0.36.
float HalfStride(const Gait& gait) { return gait.speed * gait.cycle * gait.stance / 2; }

Foot Step(const Gait& gait, float phase) {
  const float reach = HalfStride(gait);
  // Phase 0 is the foot landing in front. It then moves back evenly, without easing, at just the
  // speed of the travel; otherwise it would skate on the ground.
  if (phase < gait.stance) return {{0, 0, Tresk::Lerp(reach, -reach, phase / gait.stance)}};
  const float swing = (phase - gait.stance) / (1 - gait.stance);
  // A runner's foot trails on behind before it is pulled through.
  const float trail = gait.stance < 0.5f ? reach * 0.8f * Wave(swing) : 0;
  return {{0, gait.lift * Arc(swing), Tresk::Lerp(-reach, reach, Ease(swing, 0, 1)) - trail},
          35 * Arc(swing, 0, 0.7f)};
}

/// How far the hips sink: a walker's with the legs apart, a runner's over the planted foot.
float Dip(const Proportions& size, const Gait& gait, float phase) {
  // The cap keeps the root below well above zero when a fast gait has a stride longer than the
  // legs allow.
  const float leg = size.hipHeight, reach = std::min(HalfStride(gait), leg * 0.7f);
  // The height lost when a leg slants: a leg of 0.56 with a reach of 0.3 loses about 0.087.
  const float full = leg - Tresk::SqrtF(leg * leg - reach * reach);
  const float deepest = gait.stance < 0.5f ? gait.stance / 2 : 0;
  // Two dips a cycle, one for each foot. The 0.125 is a quarter of such a wave, which puts its
  // peak at the deepest phase.
  return full * (0.6f + 0.5f * Wave(phase - deepest + 0.125f, 2));
}

}  // namespace

Motion Standing(const Pose& pose, float sway) {
  return [=](float phase) {
    Pose now = pose;
    const float breath = Wave(phase);
    now.chest.forward += 1.5f * sway * breath;
    // Adding 1 keeps the hips at or below the given pose, so breathing does not overstretch the
    // legs.
    now.shift.y -= 0.004f * sway * (1 + breath);
    now.head.forward -= 2 * breath;
    now.tail.forward += 4 + 4 * breath;
    for (Arm* arm : {&now.leftArm, &now.rightArm}) {
      arm->spread += 2 * breath;
      arm->elbow += 3 * breath;
    }
    return now;
  };
}

Motion Striding(const Proportions& size, const Gait& gait) {
  return [=](float phase) {
    Pose pose = gait.carriage;
    const float leftLegForward = Wave(phase + 0.25f);
    pose.leftFoot = Step(gait, phase);
    // Half a cycle behind the left foot, wrapped because Step expects a phase within one cycle.
    pose.rightFoot = Step(gait, Tresk::FmodF(phase + 0.5f, 1));
    pose.shift.y -= Dip(size, gait, phase);
    // Each arm swings against the leg on its own side.
    pose.leftArm.swing -= gait.armSwing * leftLegForward;
    pose.rightArm.swing += gait.armSwing * leftLegForward;
    pose.chest.turn += 0.25f * gait.armSwing * leftLegForward;
    pose.head.turn -= 0.2f * gait.armSwing * leftLegForward;
    pose.tail.forward += gait.speed * (16 + 3 * Wave(phase, 2));
    pose.tail.tilt += 10 * Wave(phase);
    return pose;
  };
}

Motion Shuffling(const Pose& pose, int steps) {
  return [=](float phase) {
    Pose now = pose;
    // Each half wave lifts one foot, so three steps make 1.5 waves: left, right, left.
    const float lift = Wave(phase, static_cast<float>(steps) / 2);
    (lift > 0 ? now.leftFoot : now.rightFoot).offset.y += 0.06f * Tresk::AbsF(lift);
    now.hips.tilt += 3 * lift;
    return now;
  };
}

Authoring::ClipSource& AddGait(Figure& figure, const std::string& name, const Gait& gait) {
  Authoring::ClipSource& clip = figure.AddClip(name, gait.cycle, Striding(figure.size, gait));
  Travel(clip, {0, 0, gait.speed * gait.cycle});
  return clip;
}

Authoring::ClipSource& AddStop(Figure& figure, const std::string& name, float duration, const Gait& gait,
                               const Pose& rest) {
  Pose braced = gait.carriage;
  // The faster the gait, the deeper the figure sinks and the further its tail swings as it begins
  // to stop.
  braced.shift.y -= 0.02f * gait.speed;
  braced.tail.forward += 12 * gait.speed;
  return figure.AddClip(name, duration, Keyframes({{0, braced}, {1, rest}}));
}

Authoring::ClipSource& AddTurn(Figure& figure, const std::string& name, float duration, float degrees,
                               const Pose& rest) {
  const Motion shuffle = Shuffling(rest, Tresk::AbsF(degrees) > 100 ? 3 : 2);
  Authoring::ClipSource& clip = figure.AddClip(name, duration, [&](float phase) {
    Pose pose = shuffle(phase);
    // The head leads by a third of the turn, at most 30 degrees: 20 for a turn of 60, 30 for one
    // of 180. The arc brings it back in line by the end.
    pose.head.turn += std::clamp(degrees / 3, -30.0f, 30.0f) * Arc(phase);
    return pose;
  });
  TurnRoot(clip, degrees);
  return clip;
}

}  // namespace Sample
