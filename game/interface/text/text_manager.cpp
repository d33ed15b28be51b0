#include "game/interface/text/text_manager.h"

#include <functional>
#include <vector>

#include "engine/io/file.h"
#include "engine/ui/ui_text.h"
#include "game/framework/data/data_error.h"
#include "game/interface/gui/gui_manager.h"
#include "game/interface/text/text_rewriting.h"
#include "host/system/log.h"

namespace {

/// A pointer to a row of a bank, and what finds that row again once the bank has been reloaded.
struct RowBookmark {
  const Tresk::TextEntry** reference = nullptr;
  const Tresk::TextTable* bank = nullptr;
  std::string key;
};

bool Holds(const Tresk::TextTable& bank, const Tresk::TextEntry* row) {
  const std::span<const Tresk::TextEntry> rows = bank.Rows();
  return !std::less()(row, rows.data()) && std::less()(row, rows.data() + rows.size());
}

std::vector<RowBookmark> BookmarkShownRows(std::span<const Tresk::TextTable> banks) {
  Tresk::Array<Tresk::UIText*> nodes;
  Game::Gui().MainLayer().CollectTextNodes(nodes);
  Game::Gui().SecondLayer().CollectTextNodes(nodes);

  std::vector<RowBookmark> bookmarks;
  const auto mark = [&](const Tresk::TextEntry*& row) {
    for (const Tresk::TextTable& bank : banks) {
      if (Holds(bank, row)) bookmarks.push_back({&row, &bank, std::string(row->key)});
    }
  };
  for (Tresk::UIText* node : nodes) {
    mark(node->entry);
    for (const Tresk::TextEntry*& parameter : node->parameters) mark(parameter);
  }
  return bookmarks;
}

}  // namespace

void CTextManager::Shutdown() {
  CManagerBase::Shutdown();
  for (Tresk::TextTable& bank : banks_) bank.Unload();
}

void CTextManager::SetLanguage(LanguageId language) {
  language = SupportedOrEnglish(language);
  if (language != language_) {
    language_ = language;
    const std::vector<RowBookmark> bookmarks = BookmarkShownRows(banks_);
    LoadBanks();
    for (const RowBookmark& bookmark : bookmarks) *bookmark.reference = bookmark.bank->Find(bookmark.key);
  }
  Tresk::TextRightToLeft = language_ == LanguageId::ARB;
}

void CTextManager::LoadBanks() {
  for (size_t bank = 0; bank < kTextBankCount; ++bank) LoadBank(static_cast<TextBank>(bank));
}

void CTextManager::LoadBank(TextBank bank) {
  Tresk::TextTable& table = banks_[static_cast<size_t>(bank)];
  table.Unload();
  const std::string own = TextBankPath(language_, bank);
  const std::string english = TextBankPath(LanguageId::ENG, bank);
  const bool hasOwn = own != english && Tresk::FileExists(own);
  if (hasOwn && table.Load(own)) return Prepare(table);
  // A language's damaged bank has a sound stand-in in the English one; a damaged English bank has none, and
  // the pages would show no words. A bank missing from both stays empty, as the data need not have each one.
  if (!Tresk::FileExists(english)) return;
  if (hasOwn) Host::Log("The English %s stands in for the damaged %s.", english.c_str(), own.c_str());
  if (!table.Load(english)) FatalFileError(english, "the game's texts");
  Prepare(table);
}

void CTextManager::Prepare(Tresk::TextTable& table) const {
  for (Tresk::TextEntry& row : table.Rows()) {
    Tresk::TextString& text = row.Shown();
    if (language_ == LanguageId::ARB) text.SetUnits(ShapeArabic(text.View()));
    PostProcessString(text);
  }
}
