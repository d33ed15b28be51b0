#pragma once

#include "engine/core/math/vector.h"

namespace Menu {

/// A stretch of one axis of the screen.
struct ScreenSpan {
  float start = 0;
  float length = 1;
};

struct ScreenRect {
  ScreenSpan x;
  ScreenSpan y;
};

/// Along one axis, where an item lay in its parent on the design screen.
struct AnchorAxis {
  struct Ties {
    bool start = false;
    bool end = false;
    bool centre = false;
  };

  static AnchorAxis Capture(ScreenSpan item, ScreenSpan parent, float pivot);
  /// Its place in a parent that has changed, when every length is multiplied by `factor`.
  ScreenSpan Resolve(ScreenSpan parent, Ties ties, float factor) const;
  float PivotFor(float newLength) const { return length != 0 ? pivot * newLength / length : pivot; }

  float toStart = 0;  ///< From the item's start to the parent's start, and to the parent's end.
  float toEnd = 0;
  float length = 0;
  float relativeCentre = 0;  ///< As a share of the parent's length.
  float pivot = 0;
};

struct AnchorRecord {
  AnchorAxis x;
  AnchorAxis y;
};

}  // namespace Menu
