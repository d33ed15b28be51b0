#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Host {

/// The width, in characters, that a message's lines keep to, so that its box fits a small screen.
inline constexpr size_t kMessageLineWidth = 80;

/// The text broken into lines of at most `width` characters (UTF-8 sequences count as one) at its spaces.
/// A word wider than that stands alone on its line, and so does a text in double quotes, spaces and all,
/// since it is a name or a path that the reader must be able to copy whole. The text's own line ends stay.
std::string BreakIntoLines(std::string_view text, size_t width = kMessageLineWidth);

}  // namespace Host
