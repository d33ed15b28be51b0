#pragma once

#include <optional>

#include "engine/platform/input/keys.h"
#include "game/interface/hud/hud_common.h"

enum class HintedAction {
  None,
  CameraBack,
  SendBird,
  SunTrigger,
  Hide,
  LookAt,
  Decipher,
  Activate,
  Take,
  Drop,
  OpenChest,
  Give,
  Exchange,
};

/// Tells a player with a gamepad what a button would do now.
class ActionHint {
 public:
  explicit ActionHint(Menu::CPage& page);

  void Update();
  void Draw(const HudVisibility& visibility, float step);

  HintedAction Action() const { return action_; }
  /// The button that performs it.
  std::optional<Tresk::KeyIndex> PadButton() const;

 private:
  void Show(HintedAction action);

  Menu::CItemNineGrid& picto_;
  Menu::CItemText& text_;
  std::array<Menu::CItemNineGrid*, 4> padSprites_{};
  HintedAction action_ = HintedAction::None;
};
