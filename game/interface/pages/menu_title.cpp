/*
 * Sets up the title page and turns clicks on it into play, options or quit. OnShow binds five
 * animated parts, fills the progress counters, shows the title for the profile's language and
 * applies the starting alphas. After that, OnActive reads clicks first and then advances the
 * animation. BindItems has to run before Animate, which dereferences the item of each part.
 */
#include "game/interface/pages/menu_title.h"

#include "engine/graphics/graphic_globals.h"
#include "game/framework/flow/flow_manager.h"
#include "game/framework/progress/profile_manager.h"
#include "game/interface/gui/gui_manager.h"
#include "game/interface/pages/progress_counters.h"

namespace {

/// In the order of kSupportedLanguages.
constexpr std::array<const char*, kSupportedLanguages.size()> kLanguageSuffixes = {
    "EN", "GER", "FR", "SPN", "ITA", "POR", "ARB", "SWD", "NRW", "POL"};

// Walks every supported language rather than only the wanted one, so titles left visible from a
// previous language are hidden again. A language missing from kSupportedLanguages hides them all.
void ShowTitleIn(LanguageId language, Menu::CItem& container) {
  for (size_t i = 0; i < kSupportedLanguages.size(); ++i) {
    for (const std::string prefix : {"TITLE_", "SUBTITLE_"}) {
      container.Require(prefix + kLanguageSuffixes[i]).SetVisible(kSupportedLanguages[i] == language);
    }
  }
}

}  // namespace

void CMenuTitle::OnShow() {
  CMenuPage::OnShow();
  Menu::CItem& left = Root().RequireChild("CONTAINER_LEFT_PROPORTIONAL");
  BindItems(left, Root().RequireChild("CONTAINER_RIGHT_PROPORTIONAL"));
  SetButtonSounds(ButtonSound::kChange, {"BUTTON_PREFS", "BUTTON_PLAY", "BUTTON_VOL_VIREON"});
  ShowProgressCounters(*parts_[kBook].item, *parts_[kCompass].item);
  left.Require<Menu::CItemText>("TEXT").SetTextEntry(nullptr);
  ShowTitleIn(Game::Profile().options.language, left);
  HoldBackground();

  for (ItemAnimator& part : parts_) part.FadeTo(&part == &parts_[kText] ? 0 : 1, 0);
  Animate(0);
  UpdateActive();
  BindPointer(parts_[kPlay].item, nullptr);
}

void CMenuTitle::BindItems(Menu::CItem& left, Menu::CItem& right) {
  parts_[kPlay].Bind(&left.Require("BUTTON_PLAY"));
  parts_[kText].Bind(&left.Require("TEXT"));
  parts_[kPreferences].Bind(&right.Require("BUTTON_PREFS"));
  parts_[kBook].Bind(&right.Require("CONTAINER_BOOK"));
  parts_[kCompass].Bind(&right.Require("CONTAINER_COMPASS"));
  quitButton_ = &Root().RequireChild("BUTTON_BACK");

  // The quit button is the BUTTON_BACK directly below the root. One inside the left container is
  // optional, hence Find with a null test.
  if (Menu::CItem* back = left.Find("BUTTON_BACK")) back->SetVisible(false);
  right.Require("BUTTON_VOL_VIREON").SetVisible(false);
  right.Require("PICTO_MABLETTE").SetVisible(false);
}

void CMenuTitle::OnActive() {
  if (WasClicked(parts_[kPlay].item)) {
    Close();
    Game::Flow().ContinueCampaign();
  } else if (WasClicked(parts_[kPreferences].item)) {
    GoTo(PageName::kOptions);
  } else if (WasClicked(quitButton_)) {
    Tresk::GraphicGlobals::quitRequested = true;
  }
  Animate(FrameTime());
  UpdateActive();
}

// Visibility and use follow alpha: at 0 a part is hidden, at 0.5 a button shows but is disabled,
// at 1 it can be clicked.
void CMenuTitle::Animate(float step) {
  for (ItemAnimator& part : parts_) {
    part.Update(step);
    Menu::CItem& item = *part.item;
    item.SetVisible(item.Alpha() > 0);
    if (item.Kind() == ItemKind::Button) item.SetEnabled(item.Alpha() >= 1);
  }
}
