/*
 * Turns Arabic letters into their presentation forms, one pass over the text in its stored order.
 * For each letter it asks whether the nearest unmarked neighbour on either side joins to it, and
 * adds an offset to the letter's isolated form accordingly. The neighbours are looked up in the
 * source text and not in the result, because the tables know only the plain letters.
 */
#include <span>

#include "game/interface/text/text_rewriting.h"

namespace {

constexpr char16_t kLam = 0x0644;
constexpr char16_t kTatweel = 0x0640;

struct Substitute {
  char16_t letter = 0;
  char16_t form = 0;
};

// Each letter's isolated form. Unicode puts the others right after it: final, then initial and medial.
constexpr Substitute kDualJoining[] = {
    {0x0626, 0xFE89}, {0x0628, 0xFE8F}, {0x062A, 0xFE95}, {0x062B, 0xFE99}, {0x062C, 0xFE9D},
    {0x062D, 0xFEA1}, {0x062E, 0xFEA5}, {0x0633, 0xFEB1}, {0x0634, 0xFEB5}, {0x0635, 0xFEB9},
    {0x0636, 0xFEBD}, {0x0637, 0xFEC1}, {0x0638, 0xFEC5}, {0x0639, 0xFEC9}, {0x063A, 0xFECD},
    {0x0641, 0xFED1}, {0x0642, 0xFED5}, {0x0643, 0xFED9}, {0x0644, 0xFEDD}, {0x0645, 0xFEE1},
    {0x0646, 0xFEE5}, {0x0647, 0xFEE9}, {0x064A, 0xFEF1}, {0x0679, 0xFB66}, {0x067A, 0xFB5E},
    {0x067B, 0xFB52}, {0x067E, 0xFB56}, {0x067F, 0xFB62}, {0x0680, 0xFB5A}, {0x0683, 0xFB76},
    {0x0684, 0xFB72}, {0x0686, 0xFB7A}, {0x0687, 0xFB7E}, {0x06A4, 0xFB6A}, {0x06A6, 0xFB6E},
    {0x06A9, 0xFB8E}, {0x06AD, 0xFBD3}, {0x06AF, 0xFB92}, {0x06B1, 0xFB9A}, {0x06B3, 0xFB96},
    {0x06BB, 0xFBA0}, {0x06BE, 0xFBAA}, {0x06C1, 0xFBA6}, {0x06CC, 0xFBFC}, {0x06D0, 0xFBE4},
};
// These join to the letter before them but not to the one after, so they have just an isolated and
// a final form, and the next letter starts afresh.
constexpr Substitute kRightJoining[] = {
    {0x0622, 0xFE81}, {0x0623, 0xFE83}, {0x0624, 0xFE85}, {0x0625, 0xFE87}, {0x0627, 0xFE8D},
    {0x0629, 0xFE93}, {0x062F, 0xFEA9}, {0x0630, 0xFEAB}, {0x0631, 0xFEAD}, {0x0632, 0xFEAF},
    {0x0648, 0xFEED}, {0x0649, 0xFEEF}, {0x0671, 0xFB50}, {0x0688, 0xFB88}, {0x068C, 0xFB84},
    {0x068D, 0xFB82}, {0x068E, 0xFB86}, {0x0691, 0xFB8C}, {0x0698, 0xFB8A}, {0x06BA, 0xFB9E},
    {0x06C0, 0xFBA4}, {0x06C5, 0xFBE0}, {0x06C6, 0xFBD9}, {0x06C7, 0xFBD7}, {0x06C8, 0xFBDB},
    {0x06C9, 0xFBE2}, {0x06CB, 0xFBDE}, {0x06D2, 0xFBAE},
};
/// The same for the ligature of a lam with each alef.
constexpr Substitute kLamAlef[] = {{0x0622, 0xFEF5}, {0x0623, 0xFEF7}, {0x0625, 0xFEF9}, {0x0627, 0xFEFB}};
// These take no offset and break the join on both sides.
constexpr Substitute kNonJoining[] = {{0x0621, 0xFE80}, {0x066E, 0x065E}, {0x066F, 0x065F}};

constexpr int kFinalOffset = 1;
// The offsets add up: 0 is isolated, 1 final, 2 initial and 1 + 2 = 3 medial. For beh, 0xFE8F,
// these give 0xFE8F, 0xFE90, 0xFE91 and 0xFE92.
constexpr int kInitialOffset = 2;

/// 0 for a unit that the table lacks.
char16_t FormIn(std::span<const Substitute> table, char16_t unit) {
  for (const Substitute& row : table) {
    if (row.letter == unit) return row.form;
  }
  // No row has the form 0, so callers can use the result as a condition.
  return 0;
}

/// The harakat, tanween and shadda among them, and the dagger alef: drawn over or under a letter, they take
/// no part in its joining.
bool IsMark(char16_t unit) { return (unit >= 0x064B && unit <= 0x0652) || unit == 0x0670; }
// A tatweel joins on both sides but has no row of its own, so ShapeArabic copies it unchanged.
bool JoinsFollowing(char16_t unit) { return unit == kTatweel || FormIn(kDualJoining, unit) != 0; }
bool JoinsPreceding(char16_t unit) { return JoinsFollowing(unit) || FormIn(kRightJoining, unit) != 0; }

// The space stands in for what lies past the end and joins nothing, so the last letter needs no
// case of its own.
char16_t UnitAt(std::u16string_view text, size_t index) { return index < text.size() ? text[index] : u' '; }

/// Letters join across any number of marks between them.
bool IsJoinedFromBefore(std::u16string_view text, size_t index) {
  while (index > 0 && IsMark(text[index - 1])) --index;
  // The index is 0 if only marks, or nothing, stand before the letter.
  return index > 0 && JoinsFollowing(text[index - 1]);
}

bool IsJoinedFromAfter(std::u16string_view text, size_t index) {
  ++index;
  while (index < text.size() && IsMark(text[index])) ++index;
  return JoinsPreceding(UnitAt(text, index));
}

}  // namespace

std::u16string ShapeArabic(std::u16string_view text) {
  std::u16string shaped;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    const int ending = IsJoinedFromBefore(text, i) ? kFinalOffset : 0;
    int form = unit;
    // The alef must follow the lam directly: with a mark between them, both are shaped as separate
    // letters. The ligature ends in an alef, which does not join onwards, so only the final offset
    // applies. After a beh, lam and 0x0627 give 0xFEFB + 1 = 0xFEFC.
    if (const char16_t ligature = unit == kLam ? FormIn(kLamAlef, UnitAt(text, i + 1)) : 0) {
      form = ligature + ending;
      // The alef is already part of the ligature and must not be written again.
      ++i;
    } else if (const char16_t dual = FormIn(kDualJoining, unit)) {
      // Three behs in a row become 0xFE91, 0xFE92 and 0xFE90: joined after, on both sides, and
      // before.
      form = dual + ending + (IsJoinedFromAfter(text, i) ? kInitialOffset : 0);
    } else if (const char16_t right = FormIn(kRightJoining, unit)) {
      form = right + ending;
    } else if (const char16_t fixed = FormIn(kNonJoining, unit)) {
      form = fixed;
    }
    // Marks, spaces and other units without a row arrive here unchanged.
    shaped += static_cast<char16_t>(form);
  }
  return shaped;
}
