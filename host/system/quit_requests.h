#pragma once

namespace Host {

/// Keeps the window system from taking a termination request (SIGTERM) or an interrupt (SIGINT, Ctrl+C) for
/// its own event queue, where a request would wait unseen until events are next read: they are ours to
/// hear. Call it before any part of the window system starts. Any thread.
void KeepQuitSignalsFromTheWindowSystem();

/// While one lives, a termination request or an interrupt is counted in place of ending the program, for a
/// window to report as a close and for a fatal error to see. A real window holds one while it is open;
/// without one, the two signals do what they did when the program started. One that the program was started
/// ignoring, or that someone else handles, is left so. Any thread.
class QuitRequestsHeard {
 public:
  QuitRequestsHeard();
  ~QuitRequestsHeard();
  QuitRequestsHeard(const QuitRequestsHeard&) = delete;
  QuitRequestsHeard& operator=(const QuitRequestsHeard&) = delete;
};

/// Counts a request that the user made otherwise than by a signal, such as by closing a window: one call for
/// each. While a `QuitRequestsEndTheProgram` lives, it ends the program at once instead, with a failure
/// status. Any thread.
void CountQuitRequest();

/// How many requests have been counted since the program started: the signals heard and the requests
/// passed to `CountQuitRequest`.
unsigned QuitRequestCount();
inline bool QuitRequested() { return QuitRequestCount() > 0; }

/// While it lives, a request that would be counted ends the program at once instead: a signal as it does by
/// default, `CountQuitRequest` with a failure status. For as long as the program would not act on a request,
/// such as while a message box waits. Requests counted before it stay counted.
class QuitRequestsEndTheProgram {
 public:
  QuitRequestsEndTheProgram();
  ~QuitRequestsEndTheProgram();
  QuitRequestsEndTheProgram(const QuitRequestsEndTheProgram&) = delete;
  QuitRequestsEndTheProgram& operator=(const QuitRequestsEndTheProgram&) = delete;
};

}  // namespace Host
