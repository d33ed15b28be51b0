#pragma once

#include <string>
#include <string_view>

namespace Testing {

/// The absolute path of a file of the repository, e.g. "sample/shaders/model.glsl".
std::string SourcePath(std::string_view relative);
/// The absolute path of a file of this build, e.g. "orvane" or "data".
std::string BuildPath(std::string_view relative);

}  // namespace Testing
