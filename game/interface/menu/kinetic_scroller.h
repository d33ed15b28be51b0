#pragma once

#include <optional>

#include "engine/core/containers/array.h"
#include "engine/core/math/vector.h"

namespace Menu {
class CItem;
}

/// Lets the player drag content that is larger than the screen. It glides on when let go, stays within its
/// range and settles on a snap point. Lengths are in screen units.
class KineticScroller {
 public:
  /// Starts afresh but for the damping; `centre` is a point of the content to bring to the screen's centre.
  void Bind(Menu::CItem& moved, Menu::CItem& content, std::optional<Tresk::Vector2> centre = {});
  /// Once a frame, while the items exist.
  void Update();

  /// Takes the position and the range from the content as it now stands.
  void ComputeRange();
  /// Sets `position`, within the range. The item follows at the next Update.
  void MoveTo(const Tresk::Vector2& target);
  void ClearSnapPoints() { snapPoints.ClearAndShrink(); }
  bool IsDragging() const { return dragging_; }

  Tresk::Vector2 position;  ///< The moved item's screen position.
  Tresk::Vector2 minimum;
  Tresk::Vector2 maximum;
  Tresk::Vector2 velocity;  ///< Per second.
  Tresk::Vector2 damping;   ///< The share of the velocity that outlasts one update.
  Tresk::Vector2 stopThreshold{0.01f, 0.01f};
  /// No drag starts over these.
  Tresk::Array<Menu::CItem*> excludedItems;
  /// Points of the content, one of which comes to rest on the screen point `snapAnchor`.
  Tresk::Array<Tresk::Vector2> snapPoints;
  Tresk::Vector2 snapAnchor;
  int snapIndex = Tresk::kNoIndex;

 private:
  void FollowPointer(bool wasHeld, float step);
  void Glide(float step);
  void Snap(float step);
  int ChooseSnapPoint() const;

  Menu::CItem* moved_ = nullptr;
  Menu::CItem* content_ = nullptr;
  bool held_ = false;
  bool dragging_ = false;
  Tresk::Vector2 lastPointer_;
  Tresk::Vector2 snapVelocity_;
};
