#pragma once

#include <atomic>
#include <memory>

#include "engine/platform/thread.h"

namespace Tresk {

class ResourcePackage;

/// Loads one package on a thread of its own. Destroying the loader waits for that thread.
class PackageLoader final : private ThreadEntry {
 public:
  enum class Outcome { Loaded, Cancelled, Failed };

  /// Starts at once. The package must outlive the loader, and belongs to its thread until that has ended.
  explicit PackageLoader(ResourcePackage& package);

  /// Does not stop the load: the thread undoes it once it is complete, if it has not ended by then.
  void Cancel() { cancelled_ = true; }

  bool HasEnded() const { return !thread_ || thread_->HasEnded(); }
  /// Waits for the end.
  Outcome Join();

 private:
  int Run() override { return static_cast<int>(Load()); }
  Outcome Load();
  bool ReadFile();

  ResourcePackage& package_;
  std::atomic<bool> cancelled_ = false;
  std::unique_ptr<Thread> thread_;
};

}  // namespace Tresk
