/*
 * Records how an item lay in its parent along one axis, and uses that to place it again when the
 * parent or the scale changes.
 */
#include "game/interface/menu/anchors.h"

#include <algorithm>

namespace Menu {

AnchorAxis AnchorAxis::Capture(ScreenSpan item, ScreenSpan parent, float pivot) {
  const float centre = item.start + item.length / 2 - parent.start;
  return {.toStart = parent.start - item.start,
          .toEnd = parent.start + parent.length - item.start,
          .length = item.length,
          .relativeCentre = parent.length != 0 ? centre / parent.length : 0,
          .pivot = pivot};
}

ScreenSpan AnchorAxis::Resolve(ScreenSpan parent, Ties ties, float factor) const {
  const float parentEnd = parent.start + parent.length;
  const float scaled = length * factor;
  if (ties.start) {
    // When both ends are tied, the item stretches. At 0.1 with length 0.3 in a parent of length 1,
    // the gap to the end is 0.6; a parent of length 2 with factor 1 gives start 0.1 and length
    // 1.3. Gaps that no longer fit give length 0.
    const float start = parent.start - toStart * factor;
    return {start, ties.end ? std::max(parentEnd - (toEnd - length) * factor - start, 0.0f) : scaled};
  }
  if (ties.end) return {parentEnd - toEnd * factor, scaled};
  // Half of toStart + toEnd is the distance from the item's start to the parent's centre.
  if (ties.centre) return {parent.start + parent.length / 2 - (toStart + toEnd) / 2 * factor, scaled};
  return {relativeCentre * parent.length + parent.start - scaled / 2, scaled};
}

}  // namespace Menu
