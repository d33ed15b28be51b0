#pragma once

#include "engine/core/engine_params.h"
#include "tests/support/temp_folder.h"

namespace Testing {

/// The engine's defaults, but headless and with a save folder.
Tresk::EngineParams HeadlessParams();

/// Runs the engine over empty data and documents folders of its own. Declare it before anything that lives in
/// the engine's pools: stopping fails the test when a pool is not empty.
class TestEngine {
 public:
  enum NotStarted { kNotStarted };

  explicit TestEngine(const Tresk::EngineParams& params = HeadlessParams());
  /// For tests that write files, such as the system package, before they call Start.
  explicit TestEngine(NotStarted);
  ~TestEngine();

  [[nodiscard]] bool Start(const Tresk::EngineParams& params = HeadlessParams());
  void Stop();

  /// Where the engine seeks relative file names.
  const TempFolder& Data() const { return data_; }
  const TempFolder& Documents() const { return documents_; }

  /// Advances the clocks by one frame of that length, which later frames keep.
  static void Tick(double seconds);

 private:
  TempFolder data_;
  TempFolder documents_;
  bool running_ = false;
};

}  // namespace Testing
