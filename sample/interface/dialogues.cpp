/*
 * Turns the lines of a dialogue source into rows of text banks. One compiler object reads the
 * lines in order and keeps a running code of level, dialogue, entry, speaker, side and mood. A
 * 'level' line has to come first, then a 'dialogue' line, and after that each spoken line moves
 * the code on by one entry and adds an English row under it. A pad or mouse line rewords the entry
 * before it: its text goes to another bank under the same code.
 */
#include "sample/interface/dialogues.h"

#include "authoring/text_bank_writer.h"
#include "game/framework/progress/campaign_sequence.h"
#include "game/interface/presentation/dialogue_code.h"

namespace Sample {
namespace {

/// As many characters as the box is sure to hold, on a screen of 4:3 too.
constexpr std::size_t kLongestLine = 130;
// Not 0, because 0 is the level that 'level any' sets.
constexpr int kNoLevel = -1;

DialogueSpeaker ToSpeaker(const SourceLine& line, std::string_view word) {
  using enum DialogueSpeaker;
  // Has to stay in the order of the words below, since the position of the word picks the speaker:
  // "Hask", the fifth, gives Harvane.
  constexpr DialogueSpeaker kSpeakers[] = {Averan, Oru, Vek, Quolo, Harvane, CurrentHero, Nobody};
  return kSpeakers[line.ToChoice(word, {"Averan", "Oru", "Vek", "Quolo", "Hask", "Hero", "Tip"})];
}

std::string SpokenText(const SourceLine& line, std::size_t colon) {
  std::string text = line.Text().substr(colon + 1);
  // The note is cut before the spaces are trimmed, so " Hello  // loud" ends as "Hello". Text of
  // nothing but spaces becomes empty and fails below.
  text = text.substr(0, text.find(" //"));
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);

  const std::u16string units = Authoring::ToCodeUnits(text);
  if (units.empty()) line.Fail("nothing is said");
  if (units.size() > kLongestLine)
    line.Fail("the box holds " + std::to_string(kLongestLine) + " characters: split the line");
  return text;
}

class DialogueCompiler {
 public:
  explicit DialogueCompiler(TextBanks& banks) : banks_(banks) {}

  void Read(const SourceLine& line) {
    if (line.Word(0) == "level") return BeginLevel(line);
    if (line.Word(0) == "dialogue") return BeginDialogue(line);

    // The first colon ends the speaker, so later ones belong to the speech.
    const std::size_t colon = line.Text().find(':');
    if (colon == std::string::npos) line.Fail("expected 'level', 'dialogue' or 'Speaker: line'");
    const SourceLine head("", 0, line.Text().substr(0, colon));
    if (head.WordCount() < 1 || head.WordCount() > 2)
      line.Fail("expected a speaker and at most a mood before the colon");

    if (head.Word(0) == "pad" || head.Word(0) == "mouse") {
      if (code_.entry == 0) line.Fail("there is no line to reword");
      AddRow(head.Word(0) == "pad" ? TextBank::DialogPad : TextBank::DialogMouse, SpokenText(line, colon));
    } else {
      NextEntry(line, head.Words());
      AddRow(TextBank::Dialog, SpokenText(line, colon));
    }
  }

 private:
  void BeginLevel(const SourceLine& line) {
    const bool any = line.Word(1) == "any";
    // Assigning a whole new code also drops the dialogue and entry reached in the level before.
    code_ = {.level = any ? 0 : line.Integer(1)};
    if (!any && (code_.level < 1 || code_.level > kLevelCount)) line.Fail("there is no such level");
  }

  void BeginDialogue(const SourceLine& line) {
    if (code_.level == kNoLevel) line.Fail("say first which level it belongs to");
    code_ = {.level = code_.level, .dialogue = line.Integer(1)};
    if (code_.dialogue < 1) line.Fail("dialogues are numbered from 1");
    if (banks_.ContainsPrefix(TextBank::Dialog, "#" + DialogueStartCode(code_.level, code_.dialogue))) {
      line.Fail("the level already has a dialogue of that number");
    }
  }

  void NextEntry(const SourceLine& line, const std::vector<std::string>& head) {
    if (code_.dialogue == 0) line.Fail("the line is in no dialogue");
    const DialogueSpeaker speaker = ToSpeaker(line, head[0]);
    // Those who answer each other face each other, and the Marshal always stands on the right.
    if (speaker != code_.speaker) {
      // After someone else on the right, the speakers Averan, Oru, Oru, Harvane stand left, right,
      // right, right: a repeated speaker keeps the side.
      code_.left = !code_.left && speaker != DialogueSpeaker::Harvane && speaker != DialogueSpeaker::Nobody;
    }
    code_.speaker = speaker;
    code_.mood = DialogueMood{head.size() > 1 ? line.ToChoice(head[1], {"calm", "happy", "worried"}) : 0};
    ++code_.entry;
  }

  void AddRow(TextBank bank, const std::string& text) const {
    banks_.Add(bank, "#" + FormatDialogueCode(code_), {{LanguageId::ENG, text}});
  }

  TextBanks& banks_;
  /// Of the last line that was read.
  DialogueCode code_{.level = kNoLevel};
};

}  // namespace

void CompileDialogues(const SourceLines& source, TextBanks& banks) {
  DialogueCompiler compiler(banks);
  for (const SourceLine& line : source) compiler.Read(line);
}

}  // namespace Sample
