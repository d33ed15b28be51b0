/*
 * Reads the generator's text sources into lines of words and turns words into numbers, colours and
 * choices. ReadSource loads a file, ParseSource cuts it into lines, and each SourceLine splits
 * itself when it is built, keeping its file and number. The conversions work on those words and
 * end in Fail when one does not fit, so callers need no error handling of their own.
 */
#include "sample/generator/source_file.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <utility>

#include "authoring/byte_writer.h"
#include "host/system/fatal_error.h"

namespace Sample {
namespace {

// Null unless the whole word is used up: "12" parses, but "12x" and an empty word do not. `base`
// is passed on for whole numbers, such as 16 for hexadecimal.
template <class T, class... Base>
std::optional<T> ParseWhole(std::string_view word, Base... base) {
  T value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base...);
  return error == std::errc() && end == word.data() + word.size() ? std::optional(value) : std::nullopt;
}

std::string Quoted(std::string_view word) { return "\"" + std::string(word) + "\""; }

}  // namespace

SourceLine::SourceLine(std::string file, int number, std::string text)
    : file_(std::move(file)), number_(number), text_(std::move(text)) {
  bool quoted = false;
  bool inWord = false;
  // Inside quotes `//` is plain text; outside them it ends the line, even in the middle of a word.
  for (std::size_t i = 0; i < text_.size() && (quoted || text_.compare(i, 2, "//") != 0); ++i) {
    const char c = text_[i];
    // The carriage return counts as white space, so files with Windows line ends give the same
    // words.
    if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
      inWord = false;
      continue;
    }
    // Opens a word at its first character, a quote included, so "" yields an empty word instead of
    // none.
    if (!std::exchange(inWord, true)) words_.emplace_back();
    // Quotes are dropped and do not split a word: title="Two words" becomes the single word
    // title=Two words.
    if (c == '"') {
      quoted = !quoted;
    } else {
      words_.back() += c;
    }
  }
  if (quoted) Fail("a quotation is not closed");
}

const std::string& SourceLine::Word(std::size_t index) const {
  if (index >= words_.size()) Fail("expected at least " + std::to_string(index + 1) + " words");
  return words_[index];
}

bool SourceLine::Has(std::string_view word) const { return std::ranges::find(words_, word) != words_.end(); }

std::optional<std::string> SourceLine::Option(std::string_view key) const {
  const std::string start = std::string(key) + "=";
  for (const std::string& word : words_) {
    // The first match wins. "key=" gives an empty value, which differs from null for a missing
    // key.
    if (word.starts_with(start)) return word.substr(start.size());
  }
  return std::nullopt;
}

float SourceLine::NumberOption(std::string_view key, float fallback) const {
  const std::optional<std::string> value = Option(key);
  // The fallback is for a missing key; a value that is present but no number still stops the
  // generator.
  return value ? ToNumber(*value) : fallback;
}

float SourceLine::ToNumber(std::string_view word) const {
  if (const auto value = ParseWhole<float>(word)) return *value;
  // Fail never returns, so this path needs no return value.
  Fail(Quoted(word) + " is not a number");
}

int SourceLine::ToInteger(std::string_view word) const {
  if (const auto value = ParseWhole<int>(word)) return *value;
  Fail(Quoted(word) + " is not a whole number");
}

Tresk::Color SourceLine::ToColor(std::string_view word) const {
  const bool hasAlpha = word.size() == 9;
  const auto digits = word.starts_with('#') && (hasAlpha || word.size() == 7)
                          ? ParseWhole<std::uint32_t>(word.substr(1), 16)
                          : std::nullopt;
  if (!digits) Fail(Quoted(word) + " is not a colour such as #80C0FF");
  // Moves alpha from the end to the front: #80C0FF40 becomes 0x4080C0FF. Six digits get an alpha
  // of FF, so #80C0FF becomes 0xFF80C0FF.
  return Tresk::UnpackArgb(hasAlpha ? *digits >> 8 | *digits << 24 : *digits | 0xFF000000);
}

int SourceLine::ToChoice(std::string_view word, std::initializer_list<std::string_view> choices) const {
  if (const auto found = std::ranges::find(choices, word); found != choices.end())
    return static_cast<int>(found - choices.begin());
  std::string problem = Quoted(word) + " is none of:";
  for (const std::string_view choice : choices) problem.append(" ").append(choice);
  Fail(problem);
}

void SourceLine::Fail(const std::string& problem) const {
  Host::FatalError("%s:%d: %s", file_.c_str(), number_, problem.c_str());
}

SourceLines ParseSource(const std::string& name, std::string_view text) {
  SourceLines lines;
  int number = 0;
  for (std::string& written : Split(text, '\n')) {
    // Counts blank and comment lines too, although they are dropped below, so messages give the
    // number that an editor shows.
    SourceLine line(name, ++number, std::move(written));
    if (line.WordCount() > 0) lines.push_back(std::move(line));
  }
  return lines;
}

SourceLines ReadSource(std::string_view relativePath) {
  return ParseSource("sample/" + std::string(relativePath),
                     Authoring::LoadTextFile(SourcePath(relativePath)));
}

std::string SourcePath(std::string_view relativePath) {
  // The macro must be a string literal, as it is joined to the "/" at compile time.
  return ORVANE_SAMPLE_FOLDER "/" + std::string(relativePath);
}

std::vector<std::string> ListSources(std::string_view relativeFolder) {
  std::vector<std::string> files;
  std::error_code error;
  // With `error` passed in, a folder that cannot be opened gives an empty list.
  for (const auto& entry : std::filesystem::directory_iterator(SourcePath(relativeFolder), error)) {
    if (entry.path().extension() == ".txt") files.push_back(relativeFolder / entry.path().filename());
  }
  // Directories are listed in no particular order; sorting keeps the output the same everywhere.
  std::ranges::sort(files);
  return files;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starts with one piece, so an empty text gives one empty piece and "a,,b" gives three.
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

}  // namespace Sample
