#pragma once

#include <array>
#include <cstdint>

#include "engine/core/containers/sparse_array.h"

namespace Tresk {

class Clock;

enum class RumbleWaveform : uint32_t { Constant, Triangle, Sine, Square };
enum class RumbleState { Idle, Started, Attack, Sustain, Release, Finished };

struct RumbleSegment {
  uint32_t repeat = 0;  ///< Plays in each pass.
  float level = 0.0f;
  float duration = 0.0f;  ///< Seconds of one play.
  RumbleWaveform waveform = RumbleWaveform::Constant;
};

/// The envelope of one motor: an attack, passes over the sustain segments, a release. Fill it in and set
/// `state` to Started. The very first play begins mid-wave; `tail` ends the sustain mid-wave too.
class RumbleChannel {
 public:
  /// Works out `state` and `level` from `time` and `step`.
  void Update();

  float attackStart = 0.0f;
  float attackEnd = 0.0f;
  float attackDuration = 0.0f;
  std::array<RumbleSegment, 3> segments{};
  uint8_t segmentCount = 0;
  uint32_t loopCount = 1;
  bool loopForever = false;
  bool tail = true;
  float releaseStart = 0.0f;
  float releaseEnd = 0.0f;
  float releaseDuration = 0.0f;

  /// The level is 0 from the update that finds the envelope over.
  RumbleState state = RumbleState::Idle;
  float level = 0.0f;
  float time = 0.0f;
  float step = 0.0f;

 private:
  static constexpr uint32_t kNoSegment = 255;

  RumbleState DeterminePhase(uint32_t& segment);
  bool FindPlayInPass(uint32_t pass, float& start, uint32_t& segment);
  void EnterSegment(uint32_t segment, bool midWave);
  void PlayWave(const RumbleSegment& segment);
  bool IsWithin(float start, float duration) const { return start <= time && time < start + duration; }

  uint32_t cyclesDone_ = 0;
  uint32_t currentSegment_ = kNoSegment;
  float sinePhase_ = 0.0f;
  float trianglePosition_ = 0.0f;
  bool triangleRising_ = true;
  float squareTimer_ = 0.0f;
};

struct RumbleEffect {
  /// An effect without channels is an empty slot.
  explicit operator bool() const { return channelCount > 0; }
  /// Asks for no more channels, and no more segments in them, than it holds.
  bool FitsItsArrays() const;

  float speed = 1.0f;
  float strength = 1.0f;
  uint32_t channelCount = 0;
  std::array<uint32_t, 2> motor{};  ///< The one that each channel drives.
  std::array<RumbleChannel, 2> channels{};
};

/// The effects that are playing on one device.
class RumbleEffectList {
 public:
  static constexpr uint32_t kRoom = 4;

  RumbleEffectList() { effects_.Reserve(kRoom); }

  /// Starts playing a copy of the effect and gives its slot. An empty effect, or one that does not fit its
  /// arrays, is refused with kNoIndex.
  int Place(const RumbleEffect& effect);
  /// Advances every effect and removes those that have finished.
  void Update();
  /// The strongest level that any effect gives this motor.
  float GetMotorLevel(uint32_t motor) const;
  const SparseArray<RumbleEffect>& Effects() const { return effects_; }

  bool paused = false;
  const Clock* clock = nullptr;  ///< Null for the root clock.

 private:
  SparseArray<RumbleEffect> effects_{ContainerAllocator::Default(), kRoom};
};

}  // namespace Tresk
