#pragma once

#include <functional>

namespace Testing {

/// Runs the check in a process of its own, as a normal user would: without the capabilities that let root
/// read, write and search every file, and so with only the owner's rights over its own files. Tests may run
/// as root, which reads what no player could. Whether the process ended and the check passed, by what failed
/// inside this call alone; what it expects is reported as usual.
[[nodiscard]] bool PassesAsNormalUser(const std::function<void()>& check);

}  // namespace Testing
