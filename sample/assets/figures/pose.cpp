/*
 * Blends, keys and stages whole-figure poses as functions of a clip's phase. Keyframes finds the
 * two keys around the phase and mixes them through the Pose Lerp, weighted by Ease. Staged wraps
 * such a motion and carries its result into a scene. The returned functions hold their own keys,
 * motion and numbers, so they can outlive the caller's variables.
 */
#include "sample/assets/figures/pose.h"

#include "sample/assets/figures/sampled_clip.h"

namespace Sample {
namespace {

using Tresk::Lerp;

Bend Lerp(const Bend& a, const Bend& b, float t) {
  return {Lerp(a.forward, b.forward, t), Lerp(a.turn, b.turn, t), Lerp(a.tilt, b.tilt, t)};
}

Arm Lerp(const Arm& a, const Arm& b, float t) {
  return {Lerp(a.swing, b.swing, t), Lerp(a.spread, b.spread, t), Lerp(a.elbow, b.elbow, t),
          Lerp(a.inward, b.inward, t)};
}

Foot Lerp(const Foot& a, const Foot& b, float t) {
  return {Lerp(a.offset, b.offset, t), Lerp(a.point, b.point, t)};
}

}  // namespace

Pose Pose::WithArms(const Arm& both) const {
  Pose pose = *this;
  pose.leftArm = pose.rightArm = both;
  return pose;
}

Pose Lerp(const Pose& from, const Pose& to, float t) {
  // The member pointer's type selects the Lerp overload for each part. The results fill Pose by
  // position, so the list must keep the order in which Pose declares its fields.
  const auto mix = [&](auto Pose::*part) { return Lerp(from.*part, to.*part, t); };
  return {mix(&Pose::place),   mix(&Pose::yaw),      mix(&Pose::scale),    mix(&Pose::shift),
          mix(&Pose::hips),    mix(&Pose::chest),    mix(&Pose::head),     mix(&Pose::tail),
          mix(&Pose::leftArm), mix(&Pose::rightArm), mix(&Pose::leftFoot), mix(&Pose::rightFoot)};
}

Quaternion ToRotation(const Bend& bend) { return TurnY(bend.turn) * TurnX(bend.forward) * TurnZ(bend.tilt); }

Motion Keyframes(std::vector<PoseKey> keys) {
  return [keys = std::move(keys)](float phase) {
    // Needs at least one key, sorted by phase. With keys at 0 and 0.4, phase 0.1 is a quarter of
    // the way and blends by about 0.156.
    for (size_t next = 1; next < keys.size(); ++next) {
      const PoseKey& from = keys[next - 1];
      const PoseKey& to = keys[next];
      if (phase < to.phase) return Lerp(from.pose, to.pose, Ease(phase, from.phase, to.phase));
    }
    return keys.back().pose;
  };
}

Motion Staged(Motion motion, const Vector3& place, float yaw, float scale) {
  return [=, motion = std::move(motion)](float phase) {
    Pose pose = motion(phase);
    // The figure's own offset is scaled and turned before the stage's place is added: place (5, 0,
    // 0), yaw 90 and scale 2 bring a jump of (0, 1, 0) to (5, 2, 0).
    pose.place = place + Rotate(TurnY(yaw), pose.place * scale);
    pose.yaw += yaw;
    pose.scale *= scale;
    return pose;
  };
}

}  // namespace Sample
