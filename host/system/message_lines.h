#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "host/system/message.h"

namespace Host {

/// The width, in characters, that a message's lines keep to, so that its box fits a small screen.
inline constexpr size_t kMessageLineWidth = 80;

/// Where a message's lines are shown. A line holds at most `columns` characters, and at most `lineWidth` once
/// each ASCII character counts `narrow` and any other `wide`: a box's font may draw the others wider. There
/// is room for `lines` lines.
struct TextRoom {
  size_t columns = kMessageLineWidth;
  size_t lineWidth = kMessageLineWidth;
  size_t narrow = 1;
  size_t wide = 1;
  size_t lines = SIZE_MAX;
};

/// The message broken into lines, joined by line ends, that keep to the room's width; its number of lines
/// is not limited. Lines break at spaces. A quoted name is kept whole, spaces and all, where a line can hold
/// it; one that no line can hold goes on over lines after its slashes or backslashes, so that a folder's or a
/// file's own name stays whole where a line can hold it. Whatever no line can hold is cut where its line is
/// full, between two characters. The text's own line ends stay.
std::string BreakIntoLines(const Message& message, const TextRoom& room = {});

/// The message broken as by BreakIntoLines, in no more than the room's lines. When it needs more, and
/// shorter names would let it fit, its quoted names are shortened with "…", the longest first, each as little
/// as lets the message fit or else as far as it goes: a path loses middle folders, its first folders staying,
/// as many as fit, with its last folder and its own name; then its last folder too; then a name loses middle
/// characters. A name's own name, after its last slash or backslash, stays whole while a line can hold it.
/// When no shortening makes the message fit, its names stay as they are and it loses its last lines, the
/// last one shown ending with "…". Takes time about linear in the message's length times the logarithm of its
/// longest name, and memory a few times the message.
std::string FitIntoLines(const Message& message, const TextRoom& room);

}  // namespace Host
