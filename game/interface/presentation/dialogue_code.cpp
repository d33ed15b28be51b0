/*
 * Turns dialogue codes such as L03_D12_E01_ORU_G_POS into their parts and back. Parsing cuts
 * pieces off the front of one view, so the readers must run in the order of the code. Formatting
 * looks up the same word tables the other way round and leaves out a neutral mood, so a code that
 * spells out "_NEU" comes back shorter.
 */
#include "game/interface/presentation/dialogue_code.h"

#include <algorithm>
#include <charconv>

#include "engine/core/text_format.h"

namespace {

template <class Value>
struct Word {
  std::string_view text;
  Value value{};
};

constexpr Word<DialogueSpeaker> kSpeakerWords[] = {
    {"_AVW", DialogueSpeaker::Averan},  {"_ORU", DialogueSpeaker::Oru},
    {"_VEK", DialogueSpeaker::Vek},     {"_QUO", DialogueSpeaker::Quolo},
    {"_JOV", DialogueSpeaker::Harvane}, {"_ACT", DialogueSpeaker::CurrentHero},
    {"_VID", DialogueSpeaker::Nobody},
};
constexpr Word<bool> kSideWords[] = {{"_G", true}, {"_D", false}};
constexpr Word<DialogueMood> kMoodWords[] = {
    {"_NEU", DialogueMood::Neutral}, {"_POS", DialogueMood::Positive}, {"_NEG", DialogueMood::Negative}};

/// Each of these takes what it reads off the front of `text`.
bool ReadText(std::string_view& text, std::string_view expected) {
  if (!Tresk::EqualsIgnoringCase(text.substr(0, expected.size()), expected)) return false;
  text.remove_prefix(expected.size());
  return true;
}

bool ReadNumber(std::string_view& text, std::string_view prefix, int& number) {
  // from_chars would accept a minus sign, so it is refused here. Any count of digits is taken:
  // "L3" and "L03" both give 3. A number too large for an int fails.
  if (!ReadText(text, prefix) || text.starts_with('-')) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  text.remove_prefix(static_cast<size_t>(end - text.data()));
  return error == std::errc{};
}

template <class Value, size_t N>
bool ReadWord(std::string_view& text, const Word<Value> (&words)[N], Value& value) {
  // When no word fits, `text` is left as it was, which is what makes optional parts possible.
  for (const Word<Value>& word : words) {
    if (!ReadText(text, word.text)) continue;
    value = word.value;
    return true;
  }
  return false;
}

template <class Value, size_t N>
std::string_view WordFor(const Word<Value> (&words)[N], Value value) {
  // Every value passed in needs a row in the table, because the search result is used directly.
  return std::ranges::find(words, value, &Word<Value>::value)->text;
}

std::string FormatNumbers(int level, int dialogue, int entry) {
  char text[48];
  Tresk::FormatString(text, "L%02d_D%02d_E%02d", level, dialogue, entry);
  return text;
}

}  // namespace

std::optional<DialogueCode> ParseDialogueCode(std::string_view text) {
  DialogueCode code;
  if (!ReadNumber(text, "L", code.level) || !ReadNumber(text, "_D", code.dialogue) ||
      !ReadNumber(text, "_E", code.entry) || !ReadWord(text, kSpeakerWords, code.speaker)) {
    return {};
  }
  // Only a line with the speaker word "_VID" may lack a side.
  if (!ReadWord(text, kSideWords, code.left) && code.speaker != DialogueSpeaker::Nobody) return {};
  // The result is ignored on purpose: without a mood word the default Neutral stands.
  ReadWord(text, kMoodWords, code.mood);
  // Anything left over makes the whole code malformed.
  if (!text.empty()) return {};
  return code;
}

std::string FormatDialogueCode(const DialogueCode& code) {
  std::string text = FormatNumbers(code.level, code.dialogue, code.entry);
  text += WordFor(kSpeakerWords, code.speaker);
  if (code.speaker != DialogueSpeaker::Nobody) text += WordFor(kSideWords, code.left);
  if (code.mood != DialogueMood::Neutral) text += WordFor(kMoodWords, code.mood);
  return text;
}

// Level 3 and dialogue 12 give "L03_D12_E01".
std::string DialogueStartCode(int level, int dialogue) { return FormatNumbers(level, dialogue, 1); }
