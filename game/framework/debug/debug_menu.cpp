/*
 * Runs a text menu shaped as a tree, whose leaves ask the flow manager for another state. Enter
 * builds the tree, and each Update turns at most one key press into a change of the cursor or of
 * an item's open flag. Refresh then rebuilds the list of visible items and the text lines from the
 * tree. The cursor must always be on a visible item, since both moving and scrolling start from
 * its index in that list.
 */
#include "game/framework/debug/debug_menu.h"

#include <algorithm>
#include <string>

#include "engine/platform/input/input_state.h"
#include "game/framework/flow/flow_manager.h"
#include "game/framework/game.h"
#include "game/framework/progress/campaign_state.h"
#include "game/framework/view/camera_manager.h"
#include "game/interface/gui/page_names.h"

namespace Key = Tresk::Key;

namespace {

// The labels count from 1, the indices behind them from 0. A label too many does not compile,
// while one too few leaves an empty text.
constexpr std::string_view kWorlds[kWorldCount] = {"World 1", "World 2", "World 3"};
constexpr std::string_view kLevels[kLevelsPerWorld] = {"Level 1", "Level 2", "Level 3", "Level 4",
                                                       "Level 5", "Level 6", "Level 7", "Level 8",
                                                       "Level 9", "Level 10"};
constexpr std::string_view kRegions[kRegionCount] = {"Region 1", "Region 2", "Region 3",
                                                     "Region 4", "Region 5", "Region 6"};

void LaunchLevel(int world, int level) {
  CampaignState& campaign = Game::Campaign();
  campaign.SelectLevel(world, level);
  // A win advances the campaign from its step.
  const auto step = std::ranges::find_if(
      kCampaignSteps, [&](const CampaignStep& row) { return row.world == world && row.level == level; });
  // The step is the index of the matching row in the table.
  campaign.step = static_cast<int>(step - kCampaignSteps.begin());
  campaign.RefreshStepRegion();
  Game::Flow().RequestState(FlowState::LevelLoading);
}

void Activate(const CDebugMenuItem& item) {
  switch (item.action) {
    case DebugAction::None: return;
    case DebugAction::LaunchLevel:
      // Undoes LevelIndex: with ten levels to a world, 23 is world 2 and level 3, shown as "World
      // 3" and "Level 4".
      return LaunchLevel(item.value / kLevelsPerWorld, item.value % kLevelsPerWorld);
    case DebugAction::ShowTitle: return Game::Flow().RequestState(FlowState::MenuLoading, PageName::kTitle);
    case DebugAction::SelectLevel:
      Game::Campaign().region = item.value;
      Game::Campaign().focusCurrentStep = false;
      return Game::Flow().RequestState(FlowState::MenuLoading, PageName::kSelectLevel);
    case DebugAction::OpenViewer: return Game::Flow().RequestState(FlowState::Viewer);
  }
}

std::string LabelOf(const CDebugMenuItem& item) {
  // Items without children get no mark, whatever their open flag says.
  const char* mark = !item.FirstChild() ? "" : item.open ? "- " : "+ ";
  return mark + std::string(item.text);
}

}  // namespace

CDebugMenu::CDebugMenu() : pool_("CDebugMenu", 16 * Tresk::kKilobyte) {}

void CDebugMenu::Enter() {
  // Clears what an earlier visit left, or the old root would stay at the front of the items.
  Exit();
  BuildTree();
  // Starts on "Launch Level", the first line below the root.
  cursor_ = items_.Front()->FirstChild();
  Refresh();
  Game::Camera().StopBlend();
}

void CDebugMenu::Update() {
  if (HandleKeys()) Refresh();
  pool_.RecordPeak();
}

void CDebugMenu::Exit() {
  text_.Clear();
  // The cursor and the visible list point into the items without owning them, so they are cleared
  // before the items are freed.
  cursor_ = nullptr;
  visible_.Clear();
  items_.Clear();
}

