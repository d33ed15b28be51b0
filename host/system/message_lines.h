#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Host {

/// The width, in characters, that a message's lines keep to, so that its box fits a small screen.
inline constexpr size_t kMessageLineWidth = 80;

/// The text broken into lines of at most `width` characters (UTF-8 sequences count as one) at its spaces.
/// A text in double quotes, a name or a path, is kept whole, spaces and all, where a line can hold it; one
/// that no line can hold goes on over lines after its slashes, so that only a folder's or a file's own name
/// wider than a line makes its line wider. Any other word wider than a line stands alone on its line. The
/// text's own line ends stay.
std::string BreakIntoLines(std::string_view text, size_t width = kMessageLineWidth);

}  // namespace Host
