/*
 * Reads text sources into banks of rows and writes them out by language and bank. `AddSource`
 * tracks the current bank and row through the lines and hands new rows to `AddRow` or
 * `AddSubtitle`. Both store the English text first, because `Row::In` falls back on it, and then
 * the translations. A subtitle also leaves its times in a list for its cut-scene, with the
 * position of its row in the bank.
 */
#include "sample/interface/text_sources.h"

#include <algorithm>
#include <cmath>

#include "authoring/text_bank_writer.h"
#include "engine/core/text_format.h"
#include "game/interface/presentation/cinematic_subtitles.h"

namespace Sample {
namespace {

TextBank ToBank(const SourceLine& line, std::string_view name) {
  // The position of the name becomes the enum value, so the names must stand in the order of
  // `TextBank`.
  const auto found = std::ranges::find(kTextBankNames, name);
  if (found == kTextBankNames.end()) line.Fail("there is no such bank");
  return static_cast<TextBank>(found - kTextBankNames.begin());
}

/// Reads pairs of a language and its text, from the word `first` on.
void ReadTranslations(const SourceLine& line, size_t first, Translations& texts) {
  for (size_t i = first; i < line.WordCount(); i += 2) {
    if (!texts.emplace(ToLanguage(line, line.Word(i)), line.Word(i + 1)).second) {
      line.Fail("the row already has a text in " + line.Word(i));
    }
  }
}

std::string Timestamp(float seconds) {
  // Rounding comes before the split, so that it carries over: 83.456 gives "00:01:23:46", and
  // 59.999 gives "00:01:00:00".
  const long hundredths = std::lround(seconds * 100);
  char text[32];
  Tresk::FormatString(text, "00:%02ld:%02ld:%02ld", hundredths / 6000, hundredths / 100 % 60,
                      hundredths % 100);
  return text;
}

std::u16string ToRowText(std::string text) {
  // Written breaks become real ones first, or the search for empty lines would miss them. That
  // search resumes at the space it put in, so three breaks in a row get a space in both gaps.
  for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
  // A line without anything on it has no height.
  for (size_t at = 0; (at = text.find("\n\n", at)) != std::string::npos;) text.insert(++at, " ");
  return Authoring::ToCodeUnits(text);
}

}  // namespace

LanguageId ToLanguage(const SourceLine& line, std::string_view code) {
  // The position of the code is the index, so the codes must stand in the order of
  // `kSupportedLanguages`.
  return kSupportedLanguages[line.ToChoice(code,
                                           {"en", "de", "fr", "es", "it", "pt", "ar", "sv", "no", "pl"})];
}

void TextBanks::AddSource(const SourceLines& lines) {
  TextBank bank = TextBank::Common;
  Translations* row = nullptr;
  for (const SourceLine& line : lines) {
    if (line.Indent() > 0) {
      if (!row) line.Fail("a translation needs a row above it");
      ReadTranslations(line, 0, *row);
    } else if (line.Word(0) == "bank") {
      bank = ToBank(line, line.Word(1));
      // Without this, an indented line after the bank's name would add to a row of the bank
      // before.
      row = nullptr;
    } else {
      // `row` points into a vector that may move as it grows, so it is replaced whenever a row is
      // added.
      row = bank == TextBank::Subtitles ? &AddSubtitle(line) : &AddRow(bank, line);
    }
  }
}

Translations& TextBanks::AddRow(TextBank bank, const SourceLine& line) {
  // Only the rows of COMMON are found by their whole key.
  if (bank == TextBank::Common && Contains(bank, line.Word(0))) line.Fail(line.Word(0) + " is there already");
  Translations& texts = Add(bank, line.Word(0), {{LanguageId::ENG, line.Word(1)}});
  ReadTranslations(line, 2, texts);
  return texts;
}

Translations& TextBanks::AddSubtitle(const SourceLine& line) {
  const std::string& prefix = line.Word(0);
  const auto cutscene = std::ranges::find(kCinematicPrefixes, prefix);
  if (cutscene == kCinematicPrefixes.end()) line.Fail("no cut-scene is called " + prefix);
  std::vector<TimedRow>& timed = subtitles_[cutscene - kCinematicPrefixes.begin()];
  // The bank's size is the position that the new row is about to get, so this must come before
  // `Add`.
  timed.push_back({line.Number(1), line.Number(2), banks_[static_cast<size_t>(TextBank::Subtitles)].size()});

  char number[32];
  // The list holds the new entry already, so numbers start at 01. A first line from 1.5 to 4
  // seconds has a key ending in "_TEXT_01#00:00:01:50--00:00:04:00".
  Tresk::FormatString(number, "_TEXT_%02zu#", timed.size());
  const std::string key = prefix + number + Timestamp(line.Number(1)) + "--" + Timestamp(line.Number(2));
  Translations& texts = Add(TextBank::Subtitles, key, {{LanguageId::ENG, line.Word(3)}});
  ReadTranslations(line, 4, texts);
  return texts;
}

Translations& TextBanks::Add(TextBank bank, std::string key, Translations texts) {
  return banks_[static_cast<size_t>(bank)].emplace_back(Row{std::move(key), std::move(texts)}).texts;
}

bool TextBanks::Contains(TextBank bank, std::string_view key) const {
  return std::ranges::any_of(banks_[static_cast<size_t>(bank)],
                             [key](const Row& row) { return Tresk::EqualsIgnoringCase(row.key, key); });
}

// Unlike `Contains`, this tells upper from lower case.
bool TextBanks::ContainsPrefix(TextBank bank, std::string_view prefix) const {
  return std::ranges::any_of(banks_[static_cast<size_t>(bank)],
                             [prefix](const Row& row) { return row.key.starts_with(prefix); });
}

std::vector<SpokenLine> TextBanks::LinesOf(int cutscene, LanguageId language) const {
  std::vector<SpokenLine> lines;
  for (const auto& [start, end, index] : subtitles_[cutscene]) {
    // Positions stay right when the bank's vector grows and moves, where references would not.
    lines.push_back({start, end, banks_[static_cast<size_t>(TextBank::Subtitles)][index].In(language)});
  }
  return lines;
}

void TextBanks::Write(const DataFolder& data) const {
  for (const LanguageId language : kSupportedLanguages) {
    for (size_t bank = 0; bank < kTextBankCount; ++bank) {
      bool translated = false;
      std::vector<Authoring::TextRow> rows;
      for (const Row& row : banks_[bank]) {
        translated |= row.texts.contains(language);
        rows.push_back({row.key, {ToRowText(row.In(language))}});
      }
      // Or the game would fall back on the English subtitles, whose lines the picture shows already.
      const bool silent = !translated && static_cast<TextBank>(bank) == TextBank::Subtitles;
      // The empty subtitle bank is still written, while another bank without a translation is left
      // out.
      if (silent) rows.clear();
      if (translated || silent)
        data.Write(TextBankPath(language, static_cast<TextBank>(bank)), Authoring::WriteTextBank(rows));
    }
  }
}

}  // namespace Sample