CDebugMenuItem& CDebugMenu::AddItem(CDebugMenuItem* parent, std::string_view text, DebugAction action,
                                    int value) {
  CDebugMenuItem& item = *items_.EmplaceBack(Tresk::MakePooled<CDebugMenuItem>(pool_));
  item.text = text;
  item.action = action;
  item.value = value;
  // Only the root starts open, so the menu first shows four lines: the root and its three
  // children.
  item.open = parent == nullptr;
  item.LinkAsLastChild(parent);
  return item;
}

void CDebugMenu::BuildTree() {
  CDebugMenuItem& root = AddItem(nullptr, "Ysmer");
  CDebugMenuItem& launch = AddItem(&root, "Launch Level");
  for (int world = 0; world < kWorldCount; ++world) {
    CDebugMenuItem& levels = AddItem(&launch, kWorlds[world]);
    for (int level = 0; level < kLevelsPerWorld; ++level)
      AddItem(&levels, kLevels[level], DebugAction::LaunchLevel, LevelIndex(world, level));
  }

  CDebugMenuItem& menus = AddItem(&root, "Outgame Menu");
  AddItem(&menus, "Title", DebugAction::ShowTitle);
  CDebugMenuItem& regions = AddItem(&menus, "Select Level");
  for (int region = 0; region < kRegionCount; ++region)
    AddItem(&regions, kRegions[region], DebugAction::SelectLevel, region);

  AddItem(&root, "Viewer", DebugAction::OpenViewer);
}

void CDebugMenu::CollectVisible(CDebugMenuItem& item) {
  visible_.PushBack(&item);
  // Hides the whole branch, but the items in it keep their own open flags and look the same when
  // it is opened again.
  if (!item.open) return;
  for (CDebugMenuItem* child = item.FirstChild(); child; child = child->NextSibling()) CollectVisible(*child);
}

bool CDebugMenu::HandleKeys() {
  const Tresk::InputState& keys = Game::KeyboardAndMouse();
  // The first match wins: with Up and Down pressed together, only Up counts.
  if (keys.IsButtonPressed(Key::Up)) {
    MoveCursor(-1);
  } else if (keys.IsButtonPressed(Key::Down)) {
    MoveCursor(1);
  } else if (keys.IsButtonPressed(Key::Right)) {
    cursor_->open = true;
  } else if (keys.IsButtonPressed(Key::Left)) {
    CloseAtCursor();
  } else if (keys.IsButtonPressed(Key::Enter)) {
    // Toggles the item, except that the root, which has no parent, stays open. On a leaf the flag
    // has no visible effect, and on a branch Activate does nothing, since its action is None.
    cursor_->open = !cursor_->open || !cursor_->Parent();
    Activate(*cursor_);
  } else {
    return false;
  }
  return true;
}

void CDebugMenu::MoveCursor(int lines) {
  const int count = static_cast<int>(visible_.Size());
  cursor_ = visible_[(visible_.IndexOf(cursor_) + lines + count) % count];
}

void CDebugMenu::CloseAtCursor() {
  const bool showsChildren = cursor_->open && cursor_->FirstChild();
  // On a leaf or a closed branch the cursor goes to the parent, which is then closed: Left on
  // "Level 4" closes its world and lands on it, so the cursor is never hidden. The root never gets
  // here, being open with children.
  if (!showsChildren) cursor_ = cursor_->Parent();
  // The root has no parent and so is left open.
  if (cursor_->Parent()) cursor_->open = false;
}

void CDebugMenu::Refresh() {
  visible_.Clear();
  CollectVisible(*items_.Front());

  const int count = static_cast<int>(visible_.Size());
  // Keeps the cursor near the middle, without scrolling past either end. If 20 lines fit and 50
  // are visible, a cursor at 30 scrolls to 20, and one at 45 to 30 instead of 35. The inner
  // maximum keeps the upper bound at 0 when everything fits.
  const int scroll = std::clamp(visible_.IndexOf(cursor_) - DebugText::kMaxLines / 2, 0,
                                std::max(count - DebugText::kMaxLines, 0));
  text_.Clear();
  for (int i = scroll; i < std::min(count, scroll + DebugText::kMaxLines); ++i)
    text_.AddLine(LabelOf(*visible_[i]), visible_[i] == cursor_, visible_[i]->Depth());
}
