#pragma once

#include <vector>

#include "authoring/text_bank_writer.h"
#include "sample/generator/source_file.h"

namespace Sample {

/// The rows of the DIALOG bank, and of the two that reword some of them for an input device.
struct DialogueBanks {
  std::vector<Authoring::TextRow> dialog;
  std::vector<Authoring::TextRow> pad;
  std::vector<Authoring::TextRow> mouse;
};

/// Adds the dialogues of one source, whose language is described in sample/sources/dialogues/README.md.
void CompileDialogues(const SourceLines& source, DialogueBanks& banks);

/// All those of sample/sources/dialogues.
DialogueBanks CompileAllDialogues();

}  // namespace Sample
