/*
 * Resolves names against two folders fixed at compile time, and mirrors the built data as real
 * folders full of symbolic links.
 */
#include "tests/support/paths.h"

#include <filesystem>

namespace Testing {

std::string SourcePath(std::string_view relative) { return ORVANE_SOURCE_FOLDER "/" + std::string(relative); }

std::string BuildPath(std::string_view relative) { return ORVANE_BUILD_FOLDER "/" + std::string(relative); }

void LinkBuiltData(const std::string& folder) {
  namespace fs = std::filesystem;
  const fs::path source = BuildPath("data");
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
    const fs::path copy = folder / entry.path().lexically_relative(source);
    if (entry.is_directory()) {
      // A folder is visited before its contents, so each link finds its parent made; `folder`
      // itself must exist.
      fs::create_directory(copy);
    } else {
      fs::create_symlink(entry, copy);
    }
  }
}

}  // namespace Testing
