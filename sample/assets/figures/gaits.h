#pragma once

#include "sample/assets/figures/figure.h"

namespace Sample {

/// Standing easy.
inline const Pose kAtEase = Pose{.shift = {0, -0.005f, 0}}.WithArms({.swing = -3, .spread = 9, .elbow = 14});

/// A way of walking. One cycle is two steps, and starts as the left foot comes down.
struct Gait {
  float speed = 1.2f;   ///< Units per second.
  float cycle = 0.7f;   ///< Seconds.
  float stance = 0.5f;  ///< The share of a cycle for which a foot is on the ground; below 0.5 it is a run.
  float lift = 0.09f;   ///< How high a foot is raised.
  float armSwing = 28;
  /// What the steps are added to: the crouch, the lean, how the arms are carried.
  Pose carriage = kAtEase;
};

/// A loop that breathes in that pose. With `sway` 0 only the head and the arms move.
Motion Standing(const Pose& pose = kAtEase, float sway = 1);
/// One cycle on the spot; the feet keep pace with ground that passes at the gait's speed.
Motion Striding(const Proportions& size, const Gait& gait);
/// Stepping on the spot that many times, as for a turn.
Motion Shuffling(const Pose& pose = kAtEase, int steps = 2);

/// A looping clip whose root travels forward at the gait's speed.
Authoring::ClipSource& AddGait(Figure& figure, const std::string& name, const Gait& gait);
/// From the gait's carriage into `rest`, on the spot.
Authoring::ClipSource& AddStop(Figure& figure, const std::string& name, float duration, const Gait& gait,
                               const Pose& rest = kAtEase);
/// A clip whose root turns by `degrees`, positive to the left, while the figure shuffles round.
Authoring::ClipSource& AddTurn(Figure& figure, const std::string& name, float duration, float degrees,
                               const Pose& rest = kAtEase);

}  // namespace Sample
