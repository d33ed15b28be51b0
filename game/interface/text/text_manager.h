#pragma once

#include <array>
#include <string_view>

#include "engine/ui/text_table.h"
#include "game/base/language.h"
#include "game/base/manager_base.h"
#include "game/interface/text/text_banks.h"

/// Owns the text banks of the current language, ready to be shown. Their rows last until the language
/// changes; the text items of the pages are then given the rows of the same keys.
class CTextManager : public CManagerBase {
 public:
  CTextManager() : CManagerBase(UpdatePriority::Logic) {}

  void Shutdown() override;

  /// An unsupported language selects English. Also sets Tresk::TextRightToLeft, even if nothing changes.
  void SetLanguage(LanguageId language);
  LanguageId Language() const { return language_; }

  /// The English bank if the language's is missing or damaged; empty if the English one is missing too. A
  /// damaged English bank is a fatal data error.
  const Tresk::TextTable& Bank(TextBank bank) const { return banks_[static_cast<size_t>(bank)]; }
  /// A row of the COMMON bank, or null.
  const Tresk::TextEntry* Common(std::string_view key) const { return Bank(TextBank::Common).Find(key); }

 private:
  void LoadBanks();
  void LoadBank(TextBank bank);
  /// Rewrites the rows of a bank that has just been loaded for the present language.
  void Prepare(Tresk::TextTable& table) const;

  std::array<Tresk::TextTable, kTextBankCount> banks_;
  LanguageId language_ = LanguageId::None;
};
