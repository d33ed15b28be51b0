/*
 * Rewrites a text in place from left to right. Each step takes one token or unit from the front
 * and writes one unit back, so the write position never overtakes the part still to be read, and
 * the text can only keep its length or shrink.
 */
#include "game/interface/text/text_rewriting.h"

#include <algorithm>

#include "engine/ui/text_entry.h"

namespace {

constexpr char16_t kNoBreakSpace = 0x00A0;
constexpr std::u16string_view kHighPunctuation = u"!\":;?";

struct ButtonToken {
  std::u16string_view name;
  char16_t glyph = 0;
};

constexpr ButtonToken kButtonTokenTable[] = {
    {u"STICK_L", 0x02A2}, {u"STICK_R", 0x02A1}, {u"BUT_ACT", 0x029A},  {u"TRI_LEFT", 0x02A4},
    {u"BUT_POW", 0x029C}, {u"BUT_OBJ", 0x029D}, {u"BUT_BACK", 0x029B}, {u"CROSS", 0x02A3},
};

char16_t ToPlainPunctuation(char16_t unit) {
  if (std::u16string_view(u"«»“”„‟").find(unit) != std::u16string_view::npos) return u'"';
  if (unit == u'‘' || unit == u'’') return u'\'';
  return unit == u'–' ? u'-' : unit;
}

/// Consumes what stands at the start of `rest`, and returns the one unit that replaces it.
char16_t TakeUnit(std::u16string_view& rest) {
  // Tokens are tried first, since their letters would otherwise be copied singly. No name is the
  // start of another, so the order of the rows does not matter.
  for (const ButtonToken& token : kButtonTokenTable) {
    if (!rest.starts_with(token.name)) continue;
    rest.remove_prefix(token.name.size());
    return token.glyph;
  }
  const char16_t unit = rest.front();
  rest.remove_prefix(1);
  // Only the underscore has been consumed; the punctuation stays for the next call. An underscore
  // before anything else, or at the end, is kept.
  if (unit == u'_' && rest.find_first_of(kHighPunctuation) == 0) return kNoBreakSpace;
  return ToPlainPunctuation(unit);
}

}  // namespace

void PostProcessString(Tresk::TextString& text) {
  size_t length = 0;
  // "BUT_ACT_!" becomes three units: the glyph, a no-break space and the exclamation mark.
  for (std::u16string_view rest = text.View(); !rest.empty();) text.units[length++] = TakeUnit(rest);
  text.Truncate(length);
}
