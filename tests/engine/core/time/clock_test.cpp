/*
 * Ticks a tree of clocks with chosen frame times and checks how speed, the step limit, stopping
 * and destruction shape their time.
 */
#include <gtest/gtest.h>

#include "engine/core/time/time_globals.h"
#include "tests/support/test_engine.h"

namespace Tresk {
namespace {

TEST(Clock, TheRootLosesTimeBeyondAQuarterSecond) {
  // The limit applies after speed: 0.1 * -4 = -0.4 becomes -0.25. The steps add up to 0.25 + 0.05
  // - 0.25 + 0.1 = 0.15.
  const struct {
    double frame;
    float speed, step;
  } cases[] = {{2.0, 1.0f, 0.25f}, {0.1, 0.5f, 0.05f}, {0.1, -4.0f, -0.25f}, {0.1, 1.0f, 0.1f}};
  Testing::TestEngine engine;
  Clock& root = TimeGlobals::Root();
  for (const auto& [frame, speed, step] : cases) {
    root.speed = speed;
    engine.Tick(frame);
    EXPECT_FLOAT_EQ(root.delta, step);
  }
  EXPECT_NEAR(root.previousTime, 0.05, 1e-6);
  EXPECT_NEAR(root.time, 0.15, 1e-6);
}

TEST(Clock, SpeedsMultiplyDownTheTreeAndAStoppedClockFreezesItsBranch) {
  Testing::TestEngine engine;
  const PoolPtr<Clock> other = Clock::CreateChild();
  PoolPtr<Clock> child = Clock::CreateChild();
  const PoolPtr<Clock> grandchild = Clock::CreateChild(child.get());
  child->speed = 2;
  grandchild->speed = 3;
  engine.Tick(0.125);
  EXPECT_EQ(grandchild->delta, 0.75f);

  child->running = false;
  engine.Tick(0.125);
  EXPECT_EQ(grandchild->delta, 0.0f);
  EXPECT_EQ(other->time, 0.25);

  // The orphan does not move up to the root, where it would gain 0.125 * 3; its time stays at
  // 0.75.
  child.reset();
  engine.Tick(0.125);
  EXPECT_EQ(grandchild->time, 0.75);
}

}  // namespace
}  // namespace Tresk
