/*
 * Checks how an entry's time, pass count, phase and flags change from frame to frame. The tests
 * share a walk clip one second long and a clip without length, start entries on them with Play,
 * advance them with Frame, and read the fields the frame has left behind.
 */
#include "tests/engine/animation/animation_fixture.h"

namespace Tresk {
namespace {

class EntryTime : public Testing::AnimationFixture {
 protected:
  EntryTime() {
    AddWalk("walk");
    AddWalk("instant", 0);
    Spawn();
  }
};

TEST_F(EntryTime, CountsPassesAndStopsAtTheEndOfTheLast) {
  AnimationEntry& entry = Play("walk");
  entry.maxLoops = 2;
  entry.SetSpeed(3);
  // Each frame moves 0.25 * 3 = 0.75 along the clip. The second reaches 1.5 and wraps to 0.5; the
  // third has only 0.5 left of the last pass, hence its shorter delta.
  const struct {
    float time, delta;
    uint32_t loopsDone;
    bool looped, stopped;
  } frames[] = {{0.75f, 0.75f, 0, false, false},
                {0.5f, 0.75f, 1, true, false},
                {1, 0.5f, 2, true, true},
                {1, 0, 2, false, true}};
  for (const auto& expected : frames) {
    Frame(0.25);
    EXPECT_FLOAT_EQ(entry.time, expected.time);
    EXPECT_FLOAT_EQ(entry.delta, expected.delta);
    EXPECT_EQ(entry.loopsDone, expected.loopsDone);
    EXPECT_EQ(entry.Has(EntryLooped), expected.looped);
    EXPECT_EQ(entry.Has(EntryStopped), expected.stopped);
  }
  // A stopped entry reports phase 0 although its time stays at 1.
  EXPECT_EQ(entry.GetPhase(), 0);
}

TEST_F(EntryTime, BackwardPlayStartsAtTheEndAndStopsAtZero) {
  AnimationEntry& entry = Play("walk");
  entry.maxLoops = 1;
  entry.SetSpeed(-3);
  // Even a frame of no length puts the entry at the clip's end first.
  Frame(0);
  EXPECT_EQ(entry.time, 1);
  Frame(0.25);
  EXPECT_FLOAT_EQ(entry.time, 0.25f);
  Frame(0.25);
  EXPECT_EQ(entry.time, 0);
  EXPECT_FLOAT_EQ(entry.delta, -0.25f);
  EXPECT_TRUE(entry.Has(EntryStopped));
}

TEST_F(EntryTime, PhasesAtTheEndsParkItUnlessItIsThereAlready) {
  AnimationEntry& entry = Play("walk");
  entry.SetPhase(0);
  EXPECT_FALSE(entry.Has(EntryStopped));

  entry.SetPhase(1);
  Frame();
  EXPECT_EQ(entry.time, 1);
  // The jump to the end is not motion, so the figure has not moved.
  EXPECT_EQ(Place().z, 0);

  entry.SetPhase(0.5f);
  Frame(0.25);
  EXPECT_FLOAT_EQ(entry.GetPhase(), 0.75f);

  entry.SetPhase(0);
  Frame();
  EXPECT_EQ(entry.time, 0);
  EXPECT_TRUE(entry.Has(EntryStopped));
}

TEST_F(EntryTime, EmptyAndMissingClipsFinishAtOnce) {
  for (const char* clip : {"instant", "no such clip"}) {
    AnimationEntry& endless = Play(clip);
    AnimationEntry& once = Play(clip);
    once.maxLoops = 1;
    Frame();
    EXPECT_TRUE(once.Has(EntryStopped));
    EXPECT_FALSE(endless.Has(EntryStopped));
    EXPECT_EQ(endless.GetPhase(), 0);
    EXPECT_EQ(Place(), Vector3::Zero);
  }
}

TEST_F(EntryTime, RemovingAnEntryKeepsTheOrderOfTheOthers) {
  Play("walk");
  Play("instant");
  Play("walk");
  EXPECT_EQ(layer->firstEntryDuration, 1);
  // The others keep their names, while the layer's first duration now comes from the clip without
  // length.
  layer->RemoveEntry(0);
  ASSERT_EQ(layer->entries.Size(), 2u);
  EXPECT_EQ(layer->entries[0]->name.Text(), "ani_entry_1");
  EXPECT_EQ(layer->entries[1]->name.Text(), "ani_entry_2");
  EXPECT_EQ(layer->firstEntryDuration, 0);
}

}  // namespace
}  // namespace Tresk
