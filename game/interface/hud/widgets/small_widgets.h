#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "game/interface/hud/hud_common.h"

/// The button that starts free look, and the one on the hero's indicator that ends it.
class CameraButtons {
 public:
  explicit CameraButtons(Menu::CPage& page);

  void Update();
  void Draw(const HudVisibility& visibility, float step);

  /// In this frame.
  bool CameraClicked() const { return cameraClicked_; }
  bool LocationClicked() const { return locationClicked_; }

 private:
  Menu::CItem& camera_;
  Menu::CItem& location_;
  bool unlocked_ = false;
  bool cameraClicked_ = false;
  bool locationClicked_ = false;
};

/// The marker over the current hero, which also tells how safe the hero is.
class PointerArrows {
 public:
  explicit PointerArrows(Menu::CPage& page);

  void Update();
  void Draw(const HudVisibility& visibility, float step);

 private:
  enum Variant : size_t { kNormal, kInDanger, kSeen, kVariantCount };

  std::array<Menu::CItem*, kVariantCount> arrows_{};
  Variant variant_ = kNormal;
  int lastHero_ = Hero::kNone;
};

/// How many of the level's collectibles have been taken.
class CollectibleCounter {
 public:
  explicit CollectibleCounter(Menu::CPage& page);

  void Update();
  void Draw(const HudVisibility& visibility, float step) { Hud::FadeTowards(group_, visibility.alpha, step); }

  const Menu::CItem& Group() const { return group_; }

 private:
  Menu::CItem& group_;
  Menu::CItemText& text_;
  std::optional<std::pair<uint32_t, uint32_t>> shown_;
};

/// Where a click belongs to the HUD and not to the level, whether or not anything is shown there.
class HudHitRects {
 public:
  /// Takes the places that the items have now.
  void Build(Menu::CPage& page);
  bool Contains(const Tresk::Vector2& point) const;

 private:
  Tresk::Array<HudRect> rects_;
};
