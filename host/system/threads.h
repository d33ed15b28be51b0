#pragma once

#include <memory>

namespace Host {

enum class ThreadPriority { Idle, Lowest, BelowNormal, Normal, AboveNormal, Highest, TimeCritical };

/// Best effort: the system may refuse, and then nothing changes.
void SetCurrentThreadPriority(ThreadPriority priority);
void SleepMilliseconds(unsigned milliseconds);

/// A running thread. Destroying it waits for its end.
class Thread {
 public:
  class Body {
   public:
    virtual ~Body() = default;
    virtual void Run() = 0;
  };

  /// Null when the system cannot make a thread. `body` must outlive it; the system may shorten `name`.
  static std::unique_ptr<Thread> Start(Body& body, const char* name, ThreadPriority priority);
  /// Makes the next Start fail, so that its callers' recovery can be tested.
  static void SimulateNextStartFailing();

  virtual ~Thread() = default;
};

}  // namespace Host
