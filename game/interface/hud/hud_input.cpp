/*
 * The bridge from the HUD's widgets to the rest of the game. Each function fetches the widgets
 * afresh through CHUDMain::Widgets() and, when that is null, returns an empty result or does
 * nothing. Callers get values and never a pointer to a widget, since the widgets are destroyed
 * when the page hides.
 */
#include "game/interface/hud/hud_input.h"

#include "game/interface/gui/gui_manager.h"
#include "game/interface/gui/page_layer.h"
#include "game/interface/hud/hud_main.h"
#include "game/interface/hud/hud_tuto.h"
#include "game/interface/menu/page_toolkit.h"

using Tresk::Vector2;

HudInput ReadHudInput(const Vector2& pointer) {
  const HudWidgets* hud = CHUDMain::Widgets();
  if (!hud) return {};
  // The dialogue box is a page of its own and may be absent while the HUD is there, hence the
  // separate null check below.
  const CHUDTuto* box = CHUDTuto::Shown();
  // Empty when the layer has no time for the page, in which case no presses are held back.
  const std::optional<float> shownTime = Game::Gui().MainLayer().ShownTime(PageName::kHud);
  return {
      .pointerOnHudItem = hud->hitRects.Contains(pointer) || (box && box->Covers(pointer)),
      .pausePanelTakesPointer = hud->pauseMenu.TakesPointer(pointer),
      .mainHudShown = IsMainHudShown(),
      .holdsPressesBack = shownTime && *shownTime < PageLayer::kDoubleClickTime,
      .draggingItem = hud->inventory.GetDragState() != DragState::Idle,
      .keyGuardId = hud->keyring.ClickedEnemy(),
      .clickedHero = hud->heroSwitch.ClickedHero(),
      .leftHero = hud->heroSwitch.HeroOfIcon(0),
      .rightHero = hud->heroSwitch.HeroOfIcon(1),
      .cameraButtonClicked = hud->cameraButtons.CameraClicked(),
      .playerButtonClicked = hud->cameraButtons.LocationClicked(),
      .pauseSlide = hud->pauseMenu.SlideRequest(),
      .pauseConfirmationShown = hud->pauseMenu.IsConfirmationOpen(),
      .hintedPadButton = hud->actionHint.PadButton(),
  };
}

std::optional<Vector2> HudDropPoint() {
  const HudWidgets* hud = CHUDMain::Widgets();
  // Any drag state but Dropped gives nothing, so a drag still under way is not taken for a drop.
  if (!hud || hud->inventory.GetDragState() != DragState::Dropped) return {};
  return hud->inventory.DropPoint();
}

std::optional<Vector2> HudKeyringAnchor() {
  const HudWidgets* hud = CHUDMain::Widgets();
  if (!hud) return {};
  return ScaledCentre(hud->keyring.Container());
}

std::optional<Vector2> HudCollectibleAnchor() {
  const HudWidgets* hud = CHUDMain::Widgets();
  if (!hud) return {};
  return ScaledCentre(hud->counter.Group());
}

void PulseHudBubble(int hero) {
  if (HudWidgets* hud = CHUDMain::Widgets()) hud->inventory.StartPulse(hero);
}
