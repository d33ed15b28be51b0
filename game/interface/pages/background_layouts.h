#pragma once

#include <span>

#include "engine/core/containers/array.h"
#include "engine/core/math/vector.h"

namespace Menu {
class CItem;
}

/// Layers of scenery that scroll sideways, each at its own speed, and wrap around.
class BackgroundLayouts {
 public:
  /// One layer for each speed (screen widths per second), from the required items "BG_LAYOUT_1" and up below
  /// `scope`. The children of a layer are its pieces, side by side.
  void Build(Menu::CItem& scope, std::span<const float> speeds);
  void Update(float step);
  void Clear() { layouts_.ClearAndShrink(); }

 private:
  struct BackgroundPiece {
    Menu::CItem* item = nullptr;
    Tresk::Vector2 offset;  ///< From its layer.
  };
  struct BackgroundLayout {
    Menu::CItem* item = nullptr;
    Tresk::Array<BackgroundPiece> pieces;
    float offset = 0;
    float speed = 0;
    float wrapWidth = 0;
  };

  Tresk::Array<BackgroundLayout> layouts_;
};
