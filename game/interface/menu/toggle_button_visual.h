#pragma once

#include <array>

#include "game/interface/menu/item_animator.h"

/// Flips a button between its two pictograms: the "PICTO_ON" and "PICTO_OFF" that each of its visuals
/// "BASIC", "CLIC" and "SELECT" must have.
class ToggleButtonVisual {
 public:
  void Bind(Menu::CItem& button);
  void Update(float step);

  /// Unless `atOnce`, one pictogram folds away and then the other unfolds.
  void SetOn(bool on, bool atOnce);
  bool IsFlipping() const;
  /// Gives the "PICTO" inside the on or the off pictograms the frame of `sprite`.
  void SetPictogram(bool on, Menu::CItem& sprite);

 private:
  using Pictograms = std::array<ItemAnimator, 3>;

  Pictograms on_;
  Pictograms off_;
};
