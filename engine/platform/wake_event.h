#pragma once

#include <atomic>

namespace Tresk {

/// Wakes one waiting thread. A signal that comes while it is not waiting is kept for its next wait.
class WakeEvent {
 public:
  void Signal() {
    if (!signalled_.exchange(true)) signalled_.notify_one();
  }
  void Wait() {
    while (!signalled_.exchange(false)) signalled_.wait(false);
  }

 private:
  std::atomic<int> signalled_ = false;
};

}  // namespace Tresk
