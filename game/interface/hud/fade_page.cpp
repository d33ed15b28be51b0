/*
 * Copies a fade level into the alpha of a black root every active frame, hiding the root at level
 * 0.
 */
#include "game/interface/hud/fade_page.h"

#include "game/framework/game.h"
#include "game/framework/services/fade_manager.h"

void CFadePage::OnShow() {
  CPage::OnShow();
  // Applies the current level at once, so that the page does not start with a stale colour.
  OnActive();
}

void CFadePage::OnActive() {
  const float level = Level();
  if (Root().IsVisible() != (level > 0)) Root().SetVisible(level > 0);
  Root().Node().SetColor({0, 0, 0, level});
  UpdateActive();
}

void CFadePageMS::OnCreate() {
  CFadePage::OnCreate();
  Root().position = {};
  Root().SetScreenPosition({});
  Root().SetSize({1, 1});
}

float CFadePageMS::Level() const { return Game::Fade().Main().Level(); }

float CFadePageSS::Level() const { return Game::Fade().Second().Level(); }
