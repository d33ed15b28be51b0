/*
 * Turns the running level result into three objective rows and a book entry. Free functions judge
 * the result and return a state, a text id and an optional argument, without touching the menu;
 * each row then shows such a status through its pictures and text. Update rebuilds everything from
 * the campaign's result on each call, so no earlier status is kept.
 */
#include "game/interface/hud/widgets/objectives_panel.h"

#include <algorithm>

#include "game/framework/game.h"
#include "game/framework/progress/campaign_state.h"
#include "game/interface/menu/page.h"
#include "game/interface/menu/page_toolkit.h"
#include "game/interface/presentation/level_facts.h"

namespace {

/// What is left of `total`, which is at least `used`, as far as two digits can tell.
uint32_t Remaining(uint32_t total, uint32_t used) {
  // Both numbers are capped before the subtraction, so two values at or over the limit give 0. If
  // `used` were greater than `total`, the unsigned result could wrap round to a huge number.
  return std::min<uint32_t>(total, kLargestShownCount) - std::min<uint32_t>(used, kLargestShownCount);
}

ObjectiveStatus InProgress(std::string_view textId, std::string argument = {}) {
  return {ObjectiveState::InProgress, textId, std::move(argument)};
}

}  // namespace

ObjectiveStatus DefeatsObjective(const LevelResult& result, int levelIndex) {
  // Testing for failure first also keeps Remaining's precondition. On a guarded level with a par
  // of 5, 3 defeats leave "2" in the plural text, 4 give the singular, 5 give COMPASS_TRACKING_NO
  // and 6 fail.
  if (result.Defeats > result.ResultParDefeats) return {ObjectiveState::Failed, "COMPASS_TRACKING_FAIL"};
  if (IsUnguardedLevel(levelIndex)) return InProgress("COMPASS_LEVEL_END");
  const uint32_t left = Remaining(result.ResultParDefeats, result.Defeats);
  if (left == 0) return InProgress("COMPASS_TRACKING_NO");
  if (left == 1) return InProgress("COMPASS_TRACKING_IN_PROGRESS_SINGULAR");
  return InProgress("COMPASS_TRACKING_IN_PROGRESS_PLURAL", std::to_string(left));
}

ObjectiveStatus TimeObjective(const LevelResult& result) {
  // Only whole seconds played count: with a par of 60, a time of 60.9 leaves 0 and is still in
  // progress, while 61 leaves -1 and fails.
  const float left = result.ResultParTime - Tresk::FloorF(result.ResultPlayTime);
  if (left < 0) return {ObjectiveState::Failed, "COMPASS_TIME_FAIL"};
  return InProgress("COMPASS_TIME_IN_PROGRESS", FormatTime(left));
}

ObjectiveStatus CollectiblesObjective(const LevelResult& result) {
  // A level with no collectibles is done from the start, since 0 >= 0.
  if (result.CollectiblesTaken >= result.CollectiblesTotal) {
    return {ObjectiveState::Done, "COMPASS_COLLECTIBLES_DONE"};
  }
  const uint32_t left = Remaining(result.CollectiblesTotal, result.CollectiblesTaken);
  // Something is still missing here, yet `left` can be 0 when both counts reach the cap, so 0
  // shares the singular text.
  if (left <= 1) return InProgress("COMPASS_COLLECTIBLES_IN_PROGRESS_SINGULAR");
  return InProgress("COMPASS_COLLECTIBLES_IN_PROGRESS_PLURAL", std::to_string(left));
}

void ObjectivesPanel::ObjectiveRow::Bind(Menu::CItem& group) {
  base = &group.Require("PICTO_COMPASS_BASE");
  complete = &group.Require("PICTO_COMPASS_COMPLETE");
  unreachable = &group.Require("PICTO_COMPASS_UNREACHABLE");
  detail = &group.Require<Menu::CItemText>("TEXT_DETAIL");
  argument = Tresk::TextEntry::Create(group.Page().Heap(), kTextArgumentLength);
  detail->Text().parameters = {};
}

void ObjectivesPanel::ObjectiveRow::Show(const ObjectiveStatus& status) {
  // A failed objective shows both the base and the unreachable picture; a finished one shows only
  // the complete picture.
  base->SetVisible(status.state != ObjectiveState::Done);
  complete->SetVisible(status.state == ObjectiveState::Done);
  unreachable->SetVisible(status.state == ObjectiveState::Failed);
  argument->Shown().SetAscii(status.argument);
  detail->SetTextId(status.textId);
  // The text holds a plain pointer to the entry that the row owns, so the row must outlive its
  // use. Texts without an argument get null, which also drops the pointer set for an earlier
  // status.
  detail->Text().parameters[0] = status.argument.empty() ? nullptr : argument.get();
}

ObjectivesPanel::ObjectivesPanel(Menu::CItem& container) {
  int number = 0;
  // Counting up before use gives the rows OBJECTIF_1 to OBJECTIF_3; the fourth group is the
  // book's.
  for (ObjectiveRow& row : rows_) row.Bind(container.Require(Numbered("OBJECTIF_%d", ++number)));
  Menu::CItem& bookGroup = container.Require("OBJECTIF_4");
  book_ = &bookGroup.Require("PICTO_BOOK");
  grayBook_ = &bookGroup.Require("PICTO_BOOK_GRAY");
  bookText_ = &bookGroup.Require<Menu::CItemText>("TEXT_DETAIL");
}

void ObjectivesPanel::Update() {
  const LevelResult& result = Game::Campaign().result;
  rows_[0].Show(DefeatsObjective(result, CampaignLevel()));
  rows_[1].Show(TimeObjective(result));
  rows_[2].Show(CollectiblesObjective(result));

  book_->SetVisible(result.BonusFound);
  grayBook_->SetVisible(!result.BonusFound);
  bookText_->SetTextId(result.BonusFound ? "PAGE_DONE" : "PAGE_IN_PROGRESS");
}
