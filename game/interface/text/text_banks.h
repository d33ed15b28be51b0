/*
 * Ties each text bank to its file name and builds the path of that file for a language.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/base/language.h"

// The values index kTextBankNames, so a new bank needs its name at the same place there.
enum class TextBank { Common, Dialog, DialogPad, DialogMouse, Trc, Credits, Subtitles };

/// By TextBank.
inline constexpr std::array<std::string_view, 7> kTextBankNames = {
    "COMMON", "DIALOG", "DIALOG_PAD", "DIALOG_MOUSE", "TRC", "CREDITS_PC", "SUB_TITLES"};
inline constexpr size_t kTextBankCount = kTextBankNames.size();

/// "Text/FE/DIALOG.bin", for a supported language.
inline std::string TextBankPath(LanguageId language, TextBank bank) {
  // Indexed by the value of LanguageId: the 15 letters cover 0 to 14, and any other value would
  // read past them.
  constexpr std::string_view kFolderLetters = "EFSGIDNKWHPRAOE";
  std::string path = "Text/";
  path += kFolderLetters[static_cast<size_t>(language)];
  return path.append("E/").append(kTextBankNames[static_cast<size_t>(bank)]).append(".bin");
}
