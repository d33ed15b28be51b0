/*
 * Small helpers over page items, the camera and the game managers, shared by the HUD's widgets and
 * the dialogue box. They keep no state of their own.
 */
#include "game/interface/hud/hud_common.h"

#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/view/projection.h"
#include "game/interface/menu/page.h"
#include "game/interface/menu/page_toolkit.h"
#include "game/world/level/game_world.h"

using Menu::CItem;
using Tresk::Vector2;

HudRect HudRect::Of(const CItem& item) {
  const Vector2 corner = item.GetScreenPosition();
  return {corner, corner + item.size};
}

namespace Hud {

CItem& Container(Menu::CPage& page, std::string_view name) { return page.Root().RequireChild(name); }

// The order must be that of the hero indices, as the array is read by hero.
Portraits RequirePortraits(CItem& parent) {
  return {&parent.Require<Menu::CItemNineGrid>("ICON_AVERAN"),
          &parent.Require<Menu::CItemNineGrid>("ICON_ORU"), &parent.Require<Menu::CItemNineGrid>("ICON_VEK")};
}

void HideIfPresent(CItem& parent, std::string_view name) {
  if (CItem* item = parent.Find(name)) item->SetVisible(false);
}

void FadeTowards(CItem& item, float alpha, float step) { ApproachAlpha(item, alpha, step, 1); }

void StandOn(CItem& item, const Vector2& point) {
  // An item of size 0.2 by 0.1 sent to (0.5, 0.5) gets its corner at (0.4, 0.4).
  item.SetScreenPosition(point - Vector2{item.size.x * 0.5f, item.size.y});
  item.RefreshTransform();
}

Vector2 ScreenPointAbove(const Tresk::Vector3& position, float height) {
  // A point that cannot be projected yields a default Vector2, which callers cannot tell from a
  // real result.
  return ProjectWorldToScreen(Game::View(), position + Tresk::Vector3{0, height, 0}, true)
      .value_or(Vector2{});
}

bool IsUnlocked(int firstLevel) {
  const CGameManager& manager = Game::Manager();
  return !manager.IsRunning() || manager.LevelNumber() >= firstLevel;
}

CPlayerManager& Players() { return Game::World().Players(); }

}  // namespace Hud
