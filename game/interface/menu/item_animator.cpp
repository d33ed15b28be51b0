/*
 * Runs four independent tweens on one bound menu item: a move, a fade, a pop of its scale and a
 * sideways reveal. Bind clears them, the start methods arm them, and Update advances those that
 * are active and writes the result to the item. Pop and reveal both set the node's scale, and fade
 * and reveal both set its alpha. When such a pair runs together the reveal wins, because Update
 * handles it last.
 */
#include "game/interface/menu/item_animator.h"

#include <algorithm>

#include "game/interface/menu/item.h"

using Tresk::Square;
using Tresk::Vector2;

namespace {

/// The share of its duration that has passed: exactly 1 when it ends.
float Advance(ItemAnimator::Tween& tween, float step, float delay = 0) {
  tween.elapsed += step;
  // The delay counts within the same elapsed time: with a delay of 0.2 and a duration of 0.5 the
  // tween ends at 0.7, and at 0.45 it returns 0.5. A duration of 0 ends here and never reaches the
  // division.
  tween.active = tween.elapsed < tween.duration + delay;
  if (!tween.active) return 1;
  return tween.elapsed > delay ? (tween.elapsed - delay) / tween.duration : 0;
}

ItemAnimator::Tween Started(float duration) { return {.active = true, .duration = duration}; }

// Two half waves that meet at the peak. While the squared progress is below 0.5 the scale climbs
// from 0 to `peak`, then it falls to 1. With a peak of 1.2 and a squared progress of 0.5, floor is
// 1 and amplitude 0.1, which gives 0.1 + 1 + 0.1 = 1.2.
float PopScale(float peak, float progress) {
  const float eased = Square(progress);
  const float floor = eased < 0.5f ? 0.0f : 1.0f;
  const float amplitude = (peak - floor) / 2;
  return Tresk::SinF(Tresk::TwoPi * eased - Tresk::HalfPi) * amplitude + floor + amplitude;
}

}  // namespace

Vector2 OffScreenPoint(const Menu::CItem& item, std::optional<Vector2> position, uint32_t sides) {
  // Positions are top left corners, so an item 0.3 wide leaves at x = -0.3 on the left but at x =
  // 1 on the right. Left wins over right and top over bottom; an axis without a side keeps its
  // coordinate.
  const Vector2 point = position.value_or(item.GetScreenPosition());
  return {sides & SlideSide::kLeft    ? -item.size.x
          : sides & SlideSide::kRight ? 1
                                      : point.x,
          sides & SlideSide::kTop      ? -item.size.y
          : sides & SlideSide::kBottom ? 1
                                       : point.y};
}

void ItemAnimator::Bind(Menu::CItem* target) {
  *this = {};
  item = target;
  // This is where the node was last laid out, so an item moved in this frame needs
  // RefreshTransform before it is bound.
  if (item) basePosition = item->GetScreenPosition();
}

void ItemAnimator::Update(float step) {
  if (!item) return;
  if (move.active) {
    const float progress = Advance(move, step);
    // Halfway through, easing in has covered 0.25 of the way and easing out 0.75.
    const float eased = move.easeIn ? Square(progress) : 1 - Square(1 - progress);
    item->SetScreenPosition(move.from * (1 - eased) + move.to * eased);
  }
  if (alpha.active) {
    const float progress = Advance(alpha, step);
    item->SetAlpha(alpha.from * (1 - progress) + alpha.to * progress);
  }
  if (pop.active) {
    const float progress = Advance(pop, step);
    // Advance has just cleared `active` if this was the last step, so the pop ends on exactly 1
    // and not on a rounded sine.
    const float scale = pop.active ? PopScale(pop.peak, progress) : 1;
    item->Node().SetScale({scale, scale});
  }
  if (reveal.active) {
    const float progress = Advance(reveal, step, reveal.delay);
    const float width = reveal.reverse ? 1 - progress : progress;
    item->Node().SetScale({width, 1});
    // A forward reveal also stays hidden this way during its delay, when its progress is 0.
    item->SetAlpha(width == 0 ? 0 : 1);
  }
}

void ItemAnimator::StartMove(const Vector2& from, const Vector2& to, float duration, bool easeIn) {
  if (!item) return;
  move = {Started(duration), from, to, easeIn};
  item->SetScreenPosition(move.from);
}

void ItemAnimator::SlideIn(uint32_t sides, float duration, std::optional<Vector2> target) {
  const Vector2 to = target.value_or(basePosition);
  if (item) StartMove(OffScreenPoint(*item, to, sides), to, duration, /*easeIn=*/false);
}

void ItemAnimator::SlideOut(uint32_t sides, float duration, std::optional<Vector2> start) {
  const Vector2 from = start.value_or(basePosition);
  if (item) StartMove(from, OffScreenPoint(*item, from, sides), duration, /*easeIn=*/true);
}

void ItemAnimator::StartFade(float from, float to, float duration) {
  if (item) alpha = {Started(duration), from, to};
}

void ItemAnimator::FadeTo(float to, float duration) {
  if (item) StartFade(item->Alpha(), to, duration);
}

void ItemAnimator::StartPop(float peak, float duration) {
  if (item) pop = {Started(duration), peak};
}

void ItemAnimator::StartReveal(float duration, float delay, bool reverse) {
  if (item) reveal = {Started(duration), delay, reverse};
}
