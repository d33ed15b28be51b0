/*
 * Plays a dialogue by walking through neighbouring rows of the DIALOG bank, whose keys say who
 * speaks and which line comes next. Start looks up the row of entry 1, and Open shows the page and
 * stores the line. A stored entry_ is what running means, so the other methods test it first.
 * Update then waits until the line is done and either advances to the next row or closes the page.
 */
#include "game/interface/presentation/dialogue_sequencer.h"

#include <algorithm>

#include "game/framework/play/input_manager.h"
#include "game/framework/progress/campaign_sequence.h"
#include "game/interface/gui/gui_manager.h"
#include "game/interface/hud/hud_tuto.h"
#include "game/interface/presentation/tutorial_actions.h"
#include "game/interface/text/text_manager.h"

using Tresk::TextEntry;

namespace {

/// Seconds before a line can be skipped.
constexpr float kMinimumShownTime = 0.666f;

const Tresk::TextTable& Dialogues() { return Game::Text().Bank(TextBank::Dialog); }

/// Empty when there is no such row, or its key has no code.
std::string_view CodeOfRow(int row) {
  // The cast turns a negative row into a huge number, so this one comparison covers both ends of
  // the table.
  if (static_cast<size_t>(row) >= Dialogues().RowCount()) return {};
  const std::string_view key = Dialogues().Rows()[static_cast<size_t>(row)].key;
  const size_t mark = key.find('#');
  return mark == std::string_view::npos ? std::string_view{} : key.substr(mark + 1);
}

const TextEntry* FindDialogueLineText(std::string_view code) {
  const bool gamepad = Game::Input().UsesGamepad();
  const TextEntry* own =
      Game::Text().Bank(gamepad ? TextBank::DialogPad : TextBank::DialogMouse).FindSuffix(code);
  // The bank for the input device takes precedence, and the general wording serves for lines that
  // do not depend on it.
  return own ? own : Dialogues().FindSuffix(code);
}

void ShowLine(const DialogueEntry& entry, const TextEntry* parameter) {
  if (CHUDTuto* box = CHUDTuto::Shown())
    box->SetLine(parameter, entry.text, entry.speaker, entry.mood, entry.left);
}

}  // namespace

std::optional<DialogueEntry> DialogueEntry::Parse(int row) {
  const std::optional<DialogueCode> code = ParseDialogueCode(CodeOfRow(row));
  if (!code) return {};
  DialogueEntry line{*code, FindDialogueLineText(CodeOfRow(row)), row};
  line.waitsForAction = line.speaker == DialogueSpeaker::Nobody && line.IsLastOfDialogue();
  return line;
}

bool DialogueEntry::IsLastOfDialogue() const {
  // A message that is no row has nothing after it. Without this test, row + 1 would be 0 and point
  // at the first line of the bank.
  if (row < 0) return true;
  const std::optional<DialogueCode> next = ParseDialogueCode(CodeOfRow(row + 1));
  return !next || next->level != level || next->dialogue != dialogue;
}

std::optional<DialogueEntry> DialogueEntry::ReadNext() const {
  return IsLastOfDialogue() ? std::nullopt : Parse(row + 1);
}

void DialogueSequencer::Start(int world, int level, int dialogue, bool global) {
  shownTime_ = 0;
  // Codes keep level 0 for global dialogues, so the index of a real level is moved up by one.
  const int levelNumber = global ? 0 : LevelIndex(world, level) + 1;
  const int row = Dialogues().IndexOfSuffix(DialogueStartCode(levelNumber, dialogue));
  if (const std::optional<DialogueEntry> first = DialogueEntry::Parse(row)) Open(*first, nullptr);
}

void DialogueSequencer::ShowArtworkUnlock(std::string_view number) {
  shownTime_ = 0;
  DialogueEntry message;
  message.text = Game::Text().Common("ARTWORK_UNLOCK");
  if (!message.text) return;

  const TextEntry* numberRow = Game::Text().Common("ARTWORK_NUMBER");
  // A TextString only refers to its slots, so the copy writes into the bank's row.
  if (numberRow) Tresk::TextString{numberRow->Shown()}.SetAscii(number);
  Open(message, numberRow);
}

void DialogueSequencer::Open(const DialogueEntry& first, const TextEntry* parameter) {
  // If the page is not shown, entry_ stays as it was. ShowLine has to follow, as it writes into
  // the box on show.
  if (!Game::Gui().MainLayer().ShowPage(PageName::kDialogue, kPageFadeTime, true)) return;
  entry_ = first;
  ShowLine(first, parameter);
}

void DialogueSequencer::Update() {
  if (!entry_) return;
  CHUDTuto* box = CHUDTuto::Shown();
  // The box has gone without Close, so the entry is only forgotten and no page is hidden.
  if (!box) {
    entry_.reset();
    return;
  }
  // Capped at the minimum, so the time stops growing however long the line stays. At 60 frames a
  // second the cap is reached after about 40 frames.
  shownTime_ = std::min(shownTime_ + Game::InterfaceFrameTime(), kMinimumShownTime);
  box->SetContinueVisible(shownTime_ >= kMinimumShownTime && !entry_->waitsForAction);
  // The order matters: the player's answer is looked at only once the box is idle, and Close
  // follows only when Advance finds no next line.
  if (box->IsIdle() && IsLineDone() && !Advance()) Close();
}

bool DialogueSequencer::IsLineDone() const {
  // A line that teaches something ignores both the minimum time and the confirm button.
  if (entry_->waitsForAction) return TakeTutorialAction(entry_->level, entry_->dialogue);
  return shownTime_ >= kMinimumShownTime && Game::Input().Confirm;
}

bool DialogueSequencer::Advance() {
  shownTime_ = 0;
  const std::optional<DialogueEntry> next = entry_->ReadNext();
  // Entries must be numbered without gaps: if entry 3 is followed by entry 5, the dialogue ends
  // after 3.
  if (!next || next->entry - 1 != entry_->entry) return false;
  entry_ = next;
  ShowLine(*entry_, nullptr);
  return true;
}

void DialogueSequencer::Close() {
  if (!entry_) return;
  entry_.reset();
  Game::Gui().MainLayer().HidePage(PageName::kDialogue, kPageFadeTime);
}
