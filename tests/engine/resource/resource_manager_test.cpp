/*
 * Checks how the resource manager queues, loads, releases and fails packages, using small package
 * files that the fixture writes before a test body runs. A test requests a package, then calls
 * Update as a game frame would, since a queued request starts only there or in a synchronous load.
 * NextState does that stepping and returns the state that follows, so a test reads as the sequence
 * of states a package passes through. The tests work on the one shared manager instance, reached
 * through the test engine.
 */
#include "engine/resource/resource_manager.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/resource/records/animation_clip.h"
#include "host/system/threads.h"
#include "tests/engine/resource/every_type.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"

namespace Tresk {
namespace {

using enum PackageState;

class Manager : public testing::Test {
 protected:
  Manager() {
    for (const char* name : {"a.rcb", "b.rcb", "c.rcb"}) {
      engine_.Data().Write(name, Testing::EveryTypeByWriter().Build(Authoring::Packing::Compressed));
    }
  }

  PackageState StateOf(PackageId id) const { return manager_.GetPackageState(id); }

  /// Runs frames until the package leaves its present state, and returns the next.
  PackageState NextState(PackageId id) {
    // The state is sampled once, before the first Update, so the loop ends at the first change.
    // There is no time limit: a package that never changes state hangs the test. Yielding gives
    // the loading thread a chance to run between frames.
    for (const PackageState state = StateOf(id); StateOf(id) == state; std::this_thread::yield())
      manager_.Update();
    return StateOf(id);
  }

