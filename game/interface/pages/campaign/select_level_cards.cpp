/*
 * Fills in the level and cut-scene cards of the level select. Either kind looks up its step in the
 * campaign, and the furthest step in the profile decides whether the card is open or locked. The
 * layout already holds the variants of each part, such as a coloured and a grey mark, so the work
 * is mostly switching their visibility. The returned StepCard carries the state, the step and the
 * buttons for the page to act on.
 */
#include "game/interface/pages/campaign/select_level_cards.h"

#include <algorithm>

#include "game/framework/game.h"
#include "game/framework/progress/profile_manager.h"
#include "game/interface/menu/items.h"
#include "game/interface/menu/numbered_items.h"
#include "game/interface/menu/page_toolkit.h"

using Menu::CItem;

namespace {

// `objective` is the bit that is tested in the saved mask to choose between the two items.
constexpr struct {
  const char* name;
  const char* greyName;
  uint32_t objective;
} kCompassMarks[] = {
    {"COMPASS_DONE", "COMPASS_DONE_GRAY", Objective::kDefeatsWithinPar},
    {"COMPASS_TIME", "COMPASS_TIME_GRAY", Objective::kTimeWithinPar},
    {"COMPASS_DIR", "COMPASS_DIR_GRAY", Objective::kAllCollectibles},
};

/// A card that no step of the campaign matches is locked.
template <class Matches>
void FindStep(StepCard& card, Matches matches) {
  // Without a match the search ends one past the last step, and the bound check below then locks
  // the card. With a furthest step of 5, steps 0 to 5 are open and 6 is locked.
  card.step = static_cast<int>(std::ranges::find_if(kCampaignSteps, matches) - kCampaignSteps.begin());
  const bool reached = card.step < kCampaignStepCount && card.step <= Game::Profile().progress.furthestStep;
  card.state = reached ? CardState::Open : CardState::Locked;
}

/// The group's own name may be that of the mark, so only its children are searched.
void ShowMark(CItem& group, std::string_view name, std::string_view greyName, bool earned) {
  const auto children = group.Children();
  const auto mark = std::ranges::find(children, HashName(name), &CItem::NameHash);
  (mark != children.end() ? **mark : group.RequireChild(name)).SetVisible(earned);
  group.RequireChild(greyName).SetVisible(!earned);
}

// `objectives` is a mask of Objective bits; 0 turns the compass marks and the bonus mark grey.
void ShowMarks(CItem& card, uint32_t objectives) {
  CItem& compass = card.RequireChild("COMPASS");
  for (const auto& [name, greyName, objective] : kCompassMarks) {
    ShowMark(compass.RequireChild(name), name, greyName, objectives & objective);
  }
  ShowMark(card.RequireChild("PICTO_COFFRE"), "COFFRE_ON", "COFFRE_GRAY",
           objectives & Objective::kBonusFound);
}

}  // namespace

StepCard ShowLevelCard(CItem& item, int level, CItem& thumbnails) {
  CItem& states = item.RequireChild("STATE_LEVEL");
  CItem& open = states.RequireChild("OK");
  CItem& shop = states.RequireChild("SHOP");
  StepCard card{
      .item = &item, .playButton = &open.Require("BUTTON_PLAY"), .shopButton = &shop.Require("BUTTON_SHOP")};
  item.SetVisible(level >= 0);
  // The card goes back as Empty but with its pointers set, and the hidden item keeps its former
  // contents.
  if (level < 0) return card;

  FindStep(card, [level](const CampaignStep& step) {
    return step.isLevel && LevelIndex(step.world, step.level) == level;
  });
  // Players count from 1: level 0 shows "1" and takes the picture of THUMBNAIL_LEVEL_1.
  item.RequireChild("LEVEL_NUMBER")
      .Require<Menu::CItemText>("TEXT_NUMBER_LEVEL")
      .SetString(std::to_string(level + 1));
  CopyPicture(item.RequireChild("IMG_LEVEL"),
              thumbnails.RequireChild(Numbered("THUMBNAIL_LEVEL_%d", level + 1)));
  // The saved objectives are read only for an open card; a locked one shows grey marks.
  ShowMarks(item, card.IsOpen() ? Game::Profile().progress.objectives[level] : 0);
  open.SetVisible(card.IsOpen());
  states.RequireChild("LOCK").SetVisible(!card.IsOpen());
  shop.SetVisible(false);
  return card;
}

StepCard ShowCutsceneCard(CItem& item, int cutscene) {
  StepCard card{
      .item = &item, .playButton = &item.Require("BUTTON_PLAY"), .shopButton = &item.Require("BUTTON_SHOP")};
  // A negative index skips the search, so the card stays Empty and its play button ends up both
  // hidden and disabled.
  if (cutscene >= 0)
    FindStep(card,
             [cutscene](const CampaignStep& step) { return !step.isLevel && step.cutscene == cutscene; });
  item.RequireChild("FORTIN_NOCIN").SetVisible(cutscene < 0);
  card.playButton->SetVisible(cutscene >= 0);
  // A locked cut-scene still shows its button, but disabled.
  card.playButton->SetEnabled(card.IsOpen());
  card.shopButton->SetVisible(false);
  card.shopButton->SetEnabled(false);
  return card;
}
