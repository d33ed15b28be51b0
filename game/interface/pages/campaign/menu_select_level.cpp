/*
 * Shows one region as a strip in which cut-scene cards lie between level cards. OnShow fills the
 * cards, lays them out at rest and only then binds the scroller, since the layout supplies its
 * snap points and the rest position. Each frame, OnActive handles clicks by the scrolling state of
 * the frame before, then updates the focus, background and scroller. The card near the middle of
 * the screen gives the titles and is the one that can be played.
 */
#include "game/interface/pages/campaign/menu_select_level.h"

#include <algorithm>

#include "game/framework/flow/flow_manager.h"
#include "game/framework/progress/campaign_state.h"
#include "game/framework/progress/profile_manager.h"
#include "game/framework/resources/level_table.h"
#include "game/interface/gui/gui_manager.h"
#include "game/interface/menu/items.h"
#include "game/interface/menu/numbered_items.h"
#include "game/interface/menu/page_toolkit.h"
#include "game/interface/menu/pointer_queries.h"
#include "game/interface/pages/card_strip.h"

using Menu::CItem;

namespace {

constexpr int kNone = -1;
constexpr float kDamping = 0.975f;
/// Of the middle of the screen, in its widths.
constexpr float kPlayableWithin = 0.15f;
constexpr float kScrollingSpeed = 0.01f;

void Launch(int step) {
  Game::Campaign().step = step;
  // When the step is a cut-scene, the campaign is told that this is a replay.
  if (!kCampaignSteps[step].isLevel) Game::Campaign().replayCutscene = true;
  Game::Flow().StartCurrentStep();
}

}  // namespace

void CMenuSelectLevel::OnShow() {
  CMenuPage::OnShow();
  CampaignState& campaign = Game::Campaign();
  const auto [first, last] = Game::Levels().LevelsOfRegion(campaign.region);
  firstLevel_ = first;
  // An empty region gives 0, and levels beyond the seventh get no card.
  levelCount_ = std::clamp(last - first + 1, 0, kLevelCardCount);
  // Starting as if scrolling keeps the click that opened this page from also pressing a card:
  // clicks count only once the pointer has been let go.
  acceptsClicks_ = scrolling_ = true;

  BindFixedItems();
  ShowCards();
  LayOutStrip();
  // The request to focus the current step is cleared as it is read, so it serves a single visit.
  const StepCard& current =
      levelCards_[std::exchange(campaign.focusCurrentStep, false) ? CardOfCurrentStep() : HighestOpenCard()];
  BindScroller(*current.item);
  SetButtonSounds(ButtonSound::kChange, {"BUTTON_PLAY", "BUTTON_SHOP"});

  // The second pass sees the scales that the first has set.
  for (int pass = 0; pass < 2; ++pass) {
    RefreshTransforms();
    OnActive();
  }
  // If the centred level is closed, the pointer goes to the first cut-scene, and if that is closed
  // too, to the back button.
  const StepCard& focus = current.IsOpen() ? current : cutsceneCards_.front();
  BindPointer(focus.IsOpen() ? focus.playButton : backButton_, backButton_);
}

void CMenuSelectLevel::BindFixedItems() {
  CItem& fixed = Root().RequireChild("GROUP_FIXED");
  backButton_ = &fixed.Require("BUTTON_BACK");
  CItem& names = fixed.RequireChild("CONTAINER_NAME_LEVEL");
  regionTitle_ = &names.Require<Menu::CItemText>("REGION_TITLE");
  levelTitle_ = &names.Require<Menu::CItemText>("LEVEL_TITLE");

  CItem& backgrounds = Root().RequireChild("BACKGROUND");
  background_ = &backgrounds.RequireChild(Numbered("BACKGROUND_%d", Game::Campaign().region + 1));
  backgrounds.SetVisible(false);
  background_->SetVisible(true);
}

void CMenuSelectLevel::ShowCards() {
  movable_ = &Root().RequireChild("GROUP_MOVABLE");
  CItem& thumbnails = Root().RequireChild("THUMBNAIL_LEVELS");
  thumbnails.SetVisible(false);
  for (int i = 0; i <= kLevelCardCount; ++i) {
    cutsceneCards_[i] =
        ShowCutsceneCard(movable_->RequireChild(Numbered("FORTIN_%d", i + 1)), CutsceneOfCard(i));
    // There is one more cut-scene card than level cards, so the last round stops halfway.
    if (i == kLevelCardCount) break;
    levelCards_[i] = ShowLevelCard(movable_->RequireChild(Numbered("LEVEL_%d", i + 1)),
                                   i < levelCount_ ? firstLevel_ + i : kNone, thumbnails);
  }
}

// A level card's left neighbour shows that level's videoB, and the card after the last level shows
// the last level's videoA. With 3 levels starting at 4, cards 0 to 2 take videoB of levels 4 to 6,
// card 3 takes videoA of level 6, and later cards get kNone. The test for card > 0 keeps an empty
// region from looking up the level before its first.
int CMenuSelectLevel::CutsceneOfCard(int card) const {
  if (card < levelCount_) return Game::Levels().Level(firstLevel_ + card).videoB;
  return card == levelCount_ && card > 0 ? Game::Levels().Level(firstLevel_ + card - 1).videoA : kNone;
}

