/*
 * Runs a small state machine that slides one portrait in and out and cross-fades between its
 * expressions. Appear, ChangeExpression and Disappear only set the state and start animations.
 * Update then ends a state whose animations have stopped, advances the animators and decides which
 * items are visible.
 */
#include "game/interface/hud/portrait_row.h"

namespace {

constexpr float kSlideTime = 0.5f;
constexpr float kCrossFadeTime = 0.75f;

}  // namespace

void PortraitRow::Bind(const Expressions& items) {
  *this = {};
  items_ = items;
  for (size_t i = 0; i < items_.size(); ++i) {
    animators_[i].Bind(items_[i]);
    if (items_[i]) items_[i]->SetVisible(false);
  }
}

// Falls back to index 0 without checking it, so Bind needs a first item that is not null.
size_t PortraitRow::ExpressionFor(DialogueMood mood) const {
  const auto index = static_cast<size_t>(mood);
  return index < items_.size() && items_[index] ? index : 0;
}

Tresk::Vector2 PortraitRow::TurnToSide(size_t expression) {
  Menu::CItemNineGrid& item = *items_[expression];
  const Tresk::Vector2 home = animators_[expression].basePosition;
  // A home at x 0.1 counts as left. With a width of 0.3 and `left_` false, the item is flipped and
  // stands at 1 - (0.3 + 0.1) = 0.6, as far from the right edge as it was from the left.
  const bool mirrored = (home.x < 0.5f) != left_;
  item.Sprite().flipU = mirrored;
  return {mirrored ? 1 - (item.size.x + home.x) : home.x, home.y};
}

void PortraitRow::Appear(DialogueMood mood, bool left) {
  state_ = State::Appearing;
  current_ = next_ = ExpressionFor(mood);
  left_ = left;
  animators_[current_].SlideIn(Side(), kSlideTime, TurnToSide(current_));
  // An earlier change of expression may have left this one faded out.
  items_[current_]->SetAlpha(1);
}

void PortraitRow::ChangeExpression(DialogueMood mood) {
  if (state_ != State::Shown || ExpressionFor(mood) == current_) return;
  state_ = State::ChangingExpression;
  next_ = ExpressionFor(mood);
  items_[next_]->SetScreenPosition(TurnToSide(next_));
  animators_[current_].FadeTo(0, kCrossFadeTime);
  animators_[next_].FadeTo(1, kCrossFadeTime);
}

void PortraitRow::Disappear() {
  if (state_ != State::Shown) return;
  state_ = State::Disappearing;
  animators_[current_].SlideOut(Side(), kSlideTime, TurnToSide(current_));
}

void PortraitRow::Update(float step) {
  AdvanceState();
  for (size_t i = 0; i < items_.size(); ++i) {
    animators_[i].Update(step);
    if (items_[i]) items_[i]->SetVisible(state_ != State::Hidden && (i == current_ || i == next_));
  }
}

void PortraitRow::AdvanceState() {
  // A cross-fade runs two animators; in the other states both indices are the same.
  if (IsIdle() || animators_[current_].IsActive() || animators_[next_].IsActive()) return;
  state_ = state_ == State::Disappearing ? State::Hidden : State::Shown;
  current_ = next_;
}
