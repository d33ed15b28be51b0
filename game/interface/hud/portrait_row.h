#pragma once

#include <array>

#include "game/interface/menu/item_animator.h"
#include "game/interface/menu/item_nine_grid.h"
#include "game/interface/presentation/dialogue_code.h"

/// One speaker's portrait in the dialogue box, in up to three expressions.
class PortraitRow {
 public:
  enum class State { Hidden, Appearing, Shown, ChangingExpression, Disappearing };
  /// By DialogueMood. The first stands in for those that are null.
  using Expressions = std::array<Menu::CItemNineGrid*, 3>;

  /// Hides them, and takes their present places as their homes.
  void Bind(const Expressions& items);
  void Update(float step);

  /// Slides in from that side of the screen; on the side opposite its home it is mirrored.
  void Appear(DialogueMood mood, bool left);
  /// These two do nothing unless the portrait is shown and at rest.
  void ChangeExpression(DialogueMood mood);
  void Disappear();

  State GetState() const { return state_; }
  bool IsIdle() const { return state_ == State::Hidden || state_ == State::Shown; }

 private:
  size_t ExpressionFor(DialogueMood mood) const;
  /// Mirrors the expression if need be, and returns where it stands on the row's side.
  Tresk::Vector2 TurnToSide(size_t expression);
  uint32_t Side() const { return left_ ? SlideSide::kLeft : SlideSide::kRight; }
  void AdvanceState();

  Expressions items_{};
  std::array<ItemAnimator, 3> animators_;
  State state_ = State::Hidden;
  size_t current_ = 0;
  /// Differs from `current_` only while the expression changes.
  size_t next_ = 0;
  bool left_ = false;
};
