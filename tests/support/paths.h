#pragma once

#include <string>
#include <string_view>

namespace Testing {

/// The absolute path of a file of the repository, e.g. "sample/shaders/model.glsl".
std::string SourcePath(std::string_view relative);
/// The absolute path of a file of this build, e.g. "orvane" or "data".
std::string BuildPath(std::string_view relative);
/// Fills the folder with a copy of this build's data folder whose files are links, so that a test may put
/// another file in the place of one of them.
void LinkBuiltData(const std::string& folder);

}  // namespace Testing
