/*
 * Runs the options page: four plain buttons, then four toggles that mirror the profile. Clicks
 * write to the profile first and update the visuals after. A question about resetting progress
 * suspends click handling until it is answered, though toggles and music go on. Changing the
 * language updates labels at once but the music only after a delay, which OnHide cuts short.
 */
#include "game/interface/pages/options/menu_main.h"

#include <algorithm>

#include "game/framework/progress/profile_manager.h"
#include "game/framework/services/sound_manager.h"
#include "game/interface/gui/gui_manager.h"
#include "game/interface/gui/text_styles.h"
#include "game/interface/hud/hud_confirm.h"
#include "game/interface/menu/page_toolkit.h"

using Menu::CItem;

namespace {

constexpr float kMusicDelay = 1.333f;
constexpr float kCentreAspectBlend = 0.5f;

/// By CMenuMain::Button.
constexpr struct {
  // The entries must keep the order of the Button enum, as BindItems and ShowLanguage index them
  // with it.
  const char* column;
  const char* name;
  const char* label;
} kButtons[] = {
    {"OPTIONS_LEFT", "BUTTON_GALLERY", "OPTIONS_BUTTON_GALERY"},
    {"OPTIONS_LEFT", "BUTTON_CREDITS", "OPTIONS_BUTTON_CREDIT"},
    {"OPTIONS_LEFT", "BUTTON_PROFIL", "OPTIONS_BUTTON_PROFIL"},
    {"OPTIONS_LEFT", "BUTTON_LANGUAGE", "OPTIONS_BUTTON_LANGUAGE"},
    {"OPTIONS_RIGHT", "BUTTON_SOUND", "OPTIONS_BUTTON_SOUND"},
    {"OPTIONS_RIGHT", "BUTTON_MUSIC", "OPTIONS_BUTTON_MUSIC"},
    {"OPTIONS_RIGHT", "BUTTON_HELP", "OPTIONS_BUTTON_AIDE"},
    {"OPTIONS_RIGHT", "BUTTON_CONTROL", "OPTIONS_BUTTON_CONTROL"},
};

/// In the order of kSupportedLanguages.
constexpr std::array<const char*, kSupportedLanguages.size()> kLanguagePictures = {
    "PICTO_ENG", "PICTO_GER", "PICTO_FR",  "PICTO_SPN", "PICTO_ITA",
    "PICTO_POR", "PICTO_ARB", "PICTO_SWD", "PICTO_NRW", "PICTO_POL"};

ProfileOptions& Options() { return Game::Profile().options; }

// An unsupported language counts as English, so the search has an entry to find and the index
// stays in range.
size_t LanguageIndex() {
  return std::ranges::find(kSupportedLanguages, SupportedOrEnglish(Options().language)) -
         kSupportedLanguages.begin();
}

// The exchange returns the old value, so options are committed only when the language really
// changes.
void SetLanguage(LanguageId language) {
  if (std::exchange(Options().language, language) != language) Game::Profile().CommitOptions();
}

}  // namespace

void CMenuMain::OnShow() {
  CMenuPage::OnShow();
  ApplyFontMetrics(*this);
  BindItems();
  SetButtonSounds(ButtonSound::kChange, {"BUTTON_GALLERY", "BUTTON_CREDITS", "BUTTON_PROFIL"});
  // Writes the supported language back to the profile, so that later readers see the one the page
  // shows.
  SetLanguage(SupportedOrEnglish(Options().language));
  ShowLanguage();
  HoldBackground();
  awaitsAnswer_ = false;
  SetMenuMusic();
  BindPointer(buttons_[kGallery], backButton_);
}

void CMenuMain::BindItems() {
  CItem& centre = Root().RequireChild("CONTAINER_CENTER");
  AspectScale(centre, kCentreAspectBlend);
  for (size_t i = 0; i < kButtonCount; ++i)
    buttons_[i] = &centre.Require(kButtons[i].column).Require(kButtons[i].name);
  backButton_ = &Root().RequireChild("CONTAINER_LEFT").Require("BUTTON_BACK");
  for (size_t i = kSound; i < kButtonCount; ++i) {
    ToggleOf(i).Bind(*buttons_[i]);
    ToggleOf(i).SetOn(IsOn(i), true);
  }
  CItem& devices = Root().RequireChild("CONTAINER_SPRITES").RequireChild("PC");
  // For this toggle, on means gamepad and off means touch.
  ToggleOf(kControl).SetPictogram(true, devices.Require("GAMEPAD"));
  ToggleOf(kControl).SetPictogram(false, devices.Require("TOUCH"));
}

