/*
 * Shows which objectives of the finished level were met, and explains one of them on request. Bind
 * has to run first: it looks up the items that the display methods dereference and allocates the
 * text argument. ShowObjectiveStates turns the campaign result into opacity, SetButtonsActive
 * swaps pictograms for buttons, and ShowDetailAt finds the row under a point and has its text
 * written. Rows, result flags and text keys share the order of the Row enum.
 */
#include "game/interface/pages/campaign/result_objectives_panel.h"

#include <algorithm>

#include "engine/core/memory/heap_memory_pool.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/progress/campaign_state.h"
#include "game/interface/menu/items.h"
#include "game/interface/menu/numbered_items.h"
#include "game/interface/menu/page.h"
#include "game/interface/menu/page_toolkit.h"
#include "game/interface/presentation/level_facts.h"

namespace {

// Indexed by Row, so the entries must stay in the order of the enum.
constexpr struct {
  const char* met;
  const char* missed;
} kDetailKeys[] = {
    {"OBJECTIVE_COMPASS_TRACKING_SUCCESS", "OBJECTIVE_COMPASS_TRACKING_FAIL"},
    {"OBJECTIVE_COMPASS_TIME_SUCCESS", "OBJECTIVE_COMPASS_TIME_FAIL"},
    {"OBJECTIVE_COMPASS_COLLECTIBLES_SUCCESS", "OBJECTIVE_COMPASS_COLLECTIBLES_FAIL"},
};

}  // namespace

bool ResultObjectivesPanel::IsMet(size_t row) {
  const LevelResult& result = Game::Campaign().result;
  // The flags stand in Row order and the index is unchecked, so `row` must be below kRowCount.
  return std::array{result.DefeatsWithinPar, result.TimeWithinPar, result.AllCollectibles}[row];
}

bool AllObjectivesMet() {
  const LevelResult& result = Game::Campaign().result;
  return result.DefeatsWithinPar && result.TimeWithinPar && result.AllCollectibles;
}

void ResultObjectivesPanel::Bind(Menu::CItem& root) {
  Menu::CItem& container = root.Require("CONTAINER_OBJECTIVES");
  for (size_t i = 0; i < kRowCount; ++i) {
    // Item names count from 1 and rows from 0: row 0 binds OBJECTIVE_1_PICTO_BASE.
    const int number = static_cast<int>(i) + 1;
    ResultObjectiveRow& row = rows[i];
    row.basePicto = &container.Require(Numbered("OBJECTIVE_%d_PICTO_BASE", number));
    row.completePicto.Bind(&container.Require(Numbered("OBJECTIVE_%d_PICTO_COMPLETE", number)));
    row.button = container.Find(Numbered("BUTTON_OBJECTIVE_%d", number));
    row.buttonPicto =
        row.button ? row.button->Find(Numbered("OBJECTIVE_%d_PICTO_COMPLETE_", number)) : nullptr;
    if (row.button) row.button->userValue = 0;
  }
  bookPicto.Bind(&container.Require("PICTO_BOOK"));
  detail_ = &container.Require<Menu::CItemText>("TEXT_DETAIL");
  detail_->SetTextId("TOUCH_FOR_OBJECTIVE_DETAILS");
  detail_->Text().parameters = {};
  // ShowDetail passes this entry to the text by plain pointer; ownership stays here until Release.
  argument_ = Tresk::TextEntry::Create(root.Page().Heap(), kTextArgumentLength);
}

void ResultObjectivesPanel::ShowObjectiveStates() {
  for (size_t i = 0; i < kRowCount; ++i) {
    const float alpha = IsMet(i) ? 1 : 0;
    rows[i].completePicto.item->SetAlpha(alpha);
    if (rows[i].buttonPicto) rows[i].buttonPicto->SetAlpha(alpha);
  }
}

void ResultObjectivesPanel::Release() { argument_.reset(); }

void ResultObjectivesPanel::Update(float step) {
  for (ResultObjectiveRow& row : rows) row.completePicto.Update(step);
  bookPicto.Update(step);
}

void ResultObjectivesPanel::SetButtonsActive(bool active) {
  for (const ResultObjectiveRow& row : rows) {
    // A row without a button keeps its plain pictograms in both modes.
    if (!row.button) continue;
    row.basePicto->SetVisible(!active);
    row.completePicto.item->SetVisible(!active);
    row.button->SetVisible(active);
    row.button->SetInputActive(active);
  }
}

void ResultObjectivesPanel::ShowDetailAt(const Tresk::Vector2& point) {
  for (size_t row = 0; row < kRowCount; ++row) {
    // The first row hit wins. A point outside the rows leaves the present text as it is.
    if (rows[row].basePicto->HitTest(point)) return ShowDetail(row);
  }
}

void ResultObjectivesPanel::ShowDetail(size_t row) {
  const int level = CampaignLevel();
  // Such a level gets a fixed text whatever IsMet says. Clearing the parameters drops the number
  // or time that another row may have left.
  if (row == kDefeats && IsUnguardedLevel(level)) {
    detail_->SetTextId("OBJECTIVE_COMPASS_LEVEL_SUCCESS");
    detail_->Text().parameters = {};
    return;
  }
  const LevelTuning& par = Game::Manager().Tuning().levels[level];
  if (row == kTime) {
    argument_->Shown().SetAscii(FormatTime(par.ParTime));
  } else {
    // The clamp turns a count of -1 into 0, and one above kLargestShownCount into that limit.
    argument_->Shown().SetNumber2(
        std::clamp(row == kDefeats ? par.ParDefeats : par.CollectibleCount, 0, kLargestShownCount));
  }
  detail_->SetTextId(IsMet(row) ? kDetailKeys[row].met : kDetailKeys[row].missed);
  detail_->Text().parameters = {argument_.get()};
}
