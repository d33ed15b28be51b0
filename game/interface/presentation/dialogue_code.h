#pragma once

#include <optional>
#include <string>
#include <string_view>

// The keys of the DIALOG bank: see docs/formats/dialogues.md. Needs no running game.

enum class DialogueSpeaker {
  Averan,
  Oru,
  Vek,
  Quolo,
  Harvane,  ///< The antagonist.
  CurrentHero = 6,
  Nobody,
};

/// Also the index of the portrait's expression.
enum class DialogueMood { Neutral, Positive, Negative };

/// What a key such as "#L03_D12_E01_ORU_G_POS" says. The numbers are as it writes them: from 1, and level 0
/// for a dialogue that belongs to no level.
struct DialogueCode {
  int level = 0;
  int dialogue = 0;
  int entry = 0;
  DialogueSpeaker speaker = DialogueSpeaker::Nobody;
  DialogueMood mood = DialogueMood::Neutral;
  bool left = false;  ///< The side of the box on which the speaker stands.

  bool operator==(const DialogueCode&) const = default;
};

/// `code` is what follows the key's first '#'. Nothing when it is malformed.
std::optional<DialogueCode> ParseDialogueCode(std::string_view code);
std::string FormatDialogueCode(const DialogueCode& code);

/// What the code of a dialogue's first line begins with.
std::string DialogueStartCode(int level, int dialogue);