void CMenuSelectLevel::LayOutStrip() {
  RefreshTransforms();
  const float spacing = cutsceneCards_.front().item->size.x;
  for (int i = 0; i <= kLevelCardCount; ++i) {
    // With a spacing of 0.5 and level cards 0.3 wide, level card 1 has its centre at 1.0 and its
    // left edge at 0.85. Cut-scene card 1 spans 0.5 to 1.0, midway between the centres of level
    // cards 0 and 1.
    const float centre = static_cast<float>(i) * spacing + 0.5f;
    SetScreenX(*cutsceneCards_[i].item, centre - spacing);
    if (i < kLevelCardCount) SetScreenX(*levelCards_[i].item, centre - levelCards_[i].item->size.x / 2);
  }
  // The distance from the first level's centre to the last's: 3 levels at a spacing of 0.5 give
  // 1.0, and the strip becomes 2.0 wide.
  scrollExtent_ = spacing * static_cast<float>(std::max(levelCount_ - 1, 0));
  movable_->SetSize({scrollExtent_ + 1, movable_->size.y});
  RefreshTransforms();
  // Must be read before the scroller moves the strip, as SlideBackground measures travel from
  // here.
  restX_ = levelCards_.front().item->GetScreenPosition().x;
}

// Outside the region of the furthest step the strip opens at its first card. Inside it, the search
// runs back from the last level to an open card and settles for card 0 even if that is closed.
int CMenuSelectLevel::HighestOpenCard() const {
  if (Game::Levels().GetRegionOfStep(Game::Profile().progress.furthestStep) != Game::Campaign().region)
    return 0;
  int card = std::max(levelCount_ - 1, 0);
  while (card > 0 && !levelCards_[card].IsOpen()) --card;
  return card;
}

int CMenuSelectLevel::CardOfCurrentStep() const {
  const CampaignStep& step = kCampaignSteps[Game::Campaign().step];
  // The closing cut-scene has no level to its right, so the last level is centred for it; any
  // other cut-scene centres the level that follows.
  if (!step.isLevel && CutsceneOfCard(levelCount_) == step.cutscene) return levelCount_ - 1;
  for (int card = 0; card < levelCount_; ++card) {
    if (step.isLevel ? firstLevel_ + card == LevelIndex(step.world, step.level)
                     : CutsceneOfCard(card) == step.cutscene)
      return card;
  }
  return 0;
}

void CMenuSelectLevel::BindScroller(const CItem& centred) {
  scroller_.Bind(*movable_, *movable_, PivotPoint(centred));
  scroller_.damping = {kDamping, kDamping};
  scroller_.snapAnchor = {0.5f, levelCards_.front().item->size.y};
  for (const StepCard& card : levelCards_)
    scroller_.snapPoints.PushBack(card.item->GetPosition() + card.item->pivot);
  scroller_.excludedItems.PushBack(backButton_);
  for (const auto cards :
       {std::span<const StepCard>(levelCards_), std::span<const StepCard>(cutsceneCards_)}) {
    for (const StepCard& card : cards) {
      scroller_.excludedItems.PushBack(card.playButton);
      scroller_.excludedItems.PushBack(card.shopButton);
    }
  }
}

void CMenuSelectLevel::OnActive() {
  // Uses the value from the previous frame, so the release that ends a drag is not taken for a
  // click.
  if (acceptsClicks_ && !scrolling_) HandleClick();
  UpdateFocus();
  SlideBackground();
  scroller_.Update();
  UpdateScrolling();
  UpdateActive();
}

void CMenuSelectLevel::HandleClick() {
  const auto launchIfClicked = [this](const StepCard& card) {
    if (!card.IsOpen() || !WasClicked(card.playButton)) return;
    Launch(card.step);
    // Blocks further clicks until OnShow runs again, so the page is left only once.
    acceptsClicks_ = false;
  };
  std::ranges::for_each(levelCards_, launchIfClicked);
  std::ranges::for_each(cutsceneCards_, launchIfClicked);
  if (WasClicked(backButton_)) {
    GoTo(PageName::kMap);
    acceptsClicks_ = false;
  }
}

void CMenuSelectLevel::UpdateFocus() {
  CardFocus focus;
  for (int i = 0; i < levelCount_; ++i) {
    const StepCard& card = levelCards_[i];
    const float distance = focus.Weigh(firstLevel_ + i, *card.item, *card.item);
    // With cards 0.5 apart, at most one lies within 0.15 of the middle, so neighbouring play
    // buttons stay disabled.
    if (card.IsOpen()) card.playButton->SetEnabled(distance < kPlayableWithin);
  }
  regionTitle_->SetTextEntry(CommonRowAfter("LEVEL_01_SUBNAME", focus.index));
  levelTitle_->SetTextEntry(CommonRowAfter("LEVEL_01_NAME", focus.index));
  regionTitle_->SetAlpha(focus.alpha);
  levelTitle_->SetAlpha(focus.alpha);
}

// Moves the background in proportion to the strip, so both reach their ends together. With an
// extent of 1.0, a background 1.4 wide and the strip moved by -0.5, it lies at -0.2. A background
// no wider than the screen stays at 0, and so does any background when there is just one level and
// the extent is zero.
void CMenuSelectLevel::SlideBackground() {
  const float travel = levelCards_.front().item->GetScreenPosition().x - restX_;
  SetScreenX(*background_,
             scrollExtent_ > 0 ? travel / scrollExtent_ * std::max(background_->size.x - 1, 0.0f) : 0);
}

// Starting and stopping follow different rules. Only a drag faster than the threshold starts
// scrolling, so a slightly unsteady press still counts as a click. Once started, it lasts until
// the scroller has finished dragging and the pointer is neither held nor just released.
void CMenuSelectLevel::UpdateScrolling() {
  if (scrolling_) {
    scrolling_ = scroller_.IsDragging() || PointerHeld() || PointerReleased();
  } else {
    scrolling_ = scroller_.IsDragging() && Length(scroller_.velocity) > kScrollingSpeed;
  }
}