  Testing::TestEngine engine_;
  ResourceManager& manager_ = ResourceManager::Instance();
  Testing::LogCapture log_;
};

TEST_F(Manager, LoadsInOrderAroundAPackageThatIsReleasedMidway) {
  const PackageId a = manager_.LoadPackageAsync("a.rcb", 1);
  const PackageId b = manager_.LoadPackageAsync("b.rcb", 2);
  const PackageId c = manager_.LoadPackageAsync("c.rcb", 2);
  EXPECT_EQ(NextState(a), Loading);
  EXPECT_EQ(manager_.FindResource(a, "clip"), nullptr);
  EXPECT_EQ(NextState(a), Loaded);
  EXPECT_EQ(StateOf(b), Queued);

  EXPECT_EQ(NextState(b), Loading);
  // Releasing a package whose load is running cannot free it at once. It stays in Cancelling until
  // a later Update, and c must wait in the queue until then.
  manager_.UnloadPackage(b);
  EXPECT_EQ(StateOf(b), Cancelling);
  EXPECT_EQ(NextState(b), None);
  EXPECT_EQ(StateOf(c), Queued);

  EXPECT_EQ(NextState(c), Loading);
  EXPECT_EQ(NextState(c), Loaded);
  PackageProgress progress;
  manager_.GetPackageState(c, &progress);
  EXPECT_THAT(progress, testing::FieldsAre(1, 1));
  EXPECT_EQ(manager_.GetPackageTag(c), 2u);
  EXPECT_EQ(ClipHandle(manager_.FindResource(c, "clip"))->duration, 2);
  EXPECT_TRUE(manager_.FindDebugFont(a));
  EXPECT_NE(manager_.FindDebugFont(a), manager_.FindDebugFont(c));
}

TEST_F(Manager, DropsAReleasedRequestWhenItsTurnComesWithoutOpeningIt) {
  const PackageId released = manager_.LoadPackageAsync("missing.rcb");
  const PackageId kept = manager_.LoadPackageAsync("a.rcb");
  manager_.ReleasePackage(released);
  // A request that is still queued keeps its state after release and is dropped only when its turn
  // comes.
  EXPECT_EQ(StateOf(released), Queued);
  EXPECT_EQ(NextState(released), None);
  EXPECT_EQ(NextState(kept), Loading);
  EXPECT_EQ(NextState(kept), Loaded);
  EXPECT_FALSE(log_.Contains("missing.rcb"));
}

TEST_F(Manager, LoadsSynchronouslyAfterTheRunningLoadAndAheadOfTheQueue) {
  const PackageId running = manager_.LoadPackageAsync("a.rcb");
  const PackageId waiting = manager_.LoadPackageAsync("b.rcb");
  manager_.Update();
  // No Update follows, so the synchronous call itself must have finished a before loading c, and
  // must have left b untouched.
  EXPECT_EQ(StateOf(manager_.LoadPackageSync("c.rcb")), Loaded);
  EXPECT_EQ(StateOf(running), Loaded);
  EXPECT_EQ(StateOf(waiting), Queued);
  EXPECT_EQ(NextState(waiting), Loading);
}

TEST_F(Manager, FailsMissingEmptyAndCutFiles) {
  Authoring::Bytes cut = Testing::EveryTypeByWriter().Build();
  cut.pop_back();
  engine_.Data().Write("cut.rcb", cut);
  engine_.Data().Write("empty.rcb", {});
  for (const char* name : {"missing.rcb", "empty.rcb", "cut.rcb"}) {
    const PackageId id = manager_.LoadPackageAsync(name);
    EXPECT_EQ(NextState(id), Loading);
    EXPECT_EQ(NextState(id), Failed);
    EXPECT_TRUE(log_.Contains(name));
    EXPECT_EQ(manager_.FindResource(id, "clip"), nullptr);
    // A failed package keeps its id until it is released. A synchronous load that fails hands out
    // no id, so there is nothing to release.
    manager_.ReleasePackage(id);
    EXPECT_EQ(StateOf(id), None);
    EXPECT_EQ(manager_.LoadPackageSync(name), kNoPackage);
  }
}

TEST_F(Manager, FailsARequestWhoseThreadCannotStartAndServesTheNext) {
  const PackageId id = manager_.LoadPackageAsync("a.rcb");
  // Must be armed before the first Update, which is where the queued request is started.
  Host::Thread::SimulateNextStartFailing();
  manager_.Update();
  manager_.Update();
  EXPECT_EQ(StateOf(id), Failed);
  EXPECT_NE(manager_.LoadPackageSync("a.rcb"), kNoPackage);
}

TEST_F(Manager, RefusesThe65thRequestAndKeepsTheOldest) {
  const PackageId oldest = manager_.LoadPackageAsync("a.rcb");
  // These 63 requests and the oldest make 64, so the next one is refused. One finished load makes
  // room for one more.
  for (int i = 1; i < 64; ++i) EXPECT_NE(manager_.LoadPackageAsync("b.rcb"), kNoPackage);
  EXPECT_EQ(manager_.LoadPackageAsync("c.rcb"), kNoPackage);
  EXPECT_EQ(NextState(oldest), Loading);
  EXPECT_EQ(NextState(oldest), Loaded);
  EXPECT_NE(manager_.LoadPackageAsync("c.rcb"), kNoPackage);
}

TEST_F(Manager, ForgetsAnIdWhoseSlotIsReusedAndNeverIssuesSerialZero) {
  const PackageId old = manager_.LoadPackageSync("a.rcb");
  manager_.UnloadPackage(old);
  const PackageId current = manager_.LoadPackageSync("b.rcb");
  // The low 16 bits of an id are its slot and the high 16 its serial. Equal slots prove the reuse,
  // so only the serial keeps the old id from reaching the new package.
  ASSERT_EQ(current & 0xFFFF, old & 0xFFFF);
  manager_.ReleasePackage(old);
  EXPECT_EQ(StateOf(old), None);
  EXPECT_EQ(manager_.FindResource(old, "clip"), nullptr);
  EXPECT_EQ(StateOf(current), Loaded);

  PackageId id = kNoPackage;
  // A 16-bit serial that skips zero has 65535 values, so this many requests bring it round to the
  // serial of current.
  for (int i = 0; i < 65535; ++i) {
    id = manager_.LoadPackageAsync("a.rcb");
    ASSERT_NE(id >> 16, 0u);
    manager_.ReleasePackage(id);
    // Lets the released request leave the queue. Without it the queue would reach its limit of 64
    // and the next id would be kNoPackage.
    manager_.Update();
  }
  EXPECT_EQ(id >> 16, current >> 16);
}

TEST_F(Manager, ShutsDownWithPackagesInEveryState) {
  const PackageId ids[] = {manager_.LoadPackageSync("a.rcb"), manager_.LoadPackageAsync("b.rcb"),
                           manager_.LoadPackageAsync("c.rcb")};
  // Starts b, so that shutdown meets a loaded, a loading and a queued package.
  manager_.Update();
  manager_.Shutdown();
  for (const PackageId id : ids) EXPECT_EQ(StateOf(id), None);
}

}  // namespace
}  // namespace Tresk
