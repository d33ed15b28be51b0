#pragma once

#include <optional>

#include "engine/core/math/vector.h"

/// How far the player has panned the free-look camera from the hero. It stays inside the level's camera zone.
class FreeLookPan {
 public:
  /// Starts over the hero, or at the nearest point of the zone when he stands outside it.
  void Begin(const Tresk::Vector3& hero);
  /// Follows the dragging mouse or the pad's camera stick.
  void Update(const Tresk::Vector3& hero);

  const Tresk::Vector3& Offset() const { return offset_; }

 private:
  Tresk::Vector3 ReadMouse();
  void Move(const Tresk::Vector3& hero, const Tresk::Vector3& move);

  Tresk::Vector3 offset_;
  /// Runs on a little past the zone's border, so that the view slides along it.
  Tresk::Vector3 panOffset_;
  /// Set while the mouse drags the view.
  std::optional<Tresk::Vector2> lastPointer_;
};
