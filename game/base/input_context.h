#pragma once

#include <optional>

#include "engine/platform/input/keys.h"
#include "game/base/hero.h"

// What the input manager needs to know of the HUD and of the actors, who each fill in their record.

enum class PauseSlide { None = -1, Pause, Resume };

/// The state of the HUD's widgets; as constructed while there is no HUD. Indices and ids are -1 for none.
struct HudInput {
  /// The pointer lies in one of the HUD's rectangles or on the dialogue box.
  bool pointerOnHudItem = false;
  /// The pause panel is open, or its tab is being dragged or is under the pointer.
  bool pausePanelTakesPointer = false;
  /// The HUD page is listed on the main screen, fading or not.
  bool mainHudShown = false;
  /// The HUD has appeared less than a double-click ago: a press now is the second click of the one that
  /// brought the level up, and is not the level's.
  bool holdsPressesBack = false;
  /// An item is being dragged from the inventory, or has been dropped outside its slots.
  bool draggingItem = false;
  /// The guard whose key bubble was clicked.
  int keyGuardId = -1;

  /// The hero whose portrait was clicked.
  int clickedHero = Hero::kNone;
  /// The heroes on the left and right switch buttons.
  int leftHero = Hero::kNone;
  int rightHero = Hero::kNone;

  bool cameraButtonClicked = false;
  bool playerButtonClicked = false;

  PauseSlide pauseSlide = PauseSlide::None;
  bool pauseConfirmationShown = false;

  /// The pad button of the action hint on show.
  std::optional<Tresk::KeyIndex> hintedPadButton;
};

enum class PadTargetKind { None, Guard, Special, Mechanism, Support, Hero };

/// What the pad's target indicator points at.
struct PadTarget {
  PadTargetKind kind = PadTargetKind::None;
  /// The element id of the guard, plate or stand, or the index of the hero.
  int id = -1;
  /// The index of the hero being played, or -1.
  int currentHero = Hero::kNone;
};
