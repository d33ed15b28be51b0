#pragma once

#include <optional>

#include "game/base/keys.h"
#include "game/interface/hud/hud_common.h"

/// Shows the keys that have been found and, in a bubble over the nearest guard who has one, the key to send
/// the bird for.
class KeyringWidget {
 public:
  static constexpr int kNoEnemy = -1;

  explicit KeyringWidget(Menu::CPage& page);

  void Update();
  void Draw(const HudVisibility& visibility, float step);

  /// The element id of the guard whose bubble was clicked in this frame.
  int ClickedEnemy() const { return clickedEnemy_; }
  const Menu::CItem& Container() const { return *container_; }

 private:
  std::array<Menu::CItem*, kKeyCount> keyIcons_{};
  Menu::CItem* container_ = nullptr;
  Menu::CItem* emptyIcon_ = nullptr;
  Menu::CItem* enemyBubble_ = nullptr;
  std::array<Menu::CItem*, kKeyCount> enemyKeyIcons_{};
  bool unlocked_ = false;
  /// The key in the bubble, while that is wanted.
  std::optional<size_t> bubbleKey_;
  int clickedEnemy_ = kNoEnemy;
};
