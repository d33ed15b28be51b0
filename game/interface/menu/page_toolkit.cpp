/*
 * Small helpers with which pages measure, place, scale and fade their items and format times. They
 * keep no state of their own. Those that measure read an item's last computed transform, so an
 * item that has just moved must be laid out first.
 */
#include "game/interface/menu/page_toolkit.h"

#include <algorithm>

#include "game/framework/game.h"
#include "game/framework/progress/profile_manager.h"
#include "game/framework/view/camera_view.h"
#include "game/framework/view/game_renderer.h"
#include "game/interface/menu/item_nine_grid.h"
#include "game/interface/menu/page.h"

float ScreenWideness() { return WideScreenFactor(GameRenderer::ScreenAspect()); }

bool ReadsRightToLeft() { return Game::Profile().options.language == LanguageId::ARB; }

Tresk::Vector2 HalfScaledSize(const Menu::CItem& item) { return item.size * item.Node().worldScale * 0.5f; }

Tresk::Vector2 ScaledCentre(const Menu::CItem& item) {
  return item.GetScreenPosition() + HalfScaledSize(item);
}

void SetScreenX(Menu::CItem& item, float x) { item.SetScreenPosition({x, item.GetScreenPosition().y}); }

void CopyPicture(Menu::CItem& target, Menu::CItem& source) {
  auto* to = target.As<Menu::CItemNineGrid>();
  const auto* from = source.As<Menu::CItemNineGrid>();
  if (to && from) to->CopySprite(*from);
}

void AspectScale(Menu::CItem& item, float blend) {
  // For a 16:9 design on a 4:3 screen the scale is 0.75 at blend 0, 0.875 at 0.5 and 1 at 1.
  const float scale = Tresk::Lerp(1 / item.Page().AspectRatioToScreen(), 1.0f, blend);
  item.Node().SetScale({scale, scale});
}

void ApproachAlpha(Menu::CItem& item, float target, float speed, float step) {
  // A speed of 0 has to be handled apart, since MoveTowards would be given a step of 0 and stay
  // put.
  item.SetAlpha(speed == 0 ? target : Tresk::MoveTowards(item.Alpha(), target, speed * step));
}

std::string FormatTime(float seconds) {
  constexpr int kLongest = 59 * 60 + 59;
  // Fractions are dropped and the ends are clamped: 65.9 gives "1:05", a negative time "0:00". The
  // longest text needs 6 characters with its terminator, which fits the buffer.
  const int whole = std::clamp(Tresk::TruncateToInt(seconds), 0, kLongest);
  char text[8];
  Tresk::FormatString(text, "%d:%02d", whole / 60, whole % 60);
  return text;
}
