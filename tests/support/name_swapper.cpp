#include "tests/support/name_swapper.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

namespace Testing {
namespace {

/// Swaps the two names in one step, so that the name is never missing.
bool Exchange(const std::string& first, const std::string& second) {
  return renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE) == 0;
}

bool IsPipe(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 && S_ISFIFO(status.st_mode);
}

}  // namespace

NameSwapper::NameSwapper(std::string path) : path_(std::move(path)), pipe_(path_ + ".pipe") {
  unlink(pipe_.c_str());
  if (mkfifo(pipe_.c_str(), 0666) != 0) return;
  swapper_ = fork();
  if (swapper_ != 0) return;
  // Only system calls here: the child of a process with threads may not allocate.
  while (Exchange(path_, pipe_)) {
  }
  _exit(EXIT_FAILURE);
}

NameSwapper::~NameSwapper() {
  Stop();
  unlink(pipe_.c_str());
}

bool NameSwapper::Stop() {
  if (swapper_ <= 0) return false;
  kill(swapper_, SIGKILL);
  int status = 0;
  waitpid(std::exchange(swapper_, -1), &status, 0);
  if (IsPipe(path_)) Exchange(path_, pipe_);
  // It ends only when it is killed, unless an exchange failed.
  return WIFSIGNALED(status) && !IsPipe(path_);
}

bool NameSwapper::SomeoneWaitsOnThePipe() const {
  const std::string& pipe = IsPipe(path_) ? path_ : pipe_;
  const int descriptor = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return false;
  close(descriptor);
  return true;
}

}  // namespace Testing
