/*
 * Keeps an animator for the on and the off pictogram of each live visual of a button, and folds
 * them against each other when the state changes. Bind comes first, then SetOn starts a flip, and
 * Update must run each frame to carry it through. All the visuals flip together, so whichever one
 * the button shows has the right pictogram.
 */
#include "game/interface/menu/toggle_button_visual.h"

#include <algorithm>

#include "game/interface/menu/item_nine_grid.h"
#include "game/interface/menu/page_toolkit.h"

namespace {

constexpr float kFoldTime = 0.075f;

void BindPictogram(ItemAnimator& animator, Menu::CItem& pictogram) {
  animator.Bind(&pictogram);
  // With the pivot in the middle, the pictogram folds about its own centre and not about a corner.
  pictogram.SetPivot(pictogram.size * 0.5f);
}

void ShowPictogram(ItemAnimator& animator, bool shown, bool atOnce) {
  if (!animator.item) return;
  if (atOnce) {
    // A reveal that still runs would overwrite the scale set here at the next Update.
    animator.reveal.active = false;
    animator.item->Node().SetScale({shown ? 1.0f : 0.0f, 1});
  } else {
    // The pictogram that goes folds at once, while the other waits for that same 0.075 s, so a
    // whole flip takes 0.15 s.
    animator.StartReveal(kFoldTime, shown ? kFoldTime : 0, /*reverse=*/!shown);
  }
  // A pictogram that is folding away must stay opaque to be seen doing so; only one hidden at once
  // gets an alpha of 0.
  animator.item->SetAlpha(shown || !atOnce ? 1 : 0);
}

}  // namespace

void ToggleButtonVisual::Bind(Menu::CItem& button) {
  for (size_t i = 0; i < on_.size(); ++i) {
    Menu::CItem& visual = button.Require(kLiveVisuals[i]);
    BindPictogram(on_[i], visual.Require("PICTO_ON"));
    BindPictogram(off_[i], visual.Require("PICTO_OFF"));
  }
}

void ToggleButtonVisual::Update(float step) {
  for (ItemAnimator& animator : on_) animator.Update(step);
  for (ItemAnimator& animator : off_) animator.Update(step);
}

void ToggleButtonVisual::SetOn(bool on, bool atOnce) {
  for (ItemAnimator& animator : on_) ShowPictogram(animator, on, atOnce);
  for (ItemAnimator& animator : off_) ShowPictogram(animator, !on, atOnce);
}

bool ToggleButtonVisual::IsFlipping() const {
  return std::ranges::any_of(on_, &ItemAnimator::IsActive) ||
         std::ranges::any_of(off_, &ItemAnimator::IsActive);
}

void ToggleButtonVisual::SetPictogram(bool on, Menu::CItem& sprite) {
  for (const ItemAnimator& animator : on ? on_ : off_) {
    // Before Bind the animators have no item, and a pictogram may lack a "PICTO"; both are passed
    // over.
    if (Menu::CItem* picture = animator.item ? animator.item->Find("PICTO") : nullptr)
      CopyPicture(*picture, sprite);
  }
}
