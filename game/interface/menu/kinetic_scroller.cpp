/*
 * Turns pointer movement into the screen position of a menu item, with momentum, range limits and
 * snapping. Update lets a held pointer drag the position, glides by the remaining velocity if
 * nothing is dragged, pulls toward a snap point, and last hands the position to the moved item.
 * The steps share `position` and `velocity`, and they shift the position through MoveTo, which
 * keeps it in range. Call Bind first and add excluded items and snap points after it, because it
 * clears both.
 */
#include "game/interface/menu/kinetic_scroller.h"

#include <algorithm>
#include <utility>

#include "game/framework/game.h"
#include "game/interface/menu/item.h"
#include "game/interface/menu/pointer_queries.h"

using Tresk::AbsF;
using Tresk::Vector2;

namespace {

constexpr float Vector2::*kAxes[] = {&Vector2::x, &Vector2::y};

/// A flick that is faster glides on without snapping.
constexpr float kSnapBelowSpeed = 0.5f;
constexpr float kSnapSpeedGain = 0.05f;
constexpr float kSlowestSnapLimit = 0.1f;
constexpr float kSnapLimitRange = 0.4f;
constexpr float kSnapBrakingDistance = 0.05f;

/// Along one axis, speeds up toward a point that is `distance` away, and returns the stretch covered.
float StepToward(float distance, float& speed, float step) {
  // The limit falls near the point so that the approach slows down: 0.5 at a distance of 0.05 or
  // more, 0.3 at 0.025, and close to 0.1 just before arrival.
  const float limit =
      kSlowestSnapLimit + kSnapLimitRange * std::min(AbsF(distance) / kSnapBrakingDistance, 1.0f);
  speed = std::clamp(speed + std::copysign(kSnapSpeedGain, distance), -limit, limit);
  const float travel = speed * step;
  // A positive product means that the step falls short of the point. With 0.01 to go and a travel
  // of 0.02 it is negative, so the step is cut to exactly 0.01 and the speed is dropped.
  if ((distance - travel) * distance > 0) return travel;
  speed = 0;
  return distance;
}

}  // namespace

void KineticScroller::Bind(Menu::CItem& moved, Menu::CItem& content, std::optional<Vector2> centre) {
  moved_ = &moved;
  content_ = &content;
  // ComputeRange reads the content's screen position and world scale, so the transforms must be
  // current before it runs.
  moved.RefreshTransform();
  content.RefreshTransform();
  excludedItems.Clear();
  ComputeRange();
  held_ = dragging_ = false;
  lastPointer_ = velocity = snapAnchor = snapVelocity_ = {};
  if (centre) {
    MoveTo(Vector2{0.5f, 0.5f} - *centre);
    moved.SetScreenPosition(position);
  }
  ClearSnapPoints();
  snapIndex = Tresk::kNoIndex;
}

void KineticScroller::ComputeRange() {
  position = content_->GetScreenPosition();
  const Vector2 extent = content_->Node().worldScale * content_->size;
  for (const auto axis : kAxes) {
    // Content 1.5 screens wide may move between -0.5 and 0, which keeps the screen covered. Along
    // an axis where it is smaller than the screen, both limits equal its present position and pin
    // it there.
    const bool scrolls = extent.*axis >= 1;
    minimum.*axis = scrolls ? 1 - extent.*axis : position.*axis;
    maximum.*axis = scrolls ? 0 : position.*axis;
  }
}

void KineticScroller::MoveTo(const Vector2& target) {
  for (const auto axis : kAxes)
    position.*axis = std::min(std::max(target.*axis, minimum.*axis), maximum.*axis);
}

void KineticScroller::Update() {
  const float step = Game::InterfaceFrameTime();
  const bool wasHeld = std::exchange(held_, PointerHeld());
  if (held_) {
    FollowPointer(wasHeld, step);
  } else {
    dragging_ = false;
  }
  if (!dragging_) Glide(step);
  Snap(step);
  moved_->SetScreenPosition(position);
}

void KineticScroller::FollowPointer(bool wasHeld, float step) {
  const Vector2 pointer = PointerPosition();
  const Vector2 movement = pointer - std::exchange(lastPointer_, pointer);
  const auto isUnderPointer = [&](const Menu::CItem* item) { return item && item->HitTest(pointer); };
  if (PointerPressed() && std::ranges::none_of(excludedItems, isUnderPointer)) dragging_ = true;
  // In the first frame of a hold, `movement` is measured from wherever the pointer was last
  // followed, so it is not applied. The drag begins to move things one frame later.
  if (!dragging_ || !wasHeld) return;

  MoveTo(position + movement);
  if (step > 0) velocity = movement / step;
}

void KineticScroller::Glide(float step) {
  MoveTo(position + velocity * step);
  velocity = velocity * damping;
  for (const auto axis : kAxes) {
    if (AbsF(velocity.*axis) < stopThreshold.*axis) velocity.*axis = 0;
  }
}

void KineticScroller::Snap(float step) {
  if (snapPoints.Empty()) return;
  if (held_) snapIndex = Tresk::kNoIndex;
  if (held_ || Tresk::Length(velocity) > kSnapBelowSpeed) return;

  // The choice is made once and kept until the pointer is held again or the index no longer fits
  // the list. The glide's velocity becomes the starting speed of the snap, and is then cleared so
  // that Glide adds nothing to it.
  if (snapIndex < 0 || static_cast<size_t>(snapIndex) >= snapPoints.Size()) {
    snapVelocity_ = velocity;
    snapIndex = ChooseSnapPoint();
  }
  velocity = {};
  const Vector2 distance = snapAnchor - (position + snapPoints[static_cast<size_t>(snapIndex)]);
  MoveTo(position + Vector2{StepToward(distance.x, snapVelocity_.x, step),
                            StepToward(distance.y, snapVelocity_.y, step)});
  for (const auto axis : kAxes) {
    float& speed = snapVelocity_.*axis;
    // At the edge of the range the point may be out of reach, so the speed that pushes outward is
    // dropped.
    if (speed < 0 ? position.*axis <= minimum.*axis : position.*axis >= maximum.*axis) speed = 0;
  }
}

int KineticScroller::ChooseSnapPoint() const {
  const auto rank = [this](const Vector2& point) {
    const Vector2 distance = snapAnchor - (position + point);
    const bool againstFlick = Dot(distance, velocity) <= 0;
    // False sorts before true, so points that lie in the direction of the flick win over nearer
    // ones behind it. Without velocity every point ranks as true and the nearest wins.
    return std::pair(againstFlick, Dot(distance, distance));
  };
  return static_cast<int>(std::ranges::min_element(snapPoints, {}, rank) - snapPoints.begin());
}
