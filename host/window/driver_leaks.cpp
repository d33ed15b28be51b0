#include "host/window/driver_leaks.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace Host {

void KeepDriversLoadedForLeakCheck() {
#ifdef __SANITIZE_ADDRESS__
  std::vector<std::string> libraries;
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
      },
      &libraries);
  for (const std::string& library : libraries)
    dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

}  // namespace Host

#ifdef __SANITIZE_ADDRESS__
/// The message-bus library, which SDL loads and we never call, loses a block at start-up.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
/// The sanitizer runtime of GCC up to 13 intercepts __tls_get_addr, and takes a dynamic thread-local block
/// that starts 16 bytes into a page for one with the header of a glibc older than 2.25: it reads garbage as
/// the block's bounds. Whether a block lands there depends on the memory layout, so a test that has passed
/// could die at exit in the leak check on one machine and not on another.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
