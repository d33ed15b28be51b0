#include "engine/animation/key_tracks.h"

#include <gtest/gtest.h>

#include <cmath>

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

}  // namespace
}  // namespace Tresk
