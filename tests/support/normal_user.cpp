#include "tests/support/normal_user.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace Testing {
namespace {

/// For this thread and those that it starts.
bool DropTheRightsOverEveryFile() {
  __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
  __user_cap_data_struct words[_LINUX_CAPABILITY_U32S_3] = {};
  if (syscall(SYS_capget, &header, words) != 0) return false;
  for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
    const std::uint32_t kept = ~(1u << (capability % 32));
    __user_cap_data_struct& word = words[capability / 32];
    word.effective &= kept;
    word.permitted &= kept;
    word.inheritable &= kept;
  }
  return syscall(SYS_capset, &header, words) == 0;
}

/// Of the running test, or of the program when no test runs.
int FailuresSoFar() {
  const testing::UnitTest& program = *testing::UnitTest::GetInstance();
  const testing::TestInfo* test = program.current_test_info();
  const testing::TestResult& result = test != nullptr ? *test->result() : program.ad_hoc_test_result();
  int failures = 0;
  for (int part = 0; part < result.total_part_count(); ++part)
    failures += result.GetTestPartResult(part).failed();
  return failures;
}

}  // namespace

bool PassesAsNormalUser(const std::function<void()>& check) {
  // Whatever waits in the buffers would otherwise be printed twice.
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    // Failures of the test before this call are not the check's.
    const int earlier = FailuresSoFar();
    if (DropTheRightsOverEveryFile()) {
      check();
    } else {
      ADD_FAILURE() << "The rights over every file could not be given up.";
    }
    std::fflush(stdout);
    _exit(FailuresSoFar() > earlier ? EXIT_FAILURE : EXIT_SUCCESS);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace Testing
