#pragma once

#include "game/interface/hud/widgets/inventory_bubbles.h"

enum class DragState {
  Idle,
  Dragging,
  Dropped,  ///< For one frame.
};

/// Shows what the current hero carries, as an icon that the mouse can drag onto a hero, a plate or a stand.
/// The game manager acts on the drop.
class InventoryWidget {
 public:
  explicit InventoryWidget(Menu::CPage& page);

  void Update(float step);
  void Draw(const HudVisibility& visibility, float step);

  DragState GetDragState() const { return dragState_; }
  /// The centre of the icon when it was last let go.
  const Tresk::Vector2& DropPoint() const { return dropPoint_; }
  void StartPulse(int hero) { bubbles_.StartPulse(hero); }

 private:
  void UpdateDrag(bool carrying, float step);
  void UpdatePress(float step);
  bool IsHeldLongEnough() const;
  void LetGo();

  Menu::CItem& container_;
  Menu::CItemNineGrid& icon_;
  ObjectIcons objectIcons_;
  InventoryBubbles bubbles_;
  bool unlocked_ = false;

  DragState dragState_ = DragState::Idle;
  /// Seconds since the button went down on the icon, while the press lasts.
  std::optional<float> holdTime_;
  /// From the icon's corner to the pointer.
  Tresk::Vector2 grabOffset_;
  Tresk::Vector2 home_;
  Tresk::Vector2 dropPoint_;
};
