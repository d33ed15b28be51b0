/*
 * Takes a legend line apart into arguments, lists, headings and grid cells; a pair that does not
 * split into two parts is reported through the line's Fail.
 */
#include "sample/levels/thing.h"

#include <cmath>

namespace Sample {

std::vector<std::string> Thing::Arguments() const {
  // The first two words are the thing's name and its kind, so the line must have both.
  std::vector<std::string> words(line.Words().begin() + 2, line.Words().end());
  std::erase_if(words, [](const std::string& word) { return word.find('=') != std::string::npos; });
  return words;
}

std::vector<std::string> Thing::ListOption(std::string_view key) const {
  const std::optional<std::string> value = line.Option(key);
  return value ? Split(*value, ',') : std::vector<std::string>();
}

int Thing::HeadingStep(int stepsPerTurn) const {
  const auto step = static_cast<int>(std::lround(heading / 360 * static_cast<float>(stepsPerTurn)));
  // The second remainder lifts negative steps into range: with 4 steps, -90 degrees gives -1 and
  // then 3, while 350 rounds to 4 and gives 0.
  return (step % stepsPerTurn + stepsPerTurn) % stepsPerTurn;
}

float ParseHeading(const SourceLine& line, std::string_view word) {
  if (word.find_first_of("0123456789") != std::string_view::npos) return line.ToNumber(word);
  // The choice's index counts eighths of a turn from south: "ne" is 3, so 135 degrees.
  return 45.0f *
         static_cast<float>(line.ToChoice(word, {"south", "se", "east", "ne", "north", "nw", "west", "sw"}));
}

GridCell ParsePair(const SourceLine& line, std::string_view text) {
  const std::vector<std::string> parts = Split(text, ',');
  if (parts.size() != 2) line.Fail("expected two numbers and a comma, not \"" + std::string(text) + "\"");
  return {line.ToInteger(parts[0]), line.ToInteger(parts[1])};
}

}  // namespace Sample
