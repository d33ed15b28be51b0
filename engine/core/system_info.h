#pragma once

#include <cstdint>
#include <string_view>

namespace Tresk {

enum class Language : uint32_t {
  English,
  French,
  Spanish,
  German,
  Italian,
  Dutch,
  Norwegian,
  Danish,
  Swedish,
  Finnish,
  Portuguese,
  Russian,
  Arabic,
  Polish,
};

/// The language of a locale such as "fr" or "fr_CA"; English for any that is not listed.
Language LanguageOfLocale(std::string_view locale);

/// What the engine learns about the user's machine when it starts.
struct SystemInfo {
  static void Probe();

  static inline Language language = Language::English;
};

}  // namespace Tresk
