#pragma once

#include "sample/interface/text_sources.h"

namespace Sample {

/// Adds the dialogues of one source, whose language is described in sample/sources/dialogues/README.md.
void CompileDialogues(const SourceLines& source, TextBanks& banks);

}  // namespace Sample
