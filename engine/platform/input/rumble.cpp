/*
 * Plays rumble effects and reduces them to one level per motor. RumbleEffectList::Update advances
 * each effect by the clock's step and drops those whose channels have finished; GetMotorLevel then
 * reads the levels left behind. A channel finds its phase from its elapsed time, going through
 * attack, looped sustain segments, an optional tail and release, and then moves its level by the
 * latest step. Wave positions persist between updates, so a wave runs on smoothly across repeated
 * plays.
 */
#include "engine/platform/input/rumble.h"

#include <algorithm>
#include <span>

#include "engine/core/math/scalar.h"
#include "engine/core/time/time_globals.h"

namespace Tresk {
namespace {

// The opening play starts in the middle of its wave, so only the rest of it is timed: 0.75 seconds
// of a one-second square wave, 0.5 of a sine.
float FirstPlayDuration(const RumbleSegment& segment) {
  return segment.duration * (segment.waveform == RumbleWaveform::Square ? 0.75f : 0.5f);
}

// The part that the opening play left out, so that the two add up to one whole duration.
float TailDuration(const RumbleSegment& segment) {
  return segment.duration * (segment.waveform == RumbleWaveform::Square ? 0.25f : 0.5f);
}

/// False once every channel has finished.
bool Advance(RumbleEffect& effect, float seconds) {
  bool playing = false;
  for (RumbleChannel& channel : std::span(effect.channels).first(effect.channelCount)) {
    // An idle channel does not advance, yet it still keeps its effect alive.
    if (channel.state != RumbleState::Idle && channel.state != RumbleState::Finished) {
      // Update runs before the new step is stored: it works with the present time and the step
      // that led to it.
      channel.Update();
      channel.step = seconds * effect.speed;
      channel.time += channel.step;
    }
    playing |= channel.state != RumbleState::Finished;
  }
  return playing;
}

}  // namespace

void RumbleChannel::Update() {
  uint32_t segment = 0;
  // `segment` is meaningful only when the phase found is Sustain.
  if (state != RumbleState::Finished) state = DeterminePhase(segment);
  switch (state) {
    // Linear in time: from 0 to 1 over 0.5 seconds, a step of 0.1 adds 0.2.
    case RumbleState::Attack: level += (attackEnd - attackStart) * step / attackDuration; break;
    case RumbleState::Sustain: PlayWave(segments[segment]); break;
    case RumbleState::Release: level -= (releaseStart - releaseEnd) * step / releaseDuration; break;
    // Kept, the last level would drive the motor for as long as another channel of the effect plays.
    default: level = 0.0f; break;
  }
}

RumbleState RumbleChannel::DeterminePhase(uint32_t& segment) {
  if (IsWithin(0.0f, attackDuration)) {
    // `state` still holds the phase of the last update here, so the starting level is set once, on
    // entry, and later steps build on it.
    if (state != RumbleState::Attack) level = attackStart;
    return RumbleState::Attack;
  }

  // `start` is the time at which the part being examined begins; it moves on past each part that
  // is over.
  float start = attackDuration;
  for (uint32_t pass = 0; pass < loopCount || loopForever; ++pass) {
    const float passStart = start;
    if (FindPlayInPass(pass, start, segment)) return RumbleState::Sustain;
    // An endless sustain that takes no time, or that has passed the present, would be searched for ever.
    if (loopForever && !(passStart < start && start <= time)) return RumbleState::Finished;
  }
  // Without segments there is no last one to play, and the index below would wrap around.
  if (tail && segmentCount > 0) {
    segment = segmentCount - 1u;
    if (IsWithin(start, TailDuration(segments[segment]))) return RumbleState::Sustain;
    start += TailDuration(segments[segment]);
  }

  if (!IsWithin(start, releaseDuration)) return RumbleState::Finished;
  if (state != RumbleState::Release) level = releaseStart;
  return RumbleState::Release;
}

/// Moves `start` past the plays that are over.
bool RumbleChannel::FindPlayInPass(uint32_t pass, float& start, uint32_t& segment) {
  for (segment = 0; segment < segmentCount; ++segment) {
    for (uint32_t play = 0; play < segments[segment].repeat; ++play) {
      // In the first pass of a one-second sine played twice, the plays end 0.5 and 1.5 seconds
      // after the attack.
      const bool veryFirst = pass == 0 && segment == 0 && play == 0 && cyclesDone_ == 0;
      const float duration = veryFirst ? FirstPlayDuration(segments[segment]) : segments[segment].duration;
      if (IsWithin(start, duration)) {
        // Entering only on a change of segment lets repeats continue the wave without a restart.
        if (segment != currentSegment_) EnterSegment(segment, veryFirst);
        return true;
      }
      start += duration;
    }
  }
  return false;
}

// Starting mid-wave puts the sine and the triangle at their peak, the triangle falling, and the
// square a quarter of the way in, which matches FirstPlayDuration.
void RumbleChannel::EnterSegment(uint32_t segment, bool midWave) {
  sinePhase_ = midWave ? HalfPi : 0.0f;
  trianglePosition_ = midWave ? 1.0f : 0.0f;
  triangleRising_ = !midWave;
  squareTimer_ = midWave ? segments[segment].duration * 0.25f : 0.0f;
  if (segment == 0 && currentSegment_ == segmentCount - 1u) ++cyclesDone_;
  currentSegment_ = segment;
}

void RumbleChannel::PlayWave(const RumbleSegment& segment) {
  switch (segment.waveform) {
    case RumbleWaveform::Constant: level = segment.level; break;
    case RumbleWaveform::Sine:
      // Half a sine period per duration; with the sign dropped, each play is one hump.
      sinePhase_ += step * Pi / segment.duration;
      level = AbsF(SinF(sinePhase_)) * segment.level;
      break;
    case RumbleWaveform::Triangle:
      trianglePosition_ += (triangleRising_ ? step : -step) / (segment.duration / 2);
      // The direction turns once the position reaches or passes an end. The overshoot stays in the
      // position, and Saturate keeps it out of the level.
      triangleRising_ = triangleRising_ ? trianglePosition_ < 1.0f : trianglePosition_ <= 0.0f;
      level = segment.level * Saturate(trianglePosition_);
      break;
    case RumbleWaveform::Square:
      squareTimer_ += step;
      // Silent in the first half of each duration, at full level in the second.
      level = FmodF(squareTimer_ / segment.duration, 1.0f) < 0.5f ? 0.0f : segment.level;
      break;
  }
}

bool RumbleEffect::FitsItsArrays() const {
  // Must come first, since taking more channels than the array holds is undefined.
  if (channelCount > channels.size()) return false;
  return std::ranges::all_of(std::span(channels).first(channelCount), [](const RumbleChannel& channel) {
    return channel.segmentCount <= channel.segments.size();
  });
}

int RumbleEffectList::Place(const RumbleEffect& effect) {
  // Checked on entry because the loops over channels and segments trust these counts.
  if (!effect.FitsItsArrays()) return kNoIndex;
  return effects_.Add(effect);
}

void RumbleEffectList::Update() {
  // Effects stand still while paused and later go on from the same point; meanwhile GetMotorLevel
  // reports 0.
  if (paused) return;
  const float seconds = clock ? clock->delta : TimeGlobals::Root().delta;
  for (size_t slot = 0; slot < effects_.Top(); ++slot) {
    if (effects_[slot] && !Advance(effects_[slot], seconds)) effects_.RemoveAt(slot);
  }
}

float RumbleEffectList::GetMotorLevel(uint32_t motor) const {
  float strongest = 0.0f;
  if (paused) return strongest;
  for (const RumbleEffect& effect : effects_) {
    for (uint32_t i = 0; i < effect.channelCount; ++i) {
      if (effect.motor[i] == motor)
        strongest = std::max(strongest, effect.channels[i].level * effect.strength);
    }
  }
  return strongest;
}

}  // namespace Tresk
