#pragma once

#include <string>
#include <string_view>

namespace Tresk {
struct TextString;
}

/// Puts no-break spaces for underscores before high punctuation, the fonts' pictures for button tokens such
/// as BUT_ACT, and ASCII for typographic quotes and dashes.
void PostProcessString(Tresk::TextString& text);

/// Replaces Arabic letters by the forms that join them to their neighbours, and keeps their order. The result
/// is one unit shorter for each lam-alef ligature.
std::u16string ShapeArabic(std::u16string_view text);
