#include "host/system/quit_requests.h"

#include <SDL.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <mutex>

namespace Host {
namespace {

constexpr int kQuitSignals[] = {SIGTERM, SIGINT};

std::atomic<unsigned> requests = 0;
static_assert(std::atomic<unsigned>::is_always_lock_free, "counted in a signal handler");

void CountRequest(int) { requests.fetch_add(1, std::memory_order_relaxed); }

/// Who wants the signals, and which of them were free for us to take. Under the lock.
struct Hearing {
  int listeners = 0;
  int endings = 0;
  bool taken[std::size(kQuitSignals)] = {};
};
std::mutex hearingLock;
Hearing hearing;

bool Handles(int signal, void (*handler)(int)) {
  struct sigaction current = {};
  return sigaction(signal, nullptr, &current) == 0 && (current.sa_flags & SA_SIGINFO) == 0 &&
         current.sa_handler == handler;
}

void SetHandler(int signal, void (*handler)(int)) {
  struct sigaction action = {};
  action.sa_handler = handler;
  // A read or a wait that the request interrupts goes on; the request is seen where the window's events are.
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

/// Gives the signals that we took the handler that the listeners and the endings call for.
void SetHandlers() {
  const bool counting = hearing.listeners > 0 && hearing.endings == 0;
  for (size_t i = 0; i < std::size(kQuitSignals); ++i) {
    if (hearing.taken[i]) SetHandler(kQuitSignals[i], counting ? CountRequest : SIG_DFL);
  }
}

}  // namespace

void KeepQuitSignalsFromTheWindowSystem() {
  SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
}

QuitRequestsHeard::QuitRequestsHeard() {
  KeepQuitSignalsFromTheWindowSystem();
  const std::lock_guard lock(hearingLock);
  if (hearing.listeners++ == 0) {
    for (size_t i = 0; i < std::size(kQuitSignals); ++i) hearing.taken[i] = Handles(kQuitSignals[i], SIG_DFL);
  }
  SetHandlers();
}

QuitRequestsHeard::~QuitRequestsHeard() {
  const std::lock_guard lock(hearingLock);
  --hearing.listeners;
  SetHandlers();
  if (hearing.listeners == 0) std::fill(std::begin(hearing.taken), std::end(hearing.taken), false);
}

void CountQuitRequest() {
  const std::lock_guard lock(hearingLock);
  if (hearing.endings > 0) {
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
  }
  CountRequest(0);
}

unsigned QuitRequestCount() { return requests.load(std::memory_order_relaxed); }

QuitRequestsEndTheProgram::QuitRequestsEndTheProgram() {
  KeepQuitSignalsFromTheWindowSystem();
  const std::lock_guard lock(hearingLock);
  ++hearing.endings;
  SetHandlers();
}

QuitRequestsEndTheProgram::~QuitRequestsEndTheProgram() {
  const std::lock_guard lock(hearingLock);
  --hearing.endings;
  SetHandlers();
}

}  // namespace Host
