/*
 * Checks how far and in which direction playing clips moves the scene node. Frame advances the
 * entries, their root tracks yield a transform for the frame, and the node takes it on unless a
 * switch on the layer or the component prevents it. The walks carry the figure 2 along z in each
 * pass, from which the expected distances follow.
 */
#include "tests/engine/animation/animation_fixture.h"

namespace Tresk {
namespace {

using Testing::IsNear;

class RootMotion : public Testing::AnimationFixture {
 protected:
  RootMotion() {
    AddWalk("walk");
    AddWalk("odd walk", 0.7f);
    const Authoring::BoneTrackSource corner{.position = {{0, {}}, {1, {0, 0, 2}}},
                                            .rotation = {{0, {}}, {1, Testing::Yaw(90)}}};
    package.Add("corner", Authoring::ClipSource{.rootTrack = corner});
    Spawn();
  }

  /// How far the figure gets along z.
  float PlayToEnd(const std::string& clip, uint32_t passes, float speed, double step) {
    layer->ClearEntries();
    node->SetLocalTransform({});
    AnimationEntry& entry = Play(clip);
    entry.maxLoops = passes;
    entry.SetSpeed(speed);
    for (int frame = 0; frame < 2000 && !entry.Has(EntryStopped); ++frame) Frame(step);
    // One frame more, so that motion added after the stop would show in the result.
    Frame(step);
    return Place().z;
  }
};

TEST_F(RootMotion, AClipPlayedOnceTravelsExactlyItsLengthAtAnyFrameRate) {
  for (double rate = 4; rate <= 240; rate += 0.5) {
    ASSERT_EQ(PlayToEnd("walk", 1, 1, 1 / rate), 2) << rate;
    ASSERT_NEAR(PlayToEnd("walk", 1, -1, 1 / rate), -2, 1e-5) << rate;
  }
}

TEST_F(RootMotion, NoPassIsGainedOrLostAtTheEndsOfTheClip) {
  // At speed 50 and 4 frames a second a frame covers 12.5 s, almost 18 passes of 0.7 s, yet only
  // three may count. Speed 7 at 10 frames a second lands on the clip's end with each frame.
  for (const float speed : {1.0f, 2.8f, 7.0f, 50.0f, -1.0f, -2.8f, -7.0f, -50.0f}) {
    for (double rate = 4; rate <= 60; ++rate) {
      ASSERT_NEAR(PlayToEnd("odd walk", 3, speed, 1 / rate), speed > 0 ? 6 : -6, 1e-4)
          << speed << " at " << rate;
    }
  }
}

TEST_F(RootMotion, ALoopThatIsToldToEndFinishesItsPresentPass) {
  AnimationEntry& entry = Play("walk");
  for (int frame = 0; frame < 12; ++frame) Frame(0.2);
  // After 2.4 s two passes are done and the third has begun. Allowing one pass from here makes
  // three in all, 3 * 2 = 6.
  entry.loopsDone = 0;
  entry.maxLoops = 1;
  for (int frame = 0; frame < 12; ++frame) Frame(0.2);
  EXPECT_NEAR(Place().z, 6, 1e-4);
}

TEST_F(RootMotion, EachPassStartsWhereTheLastHasTurnedTo) {
  AnimationEntry& entry = Play("corner");
  entry.SetSpeed(10);
  // Two and a half passes in one frame: 2 along z, 2 along x after the first quarter turn, then 1
  // back along z. The heading is 180 + 45 = 225 degrees, which is -135.
  Frame(0.25);
  EXPECT_TRUE(IsNear(Place(), {2, 0, 1}, 1e-3f));
  EXPECT_NEAR(Testing::YawOf(node->GetWorldTransform().rotation), -135, 0.05);
}

TEST_F(RootMotion, IsWeightedOnlyOnRequest) {
  AnimationEntry& entry = Play("walk", 0.25f);
  Frame(0.25);
  EXPECT_FLOAT_EQ(Place().z, 0.5f);
  entry.SetFlag(EntryWeightedRootMotion, true);
  Frame(0.25);
  EXPECT_FLOAT_EQ(Place().z, 0.625f);
}

TEST_F(RootMotion, FollowsTheHeadingAndScaleOfANodePlacedInWorldSpace) {
  node->SetInheritTransform(false);
  node->SetWorldTransform({{5, 0, 0}, Testing::Yaw(90), {2, 2, 2}});
  Play("walk");
  // The step of 0.5 doubles with the scale and, after the quarter turn, runs along x: 5 + 1 = 6.
  Frame(0.25);
  EXPECT_TRUE(IsNear(Place(), {6, 0, 0}));
  EXPECT_TRUE(IsNear(Hip().GetWorldTransform().position, {6, 2, 0}));
}

TEST_F(RootMotion, CanBeReadWithoutBeingAppliedOrBeSwitchedOff) {
  GCAnimationSkeleton& component = *object->skeleton;
  Play("walk");
  component.applyRootMotion = false;
  Frame(0.25);
  EXPECT_FLOAT_EQ(component.GetRootTransform().position.z, 0.5f);

  component.applyRootMotion = true;
  layer->SetFlag(LayerRootMotion, false);
  Frame();
  EXPECT_EQ(component.GetRootTransform(), Transform::Neutral);

  layer->SetFlag(LayerRootMotion, true);
  component.rootMotion = false;
  Frame();
  // Covers all three frames: the 0.5 that was only read has not reached the node either.
  EXPECT_EQ(Place(), Vector3::Zero);
}

}  // namespace
}  // namespace Tresk
