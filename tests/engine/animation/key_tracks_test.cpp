/*
 * Checks how keyframe tracks are searched and sampled. FindKey turns a time into two keys and a
 * fraction, the sampling functions blend those keys into transforms, and KeyTimelines, moved by
 * Seek, finds the keys for a whole table of tracks before they are sampled. The first tests pin
 * exact keys and values at the edges. The later ones take the functions for a single track or
 * rotation as reference and compare byte by byte, so that working on several at once may not
 * change even the sign of a zero.
 */
#include "engine/animation/key_tracks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/animation/pose.h"
#include "tests/support/near.h"
#include "tests/support/test_engine.h"

namespace Tresk {
namespace {

// The cursor is only a hint for where the search begins, so each time is looked up from all six
// intervals between the seven keys and must give the same answer.
TEST(KeyTracks, FindTheSameKeysWhereverTheCursorStands) {
  const AnimationClip clip{.duration = 8};
  const float times[] = {1, 2, 4, 4, 6, 7, 8};
  // Of two keys at the same time the later counts: 4 gives key 3, and 5 lies halfway between keys
  // 3 and 4. Times outside the keys clamp to the first or last one, and NaN falls to the first.
  const struct {
    float time;
    size_t first;
    float fraction;
  } cases[] = {{0, 0, 0},    {1, 0, 0},       {1.25f, 0, 0.25f}, {2, 1, 0}, {3, 1, 0.5f}, {4, 3, 0},
               {5, 3, 0.5f}, {7.5f, 5, 0.5f}, {8, 6, 0},         {9, 6, 0}, {NAN, 0, 0}};
  for (const auto& expected : cases) {
    for (int32_t cursor = 0; cursor < 6; ++cursor) {
      const KeyInterval found = FindKey({times, &clip, cursor}, expected.time);
      EXPECT_EQ(found.first, expected.first) << expected.time << " from " << cursor;
      EXPECT_EQ(found.fraction, expected.fraction) << expected.time << " from " << cursor;
    }
  }
}

// At exactly the clip's duration the last key wins, even where the keys' own times say otherwise.
// With keys at 1, 2 and 3 and a duration of 0.5, time 0.5 gives key 2, while 0.25 is merely before
// the first key and gives key 0.
TEST(KeyTracks, TheClipsEndGivesTheLastKeyBeforeAnyOtherTest) {
  const struct {
    float duration;
    std::vector<float> times;
    float time;
    KeyInterval keys;
  } cases[] = {
      {0, {0, 0}, 0, {1, 1, 0}},            // A clip without length, at its only time.
      {0, {0, 0, 0}, 0, {2, 2, 0}},         // Three keys there.
      {0.5f, {1, 2, 3}, 0.5f, {2, 2, 0}},   // Its end before its first key.
      {4, {0, 2, 6, 8}, 4, {3, 3, 0}},      // Its end among its keys.
      {8, {0, 8}, 8, {1, 1, 0}},            // Its end on its last key.
      {0, {0}, 0, {0, 0, 0}},               // One key.
      {0, {0, 0}, -1, {0, 0, 0}},           // Before the first key.
      {0, {0, 0}, 1, {1, 1, 0}},            // After the last key.
      {0.5f, {1, 2, 3}, 0.25f, {0, 0, 0}},  // Before the first key, the end not reached.
      {4, {0, 2, 6, 8}, 3, {1, 2, 0.25f}},  // Between keys.
  };

  for (const auto& expected : cases) {
    const AnimationClip clip{.duration = expected.duration};
    // The second condition lets a track with a single key run once, from cursor 0.
    for (int32_t cursor = 0; cursor + 1 < static_cast<int32_t>(expected.times.size()) || cursor == 0;
         ++cursor) {
      const KeyInterval found = FindKey({expected.times, &clip, cursor}, expected.time);
      const std::string where = std::to_string(expected.time) + " in a clip of " +
                                std::to_string(expected.duration) + " from " + std::to_string(cursor);
      EXPECT_EQ(found.first, expected.keys.first) << where;
      EXPECT_EQ(found.second, expected.keys.second) << where;
      EXPECT_EQ(found.fraction, expected.keys.fraction) << where;
    }
  }
}

TEST(KeyTracks, AClipWithoutLengthShowsItsLastKeyAndMissingTracksAreNeutral) {
  const AnimationClip clip{.duration = 0};
  const float times[] = {0, 0};
  const Vector3 places[] = {{1, 2, 3}, {4, 5, 6}};
  // Both keys sit at time 0, so the rule for the clip's end has to pick the second. The bone track
  // has no rotation or scale, and the expected transform leaves both at their defaults.
  const VectorTrack position{{times, &clip}, places};
  const BoneTrack track{.clip = &clip, .position = &position};
  EXPECT_EQ(Sample(track, 0), (Transform{{4, 5, 6}}));
  EXPECT_EQ(SampleLast(track), (Transform{{4, 5, 6}}));
}

TEST(KeyTracks, RotationsTakeTheShortArcAndKeysComeBackUnnormalised) {
  const AnimationClip clip{.duration = 1};
  const float times[] = {0, 1};
  // The identity, and a quarter turn about y with every sign flipped.
  const PackedRotation turns[] = {{0, 0, 0, 16384}, {0, -11585, 0, -11585}};
  const RotationTrack rotation{{times, &clip}, turns};

  // Packed components count in units of 1/16384. The second key's dot product with the first is
  // negative, so blending without flipping one of them would go the long way round. Half of a
  // quarter turn is 45 degrees, which takes z to about (0.707, 0, 0.707).
  const Vector3 halfway = Rotate(SampleRotation(rotation, 0.5f), Vector3::UnitZ);
  EXPECT_TRUE(Testing::IsNear(halfway, {std::sqrt(0.5f), 0, std::sqrt(0.5f)}));
  // Landing on a key returns it as stored, with its sign and without normalising.
  EXPECT_EQ(SampleRotation(rotation, 1).w, -11585 / 16384.0f);
  // SampleKey does not blend: 0.9 still shows the key at time 0.
  EXPECT_EQ(SampleKey({.clip = &clip, .rotation = &rotation}, 0.9f), Transform::Neutral);
}

/// Four tracks with a zero key, keys in opposite hemispheres and components at both ends of the range.
TEST(KeyTracks, TracksSampledSideBySideGiveTheBitsOfTracksSampledAlone) {
  const AnimationClip clip{.duration = 1};
  const float times[] = {0, 0.25f, 0.5f, 1};
  const Vector3 places[] = {{0, 0, 0}, {1, -2, 3}, {0.1f, 0.2f, 0.3f}, {-5, 4, 1e-3f}};
  const PackedRotation turns[][4] = {
      {{0, 0, 0, 0}, {0, 0, 0, 0}, {100, -3, 7, 16384}, {-16384, 0, 0, 1}},
      {{0, 0, 0, 16384}, {0, -11585, 0, -11585}, {11585, 0, 0, 11585}, {0, 0, 0, -16384}},
      {{32767, -32768, 32767, -32768}, {-32768, 32767, 5, 1}, {1, 2, 3, 4}, {16384, 0, 0, 0}},
      {{9000, 9000, 9000, 9000}, {-9000, -9000, -9000, -9000}, {8192, 8192, 8192, 8192}, {0, 16384, 0, 0}},
  };
  const VectorTrack position{{times, &clip}, places};
  RotationTrack rotations[kRotationLanes];
  BoneTrack tracks[kRotationLanes];
  for (size_t lane = 0; lane < kRotationLanes; ++lane) {
    rotations[lane] = {{times, &clip}, turns[lane]};
    tracks[lane] = {.clip = &clip, .position = &position, .rotation = &rotations[lane]};
  }
  // One lane goes without positions, so a missing part has to work beside full ones.
  tracks[3].position = nullptr;

  const Testing::TestEngine engine;
  const BoneTrack* const table[kRotationLanes] = {&tracks[0], &tracks[1], &tracks[2], &tracks[3]};
  KeyTimelines timelines(table);
  const TimedBoneTrack* const lanes[kRotationLanes] = {&timelines.Tracks()[0], &timelines.Tracks()[1],
                                                       &timelines.Tracks()[2], &timelines.Tracks()[3]};
  for (int step = 0; step <= 80; ++step) {
    // 37 and 81 share no factor, so the 81 steps visit each multiple of 1/80 from 0 to 1 once,
    // jumping both ways: 0, 37, 74, 30 and so on.
    const float time = static_cast<float>((step * 37) % 81) / 80;
    timelines.Seek(time);
    for (const bool renormalize : {false, true}) {
      Transform sideBySide[kRotationLanes];
      Transform* const out[kRotationLanes] = {&sideBySide[0], &sideBySide[1], &sideBySide[2], &sideBySide[3]};
      SampleLanes(lanes, timelines.Keys(), renormalize, out);
      for (size_t lane = 0; lane < kRotationLanes; ++lane) {
        Transform alone = Sample(tracks[lane], time);
        if (renormalize) alone.rotation = Renormalized(alone.rotation);
        // Bytes are compared because == would take 0 and -0 for equal.
        EXPECT_EQ(std::memcmp(&sideBySide[lane], &alone, sizeof(Transform)), 0) << lane << " at " << time;
      }
    }
  }
}

/// Tracks that share their times bit for bit, tracks whose times differ in one key or only in the sign of a
/// zero, tracks of one key, and a clip of another length.
TEST(KeyTracks, TracksThatShareTheirTimesFindTheKeysOfEachTrackAlone) {
  const AnimationClip clip{.duration = 1};
  const AnimationClip shorter{.duration = 0.75f};
  const float even[] = {0, 0.25f, 0.5f, 0.75f, 1};
  const float evenCopy[] = {0, 0.25f, 0.5f, 0.75f, 1};
  const float uneven[] = {0, 0.25f, 0.625f, 0.75f, 1};
  const float negativeZero[] = {-0.0f, 0.25f, 0.5f, 0.75f, 1};
  const float once[] = {0.5f};
  const Vector3 places[] = {{0, 0, 0}, {1, -2, 3}, {0.1f, 0.2f, 0.3f}, {-5, 4, 1e-3f}, {2, 2, 2}};
  const PackedRotation turns[] = {
      {0, 0, 0, 16384}, {0, -11585, 0, -11585}, {11585, 0, 0, 11585}, {100, -3, 7, 16384}, {0, 0, 0, -16384}};
  // Equal times under clips of different length must not share keys: at 0.75 the shorter clip is
  // at its end and shows key 4, while the clip of one second shows key 3.
  const VectorTrack positions[] = {{{even, &clip}, places},
                                   {{evenCopy, &clip}, places},
                                   {{uneven, &clip}, places},
                                   {{negativeZero, &clip}, places},
                                   {{even, &shorter}, places}};
  const VectorTrack still{{once, &clip}, places};
  const RotationTrack rotations[] = {{{even, &clip}, turns}, {{uneven, &clip}, turns}};
  const BoneTrack tracks[] = {
      {.clip = &clip, .position = &positions[0], .rotation = &rotations[0], .scale = &still},
      {.clip = &clip, .position = &positions[1], .rotation = &rotations[1], .scale = &positions[2]},
      {.clip = &clip, .position = &positions[3], .rotation = &rotations[0]},
      {.clip = &clip, .position = &still, .rotation = &rotations[1], .scale = &positions[4]},
  };
  const Testing::TestEngine engine;
  // The empty slot keeps its index, so Tracks() lines up with the table.
  const BoneTrack* const table[] = {&tracks[0], nullptr, &tracks[1], &tracks[2], &tracks[3]};
  KeyTimelines timelines(table);
  ASSERT_EQ(timelines.Tracks().size(), std::size(table));
  EXPECT_EQ(timelines.Tracks()[1].track, nullptr);

  // Forwards in uneven steps, backwards, past the end, and onto keys' own times and either clip's end.
  for (const float time : {0.1f, 0.3f, 0.25f, 0.75f, 0.8f, 0.6f, 0.625f, 0.2f, 1.0f, 1.1f, 0.0f, 0.5f, 0.45f,
                           0.9f, 0.76f, 0.74f, 0.3f, 0.05f, 0.95f}) {
    timelines.Seek(time);
    for (size_t i = 0; i < std::size(table); ++i) {
      if (!table[i]) continue;
      const Transform shared = Sample(timelines.Tracks()[i], timelines.Keys());
      const Transform alone = Sample(*table[i], time);
      EXPECT_EQ(std::memcmp(&shared, &alone, sizeof(Transform)), 0) << i << " at " << time;
    }
  }
}

/// Zero, unit, nearly unit and far from unit rotations.
TEST(KeyTracks, PosesAddedToBindPosesSideBySideGiveTheBitsOfOneAtATime) {
  const Quaternion bind[kRotationLanes] = {
      {0, 0, 0, 0}, {0.5f, 0.5f, 0.5f, 0.5f}, {1e-4f, 0, 0, 1}, {1, 2, 3, 4}};
  const Quaternion pose[kRotationLanes] = {
      {0, 0, 0, 1}, {0.5f, -0.5f, 0.5f, -0.5f}, {0, 1, 0, 1e-3f}, {-3, 1, 0, 2}};
  Quaternion sideBySide[kRotationLanes];
  AddToBindRotationLanes(ToLanes(bind), {&pose[0], &pose[1], &pose[2], &pose[3]},
                         {&sideBySide[0], &sideBySide[1], &sideBySide[2], &sideBySide[3]});
  for (size_t lane = 0; lane < kRotationLanes; ++lane) {
    // The bind rotation is the left operand; quaternion products do not commute, so the order
    // matters.
    const Quaternion alone = Renormalized(bind[lane] * pose[lane]);
    EXPECT_EQ(std::memcmp(&sideBySide[lane], &alone, sizeof(Quaternion)), 0) << lane;
  }
}

}  // namespace
}  // namespace Tresk
