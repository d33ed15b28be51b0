/*
 * Runs the world map as a small state machine. OnShow binds the items and starts in Idle, where
 * clicks count, or in Arrival, when the campaign has just changed region. Idle leads through
 * Travel to the level selection; Arrival leads through Launch to the current campaign step.
 * OnActive advances the mode and the highlight, while Update moves the flight.
 */
#include "game/interface/pages/campaign/menu_level.h"

#include <algorithm>
#include <bit>

#include "game/framework/flow/flow_manager.h"
#include "game/framework/progress/campaign_state.h"
#include "game/framework/progress/profile_manager.h"
#include "game/framework/resources/level_table.h"
#include "game/interface/gui/gui_manager.h"
#include "game/interface/menu/items.h"
#include "game/interface/menu/numbered_items.h"
#include "game/interface/menu/page_toolkit.h"
#include "game/interface/pages/campaign/map_routes.h"
#include "game/interface/pages/progress_counters.h"

using Menu::CItem;

namespace {

constexpr float kTravelTime = 1.5f;
constexpr float kLaunchPause = 0.5f;
constexpr float kHighlightSpeed = 8;
// As a stride, this spans the whole range from 0 to 1, so grey and alpha reach their targets in
// one call.
constexpr float kAtOnce = 1;
constexpr float kUnselectedGrey = 0.25f;
constexpr int kMarksPerLevel = std::popcount(Objective::kAll);
constexpr int kGaugeStep = 25;

int FurthestRegion() { return Game::Levels().GetRegionOfStep(Game::Profile().progress.furthestStep); }

// Counts the objective marks earned in all levels of the region. With 4 marks per level, 5 levels
// and 13 marks earned, the result is 1300 / 20 = 65. The division rounds down, so 100 appears only
// when no mark is lacking.
int CompletionPercent(int region) {
  const auto [first, last] = Game::Levels().LevelsOfRegion(region);
  // A region without levels would otherwise divide by zero.
  if (first > last) return 0;
  int marks = 0;
  for (int level = first; level <= last; ++level) {
    marks += std::popcount(Game::Profile().progress.objectives[level] & Objective::kAll);
  }
  return marks * 100 / (kMarksPerLevel * (last - first + 1));
}

}  // namespace

void CMenuLevel::OnShow() {
  CMenuPage::OnShow();
  RefreshTransforms();
  BindMap(Root().RequireChild("GROUP_MOVABLE"));
  BindFixedItems(Root().RequireChild("GROUP_FIXED"));
  CampaignState& campaign = Game::Campaign();
  PlaceVireonIn(campaign.region);
  // Comes after PlaceVireonIn, because Arrival replaces the region set there with the one before
  // it.
  EnterMode(campaign.RegionChangedAtStep() ? Mode::Arrival : Mode::Idle);
  // CMenuScore raises this flag when the player moves on from a first completion; clearing it here
  // keeps it from outlasting this visit.
  campaign.regionChangePending = false;
  UpdateActive();
  BindPointer(stageButtons_[selectedRegion_], backButton_);
}

void CMenuLevel::BindMap(CItem& movable) {
  CItem& vireon = movable.Require("GROUP_VIREON");
  flight_.Bind(vireon.Require("PICTO_VIREON"), vireon.Require("PICTO_VIREON_SHADOW"));
  paths_ = &movable.Require("PATHES_VIREON");
  // The paths are hidden, yet ArrivalRoute still reads and moves their points.
  paths_->SetVisible(false);
  underMasks_ = RequireNumbered<kRegionCount>(movable.Require("REGION_MASK_UNDER"), "REGION_MASK_0%d");
  overMasks_ = RequireNumbered<kRegionCount>(movable.Require("REGION_MASK_OVER"), "REGION_MASK_0%d");
  stageButtons_ = RequireNumbered<kRegionCount>(movable.Require("STAGE_POINTS"), "BUTTON_STAGE_%02d");
  for (int region = 0; region < kRegionCount; ++region) {
    CItem& button = *stageButtons_[region];
    button.SetEnabled(region <= FurthestRegion());
    button.Update();
    button.Require("GRAY").Require("SHOP").SetVisible(false);
    SetButtonSounds(ButtonSound::kChange, {button.Name()});
    ShowCompletion(region);
  }
}

void CMenuLevel::BindFixedItems(CItem& fixed) {
  backButton_ = &fixed.Require("BUTTON_BACK");
  if (CItem* shop = fixed.Find("BUTTON_SHOP")) shop->SetVisible(false);
  fixed.Require("CADRAN").SetVisible(false);
  ShowProgressCounters(fixed.Require("CONTAINER_BOOK"), fixed.Require("CONTAINER_COMPASS"));
}

