#pragma once

#include <optional>

#include "game/interface/hud/hud_common.h"

/// The pictures of what a hero can carry, by CPlayer::carriedVariant.
class ObjectIcons {
 public:
  explicit ObjectIcons(Menu::CPage& page);

  /// Hides the item for a hero who carries nothing.
  void ShowIn(Menu::CItemNineGrid& item, int carriedVariant) const;

 private:
  std::array<Menu::CItemNineGrid*, 5> icons_{};
};

/// The speech bubbles that show what the two other heroes carry.
class InventoryBubbles {
 public:
  explicit InventoryBubbles(Menu::CPage& page);

  /// Unless `showAll`, only a hero whose pulse runs has a bubble.
  void Update(const ObjectIcons& icons, bool showAll, float step);
  /// Lets the hero's bubble grow, stay and shrink again.
  void StartPulse(int hero);

 private:
  struct InventoryBubble {
    void Place();
    void SetShown(bool on);

    Menu::CItem* group = nullptr;
    Menu::CItemNineGrid* content = nullptr;
    Menu::CItemNineGrid* sprite = nullptr;
    bool shown = false;
    int hero = Hero::kNone;
    /// Above the hero's head.
    Tresk::Vector2 point;
    /// It leans to the right instead of the left.
    bool mirrored = false;
  };

  void Assign(const ObjectIcons& icons, bool showAll);
  void PlaceAll();
  void PlaceAtScreenEdge();
  bool Overlap() const;
  void Separate();
  std::optional<float>& PulseTime(int hero) { return pulseTimes_[static_cast<size_t>(hero)]; }

  std::array<InventoryBubble, Hero::kCount - 1> bubbles_;
  /// Seconds since each hero's pulse began, while it runs.
  std::array<std::optional<float>, Hero::kCount> pulseTimes_;
};
