#pragma once

#include <string>

#include "tests/support/temp_folder.h"

namespace Testing {

/// The shipped program in a process of its own. It opens its window on the VirtualDisplay if one is running,
/// and otherwise off screen. A test that uses it must depend on the target `orvane`.
class GameProcess {
 public:
  /// What it may do beyond what the files' modes allow it.
  enum class Rights {
    AsTheTest,
    /// Those of a normal user: root keeps its user id but may no longer read or write whatever it likes.
    OfANormalUser,
  };

  /// Starts it in `workingFolder`, with `home` as the user's folder.
  GameProcess(const std::string& workingFolder, const TempFolder& home, Rights rights = Rights::AsTheTest);
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;
  /// Kills it, and whatever it started, if they still run.
  ~GameProcess();

  /// Sends it SIGTERM.
  void AskToQuit() const;
  /// As Ctrl+C in its terminal does: SIGINT to it and to every process that it started.
  void Interrupt() const;
  /// Its exit status; -1 when it crashed or is still running after that long.
  int Wait(int limitSeconds = 120);
  /// Whether Wait() has seen it end, by itself or by a signal.
  bool HasEnded() const { return process_ <= 0; }
  /// How many of the processes that it started, itself included, still run: they share its process group.
  int CountRunning() const;
  /// What it has written to stderr so far.
  std::string Log() const;
  /// Whether it holds the file open now; links are followed.
  bool HasOpen(const std::string& path) const;

 private:
  std::string logPath_;
  int process_ = -1;
  int group_ = -1;
};

}  // namespace Testing
