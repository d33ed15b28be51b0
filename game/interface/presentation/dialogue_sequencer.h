#pragma once

#include <optional>
#include <string_view>

#include "game/interface/presentation/dialogue_code.h"

namespace Tresk {
struct TextEntry;
}

/// One line of a dialogue.
struct DialogueEntry : DialogueCode {
  /// Reads that row of the DIALOG bank; nothing when there is none, or its key is no dialogue code.
  static std::optional<DialogueEntry> Parse(int row);

  /// The next row, if it belongs to the same dialogue.
  std::optional<DialogueEntry> ReadNext() const;
  bool IsLastOfDialogue() const;

  /// In the wording for the player's input device, if there is one.
  const Tresk::TextEntry* text = nullptr;
  /// -1 for a message that is no row of the DIALOG bank.
  int row = -1;
  /// A last line without a speaker: it ends when the player does what it teaches.
  bool waitsForAction = false;
};

/// Plays a dialogue, line by line, in the dialogue box. What cannot be found is not shown, without a word.
class DialogueSequencer {
 public:
  /// `world` and `level` count from 0 and `dialogue` from 1. A `global` dialogue belongs to no level.
  void Start(int world, int level, int dialogue, bool global);
  /// Says that the artwork of that number has been found.
  void ShowArtworkUnlock(std::string_view number);
  /// Moves on when the player asks, and closes after the last line. Like Close, it does nothing while idle.
  void Update();
  void Close();

  bool IsRunning() const { return entry_.has_value(); }
  bool AwaitsAction() const { return entry_ && entry_->waitsForAction; }
  /// The line on show.
  const std::optional<DialogueEntry>& Entry() const { return entry_; }

 private:
  void Open(const DialogueEntry& first, const Tresk::TextEntry* parameter);
  bool IsLineDone() const;
  bool Advance();

  std::optional<DialogueEntry> entry_;
  float shownTime_ = 0;
};
