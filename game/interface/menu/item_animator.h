#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math/vector.h"

namespace Menu {
class CItem;
}

/// The edges of the screen that a slide comes from or goes to.
namespace SlideSide {
inline constexpr uint32_t kLeft = 1;
inline constexpr uint32_t kTop = 2;
inline constexpr uint32_t kRight = 4;
inline constexpr uint32_t kBottom = 8;
}  // namespace SlideSide

/// `position`, or else the item's screen position, pushed just past those edges.
Tresk::Vector2 OffScreenPoint(const Menu::CItem& item, std::optional<Tresk::Vector2> position,
                              uint32_t sides);

/// Slides, fades, pops and reveals one item; without an item it does nothing. Times are seconds, and
/// positions are screen positions. A tween takes effect at the next Update.
struct ItemAnimator {
  struct Tween {
    bool active = false;
    float elapsed = 0;
    float duration = 0;
  };
  struct MoveTween : Tween {
    Tresk::Vector2 from;
    Tresk::Vector2 to;
    bool easeIn = false;  ///< Speeds up instead of slowing down.
  };
  struct AlphaTween : Tween {
    float from = 0;
    float to = 0;
  };
  struct PopTween : Tween {
    float peak = 1;
  };
  struct RevealTween : Tween {
    float delay = 0;
    bool reverse = false;
  };

  /// Stops every tween, and takes the item's screen position as the base position.
  void Bind(Menu::CItem* target);
  void Update(float step);

  /// These three also put the item at the start at once. A slide without a position uses the base position.
  void StartMove(const Tresk::Vector2& from, const Tresk::Vector2& to, float duration, bool easeIn = false);
  void SlideIn(uint32_t sides, float duration, std::optional<Tresk::Vector2> target = {});
  void SlideOut(uint32_t sides, float duration, std::optional<Tresk::Vector2> start = {});
  void StartFade(float from, float to, float duration);
  /// From the item's present alpha.
  void FadeTo(float to, float duration);
  /// Scales it from 0 up to `peak` and back to 1.
  void StartPop(float peak, float duration);
  /// Unfolds it sideways from a width of 0, or with `reverse` folds it away.
  void StartReveal(float duration, float delay, bool reverse);

  bool IsActive() const { return move.active || alpha.active || pop.active || reveal.active; }

  Menu::CItem* item = nullptr;
  Tresk::Vector2 basePosition;
  MoveTween move;
  AlphaTween alpha;
  PopTween pop;
  RevealTween reveal;
};
