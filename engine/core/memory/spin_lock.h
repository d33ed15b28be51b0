#pragma once

#include <atomic>
#include <thread>

namespace Tresk {

/// A lock for short sections that seldom meet another thread: taking it free is one atomic exchange and
/// giving it back a plain store. A thread that finds it held spins a while, then yields until it is free.
class SpinLock {
 public:
  void lock() {
    while (held_.exchange(true, std::memory_order_acquire)) WaitUntilFree();
  }
  void unlock() { held_.store(false, std::memory_order_release); }

 private:
  static constexpr int kSpinsBeforeYield = 64;

  void WaitUntilFree() const {
    for (int spin = 0; held_.load(std::memory_order_relaxed); ++spin) {
      if (spin < kSpinsBeforeYield) {
        Pause();
      } else {
        std::this_thread::yield();
      }
    }
  }
  static void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
  }

  std::atomic<bool> held_ = false;
};

}  // namespace Tresk
