/*
 * Adds to the base page what menu pages have in common: a claim on the menu pointer, a hold on the
 * shared background, and fades to other pages. A page takes these while it is shown, and OnHide
 * gives them back before the base hides the items. An override of OnHide therefore has to call
 * this one.
 */
#include "game/interface/menu/menu_page.h"

#include "game/interface/gui/gui_manager.h"
#include "game/interface/menu/menu_pointer_binding.h"
#include "game/interface/pages/menu_background.h"

// Without this flag RefreshScreen would never apply the anchors.
CMenuPage::CMenuPage(const Menu::PageSetup& setup) : CPage(setup) { tracksScreenSize = true; }

void CMenuPage::OnShow() {
  CPage::OnShow();
  UpdateActive();
}

void CMenuPage::OnHide() {
  // The flag is cleared as it is read, so a second OnHide does not remove a user twice.
  if (std::exchange(holdsBackground_, false)) CMenuBackground::RemoveUser();
  Game::PointerBinding().Release(*this);
  CPage::OnHide();
}

void CMenuPage::BindPointer(Menu::CItem* focus, Menu::CItem* cancel) {
  // The binding takes the cancel item before the focus item, the reverse of this method's order.
  Game::PointerBinding().Bind(*this, cancel, focus);
}

Menu::CItemButton& CMenuPage::BindBackButton(Menu::CItem& scope) {
  auto& button = scope.Require<Menu::CItemButton>("BUTTON_BACK");
  BindPointer(&button, &button);
  return button;
}

void CMenuPage::HoldBackground() {
  // A page that is shown again while it fades out still has its hold, unless the background was cleared away.
  if (!holdsBackground_ || CMenuBackground::BackgroundUserCount() == 0) CMenuBackground::AddUser();
  holdsBackground_ = true;
}

void CMenuPage::SetButtonSounds(std::string_view sound, std::initializer_list<std::string_view> buttons) {
  for (const std::string_view button : buttons) Game::Gui().SetButtonSound(button, sound, Name());
}

void CMenuPage::RefreshTransforms() {
  for (const auto& item : Items()) item->RefreshTransform();
}

void CMenuPage::Close() { Layer().HidePage(*this, kPageFadeTime); }

void CMenuPage::GoTo(std::string_view pageName) {
  if (!Layer().FindPage(pageName)) return;
  Close();
  Layer().ShowPage(pageName, kPageFadeTime);
}
