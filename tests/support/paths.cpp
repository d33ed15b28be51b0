#include "tests/support/paths.h"

namespace Testing {

std::string SourcePath(std::string_view relative) { return ORVANE_SOURCE_FOLDER "/" + std::string(relative); }

std::string BuildPath(std::string_view relative) { return ORVANE_BUILD_FOLDER "/" + std::string(relative); }

}  // namespace Testing
