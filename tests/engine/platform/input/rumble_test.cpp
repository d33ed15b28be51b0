/*
 * Plays rumble effects against a hand-set clock and compares the motor levels after each update
 * with worked-out sequences. A test describes one or two channels, places them in a
 * RumbleEffectList and calls Update once per frame; the list drops an effect that has ended. Play
 * wraps this for a single channel, and Levels compares the results within a small tolerance.
 */
#include "engine/platform/input/rumble.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/time/clock.h"

namespace Tresk {
namespace {

// The segment's first three numbers are how often it plays, its level and the length of one play
// in seconds.
RumbleChannel Sustaining(const RumbleSegment& segment) {
  RumbleChannel channel;
  channel.state = RumbleState::Started;
  channel.segments[0] = segment;
  channel.segmentCount = 1;
  return channel;
}

/// The level at each eighth of a second, until the effect is removed or `limit` levels are known.
std::vector<float> Play(const RumbleChannel& channel, size_t limit = 20) {
  Clock clock;
  clock.delta = 0.25f;
  RumbleEffectList list;
  list.clock = &clock;
  // At half speed, a tick of 0.25 advances the effect by 0.125 seconds. The strength of 2 is
  // divided out again below. A fatal assertion is not possible here, since the function returns a
  // value.
  EXPECT_NE(
      list.Place({.speed = 0.5f, .strength = 2, .channelCount = 1, .motor = {1}, .channels = {channel}}),
      kNoIndex);
  std::vector<float> levels;
  for (list.Update(); !list.Effects().Empty() && levels.size() < limit; list.Update()) {
    levels.push_back(list.GetMotorLevel(1) / 2);
    // The effect drives motor 1, so motor 0 has to stay still.
    EXPECT_EQ(list.GetMotorLevel(0), 0.0f);
  }
  return levels;
}

auto Levels(const std::vector<float>& levels) {
  // Pointwise also fails when the lengths differ, so the moment an effect ends is checked too.
  return testing::Pointwise(testing::FloatNear(1e-3f), levels);
}

TEST(Rumble, AttacksHoldsHalfItsFirstPlayAndReleases) {
  RumbleChannel channel = Sustaining({1, 0.6f, 0.5f});
  channel.attackEnd = 1;
  channel.attackDuration = 0.5f;
  // Without its tail the last play stops halfway: 0.25 of its 0.5 seconds, which is two levels of
  // 0.6.
  channel.tail = false;
  channel.releaseStart = 0.5f;
  channel.releaseDuration = 0.25f;
  // The attack climbs from 0 towards 1 in four eighths, and the release drops from 0.5 to 0 in
  // two.
  EXPECT_THAT(Play(channel), Levels({0, 0.25f, 0.5f, 0.75f, 0.6f, 0.6f, 0.25f, 0}));
}

TEST(Rumble, WavesBeginAndEndMidWave) {
  EXPECT_THAT(Play(Sustaining({2, 1, 0.5f, RumbleWaveform::Triangle})),
              Levels({1, 0.5f, 0, 0.5f, 1, 0.5f, 0, 0.5f}));
  EXPECT_THAT(Play(Sustaining({1, 1, 0.5f, RumbleWaveform::Sine})), Levels({1, 0.707f, 0, 0.707f}));
  EXPECT_THAT(Play(Sustaining({1, 1, 0.5f, RumbleWaveform::Square})), Levels({0, 1, 1, 0}));
}

TEST(Rumble, AnEndlessLoopGoesOnUnlessItHasNothingToPlay) {
  RumbleChannel channel = Sustaining({1, 1, 0.25f});
  channel.loopForever = true;
  EXPECT_EQ(Play(channel, 50).size(), 50u);
  // Looping over a segment of no length would never advance, so the effect is removed at the first
  // update.
  channel.segments[0].duration = 0;
  EXPECT_THAT(Play(channel), testing::IsEmpty());
}

TEST(Rumble, AChannelThatHasFinishedLeavesItsMotorStillWhileAnotherPlaysOn) {
  RumbleChannel brief = Sustaining({1, 0.8f, 0.5f});
  brief.tail = false;
  RumbleChannel longer = Sustaining({4, 0.4f, 0.5f});
  Clock clock;
  clock.delta = 0.125f;
  RumbleEffectList list;
  list.clock = &clock;
  ASSERT_NE(list.Place({.channelCount = 2, .motor = {0, 1}, .channels = {brief, longer}}), kNoIndex);
  std::vector<float> first, second;
  for (int frame = 0; frame < 6; ++frame) {
    list.Update();
    first.push_back(list.GetMotorLevel(0));
    second.push_back(list.GetMotorLevel(1));
  }
  // The brief channel stops after 0.25 seconds, but the effect stays in the list for the sake of
  // the other one.
  EXPECT_THAT(first, Levels({0.8f, 0.8f, 0, 0, 0, 0}));
  EXPECT_THAT(second, Levels({0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f}));
  EXPECT_EQ(list.Effects().Count(), 1u);
}

TEST(Rumble, AnEffectIsRefusedWhenItAsksForMoreChannelsOrSegmentsThanItHolds) {
  const RumbleChannel channel = Sustaining({1, 1, 0.5f});
  RumbleChannel tooLong = channel;
  tooLong.segmentCount = 4;
  struct Case {
    uint32_t channelCount;
    RumbleChannel second;
    bool placed;
  };
  // Segments are checked just in the channels that are in use: the overlong second channel does no
  // harm when the count is 1. A count of 0 is refused, as is 3.
  for (const auto& [channelCount, second, placed] : {Case{0, channel, false},
                                                     {1, tooLong, true},
                                                     {2, channel, true},
                                                     {2, tooLong, false},
                                                     {3, channel, false}}) {
    Clock clock;
    clock.delta = 0.25f;
    RumbleEffectList list;
    list.clock = &clock;
    const int slot = list.Place({.channelCount = channelCount, .channels = {channel, second}});
    EXPECT_EQ(slot != kNoIndex, placed) << channelCount;
    EXPECT_EQ(list.Effects().Count(), placed ? 1u : 0u);
    // Updating has to work after a refusal as well, when the list is empty.
    list.Update();
  }
}

}  // namespace
}  // namespace Tresk
