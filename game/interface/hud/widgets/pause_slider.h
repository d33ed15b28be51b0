#pragma once

#include "game/base/input_context.h"
#include "game/interface/hud/hud_common.h"

/// The drawer at the screen's left edge, with the tab by which it is clicked or dragged open and shut. It
/// only asks for a pause or its end, and rests where the game's state says.
class PauseSlider {
 public:
  /// The layout has the panel open; this shuts it.
  explicit PauseSlider(Menu::CItem& panel);

  void Update(bool paused, float step);
  void EndDrag() { dragging_ = false; }

  Menu::CItem& Tab() const { return tab_; }
  /// In this frame.
  PauseSlide Request() const { return request_; }
  bool IsDragging() const { return dragging_; }

  bool enabled = true;

 private:
  void TrackPointer(float step);
  void UpdateDrag();
  void MoveTo(float x);
  float RestX(bool paused) const { return paused ? open_.x : closedX_; }
  bool WantsChange(bool paused) const;

  Menu::CItem& panel_;
  Menu::CItem& tab_;
  Tresk::Vector2 open_;
  float closedX_ = 0;
  float x_ = 0;

  bool dragging_ = false;
  /// From the panel's left edge to the pointer that drags it.
  float grabOffset_ = 0;
  float lastPointerX_ = 0;
  /// Per frame, while the button was last held.
  float pointerVelocity_ = 0;
  float pressTime_ = 0;
  PauseSlide request_ = PauseSlide::None;
};
