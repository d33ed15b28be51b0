#include "engine/animation/key_tracks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/animation/pose.h"
#include "tests/support/near.h"

namespace Tresk {
namespace {

TEST(KeyTracks, FindTheSameKeysWhereverTheCursorStands) {
  const AnimationClip clip{.duration = 8};
  const float times[] = {1, 2, 4, 4, 6, 7, 8};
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

TEST(KeyTracks, AClipWithoutLengthShowsItsFirstKeyAndMissingTracksAreNeutral) {
  const AnimationClip clip{.duration = 0};
  const float times[] = {0, 0};
  const Vector3 places[] = {{1, 2, 3}, {4, 5, 6}};
  const VectorTrack position{{times, &clip}, places};
  const BoneTrack track{.clip = &clip, .position = &position};
  EXPECT_EQ(Sample(track, 0), (Transform{{1, 2, 3}}));
  EXPECT_EQ(SampleLast(track), (Transform{{4, 5, 6}}));
}

TEST(KeyTracks, RotationsTakeTheShortArcAndKeysComeBackUnnormalised) {
  const AnimationClip clip{.duration = 1};
  const float times[] = {0, 1};
  // The identity, and a quarter turn about y with every sign flipped.
  const PackedRotation turns[] = {{0, 0, 0, 16384}, {0, -11585, 0, -11585}};
  const RotationTrack rotation{{times, &clip}, turns};

  const Vector3 halfway = Rotate(SampleRotation(rotation, 0.5f), Vector3::UnitZ);
  EXPECT_TRUE(Testing::IsNear(halfway, {std::sqrt(0.5f), 0, std::sqrt(0.5f)}));
  EXPECT_EQ(SampleRotation(rotation, 1).w, -11585 / 16384.0f);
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
  tracks[3].position = nullptr;

  KeyCursors cursors[kRotationLanes];
  const BoneTrack* const lanes[kRotationLanes] = {&tracks[0], &tracks[1], &tracks[2], &tracks[3]};
  KeyCursors* const laneCursors[kRotationLanes] = {&cursors[0], &cursors[1], &cursors[2], &cursors[3]};
  for (int step = 0; step <= 80; ++step) {
    const float time = static_cast<float>((step * 37) % 81) / 80;
    for (const bool renormalize : {false, true}) {
      Transform sideBySide[kRotationLanes];
      Transform* const out[kRotationLanes] = {&sideBySide[0], &sideBySide[1], &sideBySide[2], &sideBySide[3]};
      size_t hint = 0;
      SampleLanes(lanes, time, laneCursors, renormalize, out, hint);
      for (size_t lane = 0; lane < kRotationLanes; ++lane) {
        Transform alone = Sample(tracks[lane], time);
        if (renormalize) alone.rotation = Renormalized(alone.rotation);
        EXPECT_EQ(std::memcmp(&sideBySide[lane], &alone, sizeof(Transform)), 0) << lane << " at " << time;
      }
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
  AddToBindRotationLanes(bind, pose, sideBySide);
  for (size_t lane = 0; lane < kRotationLanes; ++lane) {
    const Quaternion alone = Renormalized(bind[lane] * pose[lane]);
    EXPECT_EQ(std::memcmp(&sideBySide[lane], &alone, sizeof(Quaternion)), 0) << lane;
  }
}

}  // namespace
}  // namespace Tresk
