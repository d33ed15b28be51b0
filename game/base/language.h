#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/core/system_info.h"

/// Numbered as Tresk::Language, and stored in the profile.
enum class LanguageId : int32_t {
  ENG = 0,
  FR = 1,
  SPN = 2,
  GER = 3,
  ITA = 4,
  NRW = 6,
  SWD = 8,
  POR = 10,
  ARB = 12,
  POL = 13,
  None = 14,
};

/// In the order in which the options page offers them.
inline constexpr std::array kSupportedLanguages = {
    LanguageId::ENG, LanguageId::GER, LanguageId::FR,  LanguageId::SPN, LanguageId::ITA,
    LanguageId::POR, LanguageId::ARB, LanguageId::SWD, LanguageId::NRW, LanguageId::POL,
};

constexpr LanguageId SupportedOrEnglish(LanguageId language) {
  return std::ranges::count(kSupportedLanguages, language) != 0 ? language : LanguageId::ENG;
}

/// The language of the user's locale if it is supported, else English.
inline LanguageId SystemLanguage() {
  return SupportedOrEnglish(static_cast<LanguageId>(Tresk::SystemInfo::language));
}
