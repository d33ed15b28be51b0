#pragma once

namespace Tresk {

class PropertyTargets;
struct PropertyTrack;

/// Sets the track's property to its value at `time`. Without `interpolate`, a single-float track takes the
/// key at or before the time. Nothing happens when the target is missing or its property is larger than the
/// track's keys.
void ApplyPropertyTrack(const PropertyTrack& track, float time, bool interpolate,
                        const PropertyTargets& targets);

}  // namespace Tresk
