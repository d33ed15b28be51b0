#pragma once

#include <array>
#include <optional>

#include "game/interface/menu/menu_page.h"
#include "game/interface/menu/toggle_button_visual.h"

/// The options page. Each change goes into the profile, and takes effect, at once.
class CMenuMain : public CMenuPage {
 public:
  using CMenuPage::CMenuPage;

  void OnShow() override;
  void OnActive() override;
  void OnHide() override;

 private:
  enum Button : size_t {
    kGallery,
    kCredits,
    kProfile,
    kLanguage,
    kSound,
    kMusic,
    kHelp,
    kControl,
    kButtonCount
  };

  void BindItems();
  void ShowLanguage();
  ToggleButtonVisual& ToggleOf(size_t button) { return toggles_[button - kSound]; }
  static bool IsOn(size_t button);

  void HandleClick();
  void ChooseNextLanguage();
  void Flip(size_t button);
  void AskToReset();
  void TakeResetAnswer();
  void SetMenuMusic();

  std::array<Menu::CItem*, kButtonCount> buttons_{};
  std::array<ToggleButtonVisual, kButtonCount - kSound> toggles_;
  Menu::CItem* backButton_ = nullptr;
  bool awaitsAnswer_ = false;
  /// Seconds until the music follows a change of language.
  std::optional<float> musicDelay_;
};
