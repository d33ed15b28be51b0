/*
 * Runs the layered background page and counts its users across pages, so that it is shown and
 * hidden only when the count leaves or reaches 0.
 */
#include "game/interface/pages/menu_background.h"

#include "game/interface/gui/gui_manager.h"

namespace {

/// From the nearest layer to the farthest.
constexpr float kLayerSpeeds[] = {-0.07f, -0.04f, -0.03f, -0.02f, -0.01f, 0};

}  // namespace

void CMenuBackground::OnShow() {
  CPage::OnShow();
  UpdateActive();
  layouts_.Build(Root(), kLayerSpeeds);
}

void CMenuBackground::Update() { layouts_.Update(Game::InterfaceFrameTime()); }

void CMenuBackground::OnHide() {
  // A RemoveUser that comes after this finds 0 and does nothing.
  userCount_ = 0;
  layouts_.Clear();
}

void CMenuBackground::AddUser() {
  if (userCount_ == 0) Game::Gui().MainLayer().ShowBackground(0);
  ++userCount_;
}

void CMenuBackground::RemoveUser() {
  if (userCount_ > 0 && --userCount_ == 0) Game::Gui().MainLayer().HidePage(PageName::kBackground, 0);
}
