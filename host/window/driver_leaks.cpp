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
#endif
