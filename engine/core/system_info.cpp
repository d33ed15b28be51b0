/*
 * Maps the host's preferred locale to one of the engine's languages by its primary language code.
 */
#include "engine/core/system_info.h"

#include <utility>

#include "host/system/locale.h"

namespace Tresk {

Language LanguageOfLocale(std::string_view locale) {
  using enum Language;
  static constexpr std::pair<std::string_view, Language> kCodes[] = {
      {"fr", French},    {"es", Spanish},    {"de", German},    {"it", Italian}, {"nl", Dutch},
      {"no", Norwegian}, {"nb", Norwegian},  {"nn", Norwegian}, {"da", Danish},  {"sv", Swedish},
      {"fi", Finnish},   {"pt", Portuguese}, {"ru", Russian},   {"ar", Arabic},  {"pl", Polish},
  };
  // "fr_CA.UTF-8" gives "fr", and without a separator the whole text is kept. The match is
  // case-sensitive, so "FR" falls through to English.
  const std::string_view primary = locale.substr(0, locale.find_first_of("_-.@"));
  for (const auto& [code, language] : kCodes) {
    if (code == primary) return language;
  }
  return English;
}

void SystemInfo::Probe() { language = LanguageOfLocale(Host::PreferredLanguage()); }

}  // namespace Tresk
