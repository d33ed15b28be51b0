#pragma once

#include <span>

namespace Tresk {

/// Whether any of its characters is written from right to left.
bool HasRightToLeftUnits(std::span<const char16_t> text);

/// Prepares a text for being drawn leftwards: left-to-right runs are reversed, so that they still read from
/// left to right, and brackets are mirrored. The text holds no empty slots.
void ReorderRightToLeft(std::span<char16_t> text);

/// Arabic letters join their neighbours, so letter spacing must not part them.
bool IsArabic(char16_t unit);

}  // namespace Tresk
