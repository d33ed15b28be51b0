/*
 * Holds the text item only from OnShow to OnHide, so SetLine never writes through a pointer left
 * from an earlier showing.
 */
#include "game/interface/hud/hud_sub_titles.h"

namespace {

constexpr Tresk::Color kYellow{1, 1, 0, 1};

}  // namespace

void CHUDSubTitles::SetLine(const Tresk::TextEntry* row) {
  if (text_) text_->SetTextEntry(row);
}

void CHUDSubTitles::OnShow() {
  CMenuPage::OnShow();
  text_ = &Root().Require("CONTAINER_DOWN").Require<Menu::CItemText>("TEXT");
  text_->Node().SetColor(kYellow);
}

void CHUDSubTitles::OnHide() {
  text_ = nullptr;
  CMenuPage::OnHide();
}
