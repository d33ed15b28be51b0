/*
 * Runs a ThreadEntry on a host thread; Join lets go of that thread first, since exitCode_ is final
 * only once Run has returned.
 */
#include "engine/platform/thread.h"

namespace Tresk {

std::unique_ptr<Thread> Thread::Create(ThreadEntry& entry, const char* name, ThreadPriority priority) {
  auto thread = std::make_unique<Thread>(entry);
  thread->running_ = Host::Thread::Start(*thread, name, priority);
  if (thread->running_ == nullptr) return nullptr;
  return thread;
}

int Thread::Join() {
  running_.reset();
  return exitCode_;
}

void Thread::Run() {
  exitCode_ = entry_.Run();
  ended_ = true;
}

}  // namespace Tresk
