/*
 * Moves a panel between a shut and an open x position, by dragging or by itself, and works out
 * whether the player wants to change the pause. Each Update reads the pointer, then updates the
 * drag, then moves the panel, and judges the request last from the new position. The panel does
 * not open by itself on a request: it rests where the `paused` argument puts it.
 */
#include "game/interface/hud/widgets/pause_slider.h"

#include <algorithm>

#include "game/interface/menu/page.h"
#include "game/interface/menu/pointer_queries.h"

namespace {

/// Screen widths per second.
constexpr float kSlideSpeed = 0.5f;
constexpr float kRestTolerance = 0.01f;
/// Seconds from which a press is no click.
constexpr float kLongPress = 0.333f;
/// Screen widths per frame.
constexpr float kFlickVelocity = 0.0015f;

// How far open a drag must bring the panel, from 0 to 1; a flick need not go as far.
constexpr float kOpenThreshold = 0.66f;
constexpr float kOpenFlickThreshold = 0.1f;
constexpr float kCloseThreshold = 0.33f;
constexpr float kCloseFlickThreshold = 0.9f;

}  // namespace

PauseSlider::PauseSlider(Menu::CItem& panel)
    : panel_(panel),
      tab_(panel.Require("BUTTON_SLIDE")),
      open_(panel.GetScreenPosition()),
      closedX_(open_.x - tab_.GetScreenCentre().x) {
  // The layout's open position has already been measured by the initialisers. With open_.x at 0
  // and the tab's centre at 0.3, closedX_ is -0.3, which puts the tab's centre on the screen's
  // left edge.
  tab_.userValue = 0;
  MoveTo(closedX_);
}

void PauseSlider::Update(bool paused, float step) {
  TrackPointer(step);
  UpdateDrag();
  if (dragging_) {
    MoveTo(std::max(closedX_, std::min(PointerPosition().x - grabOffset_, open_.x)));
  } else {
    MoveTo(Tresk::MoveTowards(x_, RestX(paused), kSlideSpeed * step));
  }
  request_ = !WantsChange(paused) ? PauseSlide::None : paused ? PauseSlide::Resume : PauseSlide::Pause;
}

void PauseSlider::TrackPointer(float step) {
  if (PointerPressed()) {
    pressTime_ = 0;
    // Starting from the press position makes the first velocity 0 instead of a jump from where the
    // last press ended.
    lastPointerX_ = PointerPosition().x;
  } else if (PointerHeld()) {
    pressTime_ += step;
  }
  // The velocity is kept once the button is up, so WantsChange can still read the flick.
  if (!PointerHeld()) return;
  pointerVelocity_ = PointerPosition().x - lastPointerX_;
  lastPointerX_ = PointerPosition().x;
}

void PauseSlider::UpdateDrag() {
  const Tresk::Vector2 pointer = PointerPosition();
  const HudRect tab = HudRect::Of(tab_);
  if (!enabled) {
    dragging_ = false;
  } else if (dragging_) {
    // The drag survives the frame of the release so that the flick can be judged. Leaving the
    // tab's height drops it, and the panel glides back to rest.
    dragging_ = (PointerHeld() || PointerReleased()) && pointer.y >= tab.min.y && pointer.y <= tab.max.y;
  } else if (PointerPressed() && tab.Contains(pointer)) {
    dragging_ = true;
    grabOffset_ = pointer.x - x_;
  }
}

void PauseSlider::MoveTo(float x) {
  x_ = x;
  panel_.SetScreenPosition({x, open_.y});
  panel_.RefreshTransform();
}

bool PauseSlider::WantsChange(bool paused) const {
  // A click counts only after a short press with the panel at rest, so letting go after a drag is
  // not also taken as a click.
  const bool tapped = pressTime_ < kLongPress && Tresk::AbsF(x_ - RestX(paused)) <= kRestTolerance;
  if (tab_.Page().WasClicked(&tab_) && tapped) return true;
  if (!dragging_) return false;

  // With closedX_ at -0.3 and open_.x at 0, an x of -0.1 gives 0.67, enough to ask for a pause
  // while still dragging. An x of -0.26 gives 0.13, enough only when released with a flick to the
  // right.
  const float openness = (x_ - closedX_) / (open_.x - closedX_);
  const float flick = PointerReleased() ? pointerVelocity_ : 0;
  if (paused) return openness < (flick < -kFlickVelocity ? kCloseFlickThreshold : kCloseThreshold);
  return openness > (flick > kFlickVelocity ? kOpenFlickThreshold : kOpenThreshold);
}
