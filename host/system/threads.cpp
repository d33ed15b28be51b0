/*
 * Runs a Body on a POSIX thread that is joined when its Thread object is destroyed. The new thread
 * names itself and sets its own niceness before it calls Run, so both are tried before the body's
 * first step. Start turns a failed creation into null.
 */
#include "host/system/threads.h"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>

namespace Host {
namespace {

// Indexed by ThreadPriority, so Normal, the fourth, gives 0; a lower niceness gets a larger share
// of the processor.
constexpr std::array kNicenessByPriority = {19, 4, 2, 0, -1, -2, -10};

std::atomic<bool> failNextStart = false;

class PosixThread final : public Thread {
 public:
  PosixThread(Body& body, const char* name, ThreadPriority priority) : body_(body), priority_(priority) {
    std::snprintf(name_.data(), name_.size(), "%s", name);
    // Comes last, because Main may read the other members at once.
    started_ = pthread_create(&handle_, nullptr, &Main, this) == 0;
  }
  ~PosixThread() override {
    if (started_) pthread_join(handle_, nullptr);
  }

  bool HasStarted() const { return started_; }

 private:
  static void* Main(void* argument) {
    auto& self = *static_cast<PosixThread*>(argument);
    pthread_setname_np(pthread_self(), self.name_.data());
    SetCurrentThreadPriority(self.priority_);
    self.body_.Run();
    return nullptr;
  }

  Body& body_;
  ThreadPriority priority_;
  std::array<char, 16> name_{};  // All that Linux keeps.
  pthread_t handle_{};
  bool started_ = false;
};

}  // namespace

void SetCurrentThreadPriority(ThreadPriority priority) {
  // On Linux a thread id here changes that one thread and not the whole process.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()),
              kNicenessByPriority[static_cast<std::size_t>(priority)]);
}

void SleepMilliseconds(unsigned milliseconds) { usleep(milliseconds * 1000); }

std::unique_ptr<Thread> Thread::Start(Body& body, const char* name, ThreadPriority priority) {
  // The exchange also clears the request, so it fails one Start only.
  if (failNextStart.exchange(false)) return nullptr;
  auto thread = std::make_unique<PosixThread>(body, name, priority);
  if (!thread->HasStarted()) return nullptr;
  return thread;
}

void Thread::SimulateNextStartFailing() { failNextStart = true; }

}  // namespace Host
