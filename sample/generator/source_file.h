#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/color.h"

namespace Sample {

/// One line of a text source, split into words at white space. "Double quotes" keep a word together, and `//`
/// starts a comment. Asking for something that the line does not hold stops the generator with file and line.
class SourceLine {
 public:
  SourceLine(std::string file, int number, std::string text);

  /// The line as it was written, comment included.
  const std::string& Text() const { return text_; }
  std::size_t Indent() const { return text_.find_first_not_of(' '); }
  /// Other words that messages attribute to this line.
  SourceLine WithText(std::string text) const { return {file_, number_, std::move(text)}; }

  std::size_t WordCount() const { return words_.size(); }
  const std::vector<std::string>& Words() const { return words_; }
  const std::string& Word(std::size_t index) const;
  float Number(std::size_t index) const { return ToNumber(Word(index)); }
  int Integer(std::size_t index) const { return ToInteger(Word(index)); }

  /// Whether one of the words is exactly this.
  bool Has(std::string_view word) const;
  /// The value of a word of the form key=value.
  std::optional<std::string> Option(std::string_view key) const;
  float NumberOption(std::string_view key, float fallback) const;

  float ToNumber(std::string_view word) const;
  int ToInteger(std::string_view word) const;
  /// From #RRGGBB or #RRGGBBAA.
  Tresk::Color ToColor(std::string_view word) const;
  /// The position of a word among its allowed values.
  int ToChoice(std::string_view word, std::initializer_list<std::string_view> choices) const;

  [[noreturn]] void Fail(const std::string& problem) const;

 private:
  std::string file_;
  int number_ = 0;
  std::string text_;
  std::vector<std::string> words_;
};

using SourceLines = std::vector<SourceLine>;

/// The lines that hold any words. `name` is what messages call the text.
SourceLines ParseSource(const std::string& name, std::string_view text);
/// Reads a file named relative to the sample/ folder: "sources/palettes.txt".
SourceLines ReadSource(std::string_view relativePath);

std::string SourcePath(std::string_view relativePath);
/// The files of a folder below sample/, sorted, as ReadSource takes them.
std::vector<std::string> ListSources(std::string_view relativeFolder);

std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace Sample