void CMenuLevel::ShowCompletion(int region) {
  const int percent = CompletionPercent(region);
  // Pictures exist in steps of 25, so 65 percent takes "COMPLETION_50".
  CItem& picture = Root()
                       .RequireChild("GROUP_SPRITES")
                       .Require(Numbered("COMPLETION_%d", percent / kGaugeStep * kGaugeStep));
  for (const std::string_view name : kLiveVisuals) {
    CItem& visual = stageButtons_[region]->Require(name);
    // A complete region shows the picture on the button's base, and its gauge and texts are left
    // alone.
    if (percent == 100) {
      CopyPicture(visual.Require("BASE"), picture);
      continue;
    }
    CItem& gauge = visual.Require("JAUGE");
    CopyPicture(gauge.Require("COMPLETION"), picture);
    gauge.Require<Menu::CItemText>("TEXT_JAUGE").SetString(std::to_string(percent));
    gauge.Require<Menu::CItemText>("POURCENT").SetString("%");
  }
}

// The selected region heads for full brightness with its over mask opaque and its under mask
// transparent; the others head for a grey of 0.25 with the masks the other way round. Both masks
// take their grey from the under mask, so they stay in step. The glow switches without a fade.
void CMenuLevel::HighlightSelection(float stride) {
  for (int region = 0; region < kRegionCount; ++region) {
    const float selected = region == selectedRegion_ ? 1 : 0;
    Tresk::Color& under = underMasks_[region]->Node().color;
    Tresk::Color& over = overMasks_[region]->Node().color;
    const float grey = Tresk::MoveTowards(under.r, Tresk::Lerp(kUnselectedGrey, 1, selected), stride);
    under = {grey, grey, grey, Tresk::MoveTowards(under.a, 1 - selected, stride)};
    over = {grey, grey, grey, Tresk::MoveTowards(over.a, selected, stride)};
    for (const std::string_view visual : kLiveVisuals)
      stageButtons_[region]->Require(visual).Require("GLOW").SetAlpha(selected);
  }
}

// The clamp lets Arrival pass the current region minus one: for region 0 that is -1, which becomes
// 0.
void CMenuLevel::PlaceVireonIn(int region) {
  selectedRegion_ = vireonRegion_ = std::clamp(region, 0, kRegionCount - 1);
  HighlightSelection(kAtOnce);
}

void CMenuLevel::OnActive() {
  UpdateMode();
  HighlightSelection(kHighlightSpeed * FrameTime());
  backButton_->SetInputActive(mode_ == Mode::Idle);
  if (WasClicked(backButton_)) GoTo(PageName::kTitle);
  for (int region = 0; region < kRegionCount; ++region) {
    stageButtons_[region]->SetInputActive(mode_ == Mode::Idle);
    // The mode is tested again for each button, because a click handled earlier in this loop may
    // have started Travel.
    if (mode_ == Mode::Idle && WasClicked(stageButtons_[region])) OnStageClicked(region);
  }
  UpdateActive();
}

void CMenuLevel::Update() { flight_.Update(FrameTime()); }

void CMenuLevel::EnterMode(Mode mode) {
  mode_ = mode;
  modeTimer_ = 0;
  if (mode == Mode::Travel) {
    flight_.Start(TravelRoute(*stageButtons_[vireonRegion_], *stageButtons_[selectedRegion_]));
  } else if (mode == Mode::Arrival) {
    // Paths are numbered from 1, regions from 0.
    flight_.Start(ArrivalRoute(*paths_, Game::Levels().GetRegionOfStep(Game::Campaign().step) + 1));
    // The region left behind stays highlighted until UpdateMode sees the flight end and selects
    // the new one.
    PlaceVireonIn(Game::Campaign().region - 1);
  }
}

void CMenuLevel::UpdateMode() {
  modeTimer_ += FrameTime();
  // Travel ends by the clock, whatever the state of the flight; Arrival waits for the flight
  // itself.
  if (mode_ == Mode::Travel && modeTimer_ > kTravelTime) {
    OpenLevelSelect();
  } else if (mode_ == Mode::Arrival && !flight_.IsUnderWay()) {
    PlaceVireonIn(Game::Campaign().region);
    EnterMode(Mode::Launch);
  } else if (mode_ == Mode::Launch && modeTimer_ > kLaunchPause) {
    Game::Flow().StartCurrentStep();
  }
}

void CMenuLevel::OnStageClicked(int region) {
  // The first click on another region only selects it. With region 1 selected, a click on 2
  // returns here; a second click on 2 finds it already selected and goes on.
  if (std::exchange(selectedRegion_, region) != region || region > FurthestRegion()) return;
  if (region == vireonRegion_) {
    OpenLevelSelect();
  } else {
    EnterMode(Mode::Travel);
  }
}

void CMenuLevel::OpenLevelSelect() {
  Game::Campaign().region = selectedRegion_;
  // Makes CMenuSelectLevel open at the highest open card rather than at the card of the current
  // step.
  Game::Campaign().focusCurrentStep = false;
  GoTo(PageName::kSelectLevel);
}
