#pragma once

#include <string>

namespace Testing {

/// Gives a file's name to a named pipe and back, as fast as it can, from a process of its own: a program that
/// checks the name and then opens it again may meet the pipe, and opening a pipe waits until its other end is
/// opened.
class NameSwapper {
 public:
  /// `path` names a file, or a link to one. The pipe lies beside it until the swapper is destroyed.
  explicit NameSwapper(std::string path);
  NameSwapper(const NameSwapper&) = delete;
  NameSwapper& operator=(const NameSwapper&) = delete;
  /// Stops, and leaves the file under its name.
  ~NameSwapper();

  /// Ends the swapping, with the file under its name. False when the swapping had failed.
  bool Stop();
  /// Whether someone holds the pipe for reading or waits in opening it; only then does it open for writing
  /// without waiting. Opening it so lets a waiting reader go on.
  bool SomeoneWaitsOnThePipe() const;

 private:
  std::string path_;
  std::string pipe_;
  int swapper_ = -1;
};

}  // namespace Testing
