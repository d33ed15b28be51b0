#pragma once

#include <atomic>
#include <memory>

#include "host/system/threads.h"

namespace Tresk {

using Host::ThreadPriority;

/// The work of a thread.
class ThreadEntry {
 public:
  virtual ~ThreadEntry() = default;
  /// Returns the thread's exit code.
  virtual int Run() = 0;
};

/// A worker thread. Destroying it waits for its end.
class Thread final : private Host::Thread::Body {
 public:
  /// Starts running `entry`, which must outlive the thread. Null when the system cannot make a thread.
  static std::unique_ptr<Thread> Create(ThreadEntry& entry, const char* name, ThreadPriority priority);

  explicit Thread(ThreadEntry& entry) : entry_(entry) {}
  ~Thread() override { Join(); }

  /// True once Join would not have to wait.
  bool HasEnded() const { return ended_; }
  /// Waits for the end and returns the exit code.
  int Join();

 private:
  void Run() override;

  ThreadEntry& entry_;
  int exitCode_ = 0;
  std::atomic<bool> ended_ = false;
  std::unique_ptr<Host::Thread> running_;
};

}  // namespace Tresk