void CMenuMain::ShowLanguage() {
  Root().RequireChild("CONTAINER_TOP").Require("TEXT").SetTextId("PAGE_OPTIONS");
  CItem& picture = Root().RequireChild("CONTAINER_SPRITES").Require(kLanguagePictures[LanguageIndex()]);
  // Each visual of a button has its own text and picture, so all three are written; otherwise an
  // old label would appear as the button changes state.
  for (const std::string_view visual : kLiveVisuals) {
    CopyPicture(buttons_[kLanguage]->Require(visual).Require("PICTO_LANGUAGE"), picture);
    for (size_t i = 0; i < kButtonCount; ++i)
      buttons_[i]->Require(visual).Require("TEXT").SetTextId(kButtons[i].label);
  }
}

// The array follows the enum from kSound on: kHelp is 6, less 4 gives entry 2, the help option. A
// button before kSound would index out of range.
bool CMenuMain::IsOn(size_t button) {
  const ProfileOptions& options = Options();
  return std::array{options.sound != 0, options.music != 0, options.help != 0,
                    options.UsesGamepad()}[button - kSound];
}

void CMenuMain::OnActive() {
  // SetMenuMusic clears the delay, so the countdown fires once.
  if (musicDelay_ && (*musicDelay_ -= FrameTime()) <= 0) SetMenuMusic();
  if (awaitsAnswer_) {
    TakeResetAnswer();
  } else {
    HandleClick();
  }
  for (ToggleButtonVisual& toggle : toggles_) toggle.Update(FrameTime());
  UpdateActive();
}

void CMenuMain::OnHide() {
  // A change of music still waiting is applied now, since the countdown runs only in OnActive.
  if (musicDelay_) SetMenuMusic();
  CMenuPage::OnHide();
}

void CMenuMain::HandleClick() {
  if (WasClicked(backButton_)) GoTo(PageName::kTitle);
  if (WasClicked(buttons_[kGallery])) GoTo(PageName::kGallery);
  if (WasClicked(buttons_[kCredits])) GoTo(PageName::kCredits);
  if (WasClicked(buttons_[kProfile])) AskToReset();
  if (WasClicked(buttons_[kLanguage])) ChooseNextLanguage();
  for (size_t i = kSound; i < kButtonCount; ++i) {
    // Clicks during a flip are dropped, so the option changes at most once per flip.
    if (WasClicked(buttons_[i]) && !ToggleOf(i).IsFlipping()) Flip(i);
  }
}

// The remainder wraps from the last language to the first. Every click restarts the delay, so
// stepping quickly through several languages changes the music once, at the end.
void CMenuMain::ChooseNextLanguage() {
  SetLanguage(kSupportedLanguages[(LanguageIndex() + 1) % kSupportedLanguages.size()]);
  ShowLanguage();
  musicDelay_ = kMusicDelay;
}

// The default case stands for kControl, the one toggle left.
void CMenuMain::Flip(size_t button) {
  const bool on = !IsOn(button);
  switch (button) {
    case kSound: Options().sound = on; break;
    case kMusic: Options().music = on; break;
    case kHelp: Options().help = on; break;
    default: Options().inputMode = on ? InputMode::Gamepad : InputMode::MouseAndKeyboard;
  }
  Game::Profile().CommitOptions();
  ToggleOf(button).SetOn(on, false);
}

// Without a confirm box nothing is asked and the page does not start waiting.
void CMenuMain::AskToReset() {
  awaitsAnswer_ = CHUDConfirm::Instance() != nullptr;
  if (awaitsAnswer_) CHUDConfirm::Instance()->Ask("RESET_PROFILE");
}

// Polled each frame while waiting. If the confirm box has disappeared, that counts as no. A yes
// clears the progress but keeps the options, apart from controlsChosen.
void CMenuMain::TakeResetAnswer() {
  const CHUDConfirm* question = CHUDConfirm::Instance();
  if (question && !question->IsAnswered()) return;
  if (question && question->IsYes()) {
    Game::Profile().progress = {};
    Options().controlsChosen = false;
    Game::Profile().changed = true;
  }
  awaitsAnswer_ = false;
  BindPointer(buttons_[kGallery], backButton_);
}

// French has a track of its own; all other languages share one.
void CMenuMain::SetMenuMusic() {
  musicDelay_.reset();
  Game::Sound().SetMusic(Options().language == LanguageId::FR ? "MENUS/MAIN_LOOP" : "MENUS/MAIN_VA_LOOP", 0);
}
