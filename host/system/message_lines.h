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

/// The message broken as by BreakIntoLines, in no more than the room's lines. When it needs more, its quoted
/// names are shortened with "…", the longest first, until it fits. A path loses middle folders, its first
/// folders staying, as many as fit, with its last folder and its own name; then its last folder too; then a
/// name loses middle characters; its own name, after its last slash or backslash, stays whole while a line
/// can hold it. Each name takes the form, in that order, that bisection finds to let the message fit: the
/// form before it does not, though an earlier one may, since a shorter form can need more lines where a
/// name that went on from one line to the next now fits a line of its own. Where the last form of each of
/// those three runs leaves the message too long, the name takes its shortest form and the next name
/// is shortened. When the message does not fit even so, all is tried once more with such names in the last
/// form of their last run, which keeps the own name twice over and may break better. When that does not fit
/// either, its names stay as they are and it loses its last lines, the last one shown ending with "…".
///
/// Time: a pass over the message, then, for each name shortened in each of the two tries, about the logarithm
/// of its length in tries that each lay out its word and the words after it until their lines overrun the
/// room or one starts where it did before (from there on all is the same), and once more to that word for the
/// form taken; at worst, where no word after it starts as before, that is every word after it. A word is laid
/// out in a few steps, save a piece that no line holds whose characters differ in width, which takes a step a
/// character. Memory: a few times the message, and some tens of bytes for each folder of a name that no line
/// holds.
std::string FitIntoLines(const Message& message, const TextRoom& room);

}  // namespace Host
