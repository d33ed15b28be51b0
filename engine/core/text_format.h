#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace Tresk {

/// Formats as printf does, cutting the text to fit; always terminates it. Returns the characters written.
[[gnu::format(printf, 2, 3)]] int FormatString(std::span<char> buffer, const char* format, ...);
[[gnu::format(printf, 3, 4)]] int FormatStringN(char* buffer, std::size_t size, const char* format, ...);

/// A null text equals only a null text.
bool StringEquals(const char* a, const char* b);

/// Folds A to Z only, whatever the locale.
constexpr char ToLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool ContainsIgnoringCase(std::string_view text, std::string_view part);

}  // namespace Tresk
