/*
 * Runs the engine on temporary data and documents folders, and checks its memory pools for leaks
 * once it has shut down.
 */
#include "tests/support/test_engine.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/core/memory/module_pools.h"
#include "engine/core/time/time_globals.h"
#include "engine/engine.h"
#include "host/system/counter.h"
#include "host/system/fatal_error.h"
#include "host/system/files.h"

namespace Testing {

Tresk::EngineParams HeadlessParams() {
  Tresk::EngineParams params;
  params.backend = Host::Backend::Headless;
  params.saveFolder = "Saves";
  return params;
}

// Delegating first puts the folders in place before the engine starts.
TestEngine::TestEngine(const Tresk::EngineParams& params) : TestEngine(kNotStarted) {
  if (!Start(params)) Host::FatalError("The test's engine did not start.");
}

TestEngine::TestEngine(NotStarted) {
  Host::SetDataFolders({data_.Path()});
  Host::SetDocumentsFolder(documents_.Path());
}

TestEngine::~TestEngine() {
  Stop();
  Host::SetDataFolders({});
  Host::SetDocumentsFolder({});
}

bool TestEngine::Start(const Tresk::EngineParams& params) { return running_ = Tresk::EngineInit(params); }

void TestEngine::Stop() {
  // Makes a second Stop harmless, such as the destructor's after an explicit one, and skips
  // shutdown if Start failed.
  if (!std::exchange(running_, false)) return;
  Tresk::EngineShutdown();
  for (const Tresk::ModulePool* pool : Tresk::Pools::kAll) {
    EXPECT_EQ(pool->LeakedBytes(), 0u) << "bytes are still allocated in the pool " << pool->Name();
  }
}

void TestEngine::Tick(double seconds) {
  // The step stays fixed after this call, and must be set before the clocks tick.
  Host::UseFixedStep(seconds);
  Tresk::TimeGlobals::Tick();
}

}  // namespace Testing
