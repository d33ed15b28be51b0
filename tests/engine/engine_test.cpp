/*
 * Starts and stops whole engines to check what they keep, undo and report. Destroying an engine is
 * part of what is tested, so engines sit in inner scopes: globals must be gone afterwards, leaks
 * must be reported and a new start must work in the same process. Failed starts have to leave the
 * same clean state. A separate test maps locale names to language indices.
 */
#include "engine/engine.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/core/common_globals.h"
#include "engine/core/memory/module_pools.h"
#include "engine/core/system_info.h"
#include "engine/core/time/time_globals.h"
#include "host/window/window.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"

namespace Tresk {
namespace {

using Testing::TestEngine;

TEST(Engine, KeepsItsOwnParametersAndStartsAgainAfterStopping) {
  for (const char* title : {"First", "Second"}) {
    EngineParams params = Testing::HeadlessParams();
    params.windowTitle = title;
    params.applyDisplaySettings = false;
    const TestEngine engine(params);
    // The engine must hold its own copy of the title, since the caller's string is emptied while
    // it runs.
    params.windowTitle.clear();
    EXPECT_EQ(EngineParams::Instance->windowTitle, title);
    EXPECT_TRUE(EngineParams::Instance->applyDisplaySettings);
  }
  EXPECT_EQ(EngineParams::Instance, nullptr);
}

TEST(Engine, AFailedStartLeavesNothingRunning) {
  EngineParams noArchive = Testing::HeadlessParams();
  noArchive.archiveNames = {"missing.arc"};
  EngineParams noAudioMemory = Testing::HeadlessParams();
  noAudioMemory.audioPool = {};
  EngineParams noSystemPackage = Testing::HeadlessParams();
  noSystemPackage.systemPackage = "missing.rcb";

  const Testing::LogCapture log;
  TestEngine engine(TestEngine::kNotStarted);
  // One engine object takes all three failures in a row and then a good start, so anything a
  // failed start left behind could disturb the next.
  for (const EngineParams& params : {noArchive, noAudioMemory, noSystemPackage}) {
    ASSERT_FALSE(engine.Start(params));
    EXPECT_EQ(CommonGlobals::Names(), nullptr);
    for (const ModulePool* pool : Pools::kAll)
      EXPECT_FALSE(pool->Exists() || pool->LeakedBytes()) << pool->Name();
  }
  // Each failure is shown once, with what is wrong: by the module where it knows, and otherwise by the
  // engine.
  for (const char* shown : {"Fatal Error: The engine could not start: its files module failed.\n",
                            "Fatal Error: The engine could not start: its audio module failed.\n",
                            "Fatal Error: \"missing.rcb\" was not found.\n"}) {
    EXPECT_TRUE(log.Contains(shown)) << shown;
  }
  EXPECT_FALSE(log.Contains("Fatal Error: The engine could not start: its system resources")) << log.Text();
  EXPECT_TRUE(engine.Start());
}

TEST(Engine, ReportsWhatIsLeftInAPool) {
  // The engine is destroyed inside the caught statement, because the byte left in Pools::scene is
  // reported as it goes. The failure text must contain SceneGlobals.
  EXPECT_NONFATAL_FAILURE(
      {
        const TestEngine engine;
        Pools::scene.Allocate(1);
      },
      "SceneGlobals");
  // A pool remembers what it held until it is made again, and later tests in this process look.
  const TestEngine clean;
}

TEST(Engine, KeepsAGivenStepFromItsStartOnEitherBackend) {
  // Starting the real device takes real time, which a run that is to repeat must not see.
  constexpr double kStep = 0.125;
  for (const Host::Backend backend : {Host::Backend::Real, Host::Backend::Headless}) {
    EngineParams params = Testing::HeadlessParams();
    params.backend = backend;
    params.fixedStep = kStep;
    // Set before the engine starts, and put back only after the inner block has destroyed it.
    Host::UseOffscreenDisplay(true);
    {
      const TestEngine engine(params);
      EXPECT_EQ(TimeGlobals::Elapsed(), 0) << static_cast<int>(backend);
      TimeGlobals::Tick();
      TimeGlobals::Tick();
      // 0.125 has an exact binary form, so 2 * kStep can be compared without a tolerance.
      EXPECT_EQ(TimeGlobals::Root().time, 2 * kStep) << static_cast<int>(backend);
      EXPECT_EQ(TimeGlobals::Elapsed(), 2 * kStep) << static_cast<int>(backend);
    }
    Host::UseOffscreenDisplay(false);
  }
}

TEST(SystemInfo, GoesByThePrimaryLanguage) {
  // Region and encoding do not count: fr_CA gives 1 just as fr does. zh, fil and an empty locale
  // give 0.
  const std::pair<const char*, uint32_t> cases[] = {{"fr", 1}, {"fr_CA", 1}, {"nb", 6}, {"pl_PL.UTF-8", 13},
                                                    {"zh", 0}, {"fil", 0},   {"", 0}};
  for (const auto& [locale, index] : cases) EXPECT_EQ(LanguageOfLocale(locale), Language{index}) << locale;
}

}  // namespace
}  // namespace Tresk
