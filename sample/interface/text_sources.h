#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/framework/progress/campaign_sequence.h"
#include "game/interface/text/text_banks.h"
#include "sample/generator/data_folder.h"
#include "sample/generator/source_file.h"

namespace Sample {

/// UTF-8, in which the two characters \n break the line. English must be among them.
using Translations = std::map<LanguageId, std::string>;

/// The language of a code such as "fr".
LanguageId ToLanguage(const SourceLine& line, std::string_view code);

struct SpokenLine {
  float start = 0;  ///< Seconds into the cut-scene.
  float end = 0;
  std::string text;
};

/// The rows of every bank, in the order in which they are added.
class TextBanks {
 public:
  /// In the language of sample/sources/texts/README.md.
  void AddSource(const SourceLines& lines);
  /// The result is valid until the next row is added.
  Translations& Add(TextBank bank, std::string key, Translations texts);
  bool Contains(TextBank bank, std::string_view key) const;
  /// The subtitles of a cut-scene, in that language or else in English.
  std::vector<SpokenLine> LinesOf(int cutscene, LanguageId language) const;
  bool ContainsPrefix(TextBank bank, std::string_view prefix) const;

  /// A language gets the banks of which it translates a row, with English for the other rows. One
  /// that translates no subtitle gets none.
  void Write(const DataFolder& data) const;

 private:
  struct Row {
    std::string key;
    Translations texts;

    const std::string& In(LanguageId language) const {
      return texts.at(texts.contains(language) ? language : LanguageId::ENG);
    }
  };
  struct TimedRow {
    float start = 0;
    float end = 0;
    size_t index = 0;
  };

  Translations& AddRow(TextBank bank, const SourceLine& line);
  Translations& AddSubtitle(const SourceLine& line);

  std::array<std::vector<Row>, kTextBankCount> banks_;
  std::array<std::vector<TimedRow>, kCutsceneCount> subtitles_;
};

}  // namespace Sample
