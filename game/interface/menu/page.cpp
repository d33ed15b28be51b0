/*
 * Builds a page's items from its layout section and runs them while the page is listed. BuildItems
 * creates the tree in the page's own heap and leaves it hidden and detached; SetUILayer then links
 * it to a layer, and OnShow enables it. From there UpdateActive updates the tree and tends the
 * focus. Buttons and tabs report back through the Register and Record methods, which leave their
 * results in `pointerResults` and the focus in `focusedItem_`. These are raw pointers into the
 * items, so DestroyItems clears them before it frees the tree.
 */
#include "game/interface/menu/page.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui_globals.h"
#include "game/framework/view/game_renderer.h"
#include "game/interface/gui/page_layer.h"
#include "game/interface/menu/item_tab.h"
#include "game/interface/menu/items.h"

using Tresk::MakePooled;
using Tresk::Vector2;

namespace Menu {
namespace {

constexpr size_t kPageHeapChunkSize = 8 * Tresk::kKilobyte;
constexpr float kPulsesPerSecond = 2;
constexpr float kPulseMeanAlpha = 0.75f;
constexpr float kPulseSwing = 0.25f;

Tresk::PoolPtr<CItem> CreateItem(CPage& page, ItemKind kind) {
  switch (kind) {
    case ItemKind::NineGrid: return MakePooled<CItemNineGrid>(page.Heap(), page);
    case ItemKind::Text: return MakePooled<CItemText>(page.Heap(), page);
    case ItemKind::Button: return MakePooled<CItemButton>(page.Heap(), page);
    case ItemKind::Tab: return MakePooled<CItemTab>(page.Heap(), page);
    // Any other kind becomes a plain group, so an item is always created and the parent indices of
    // the layout stay in step.
    default: return MakePooled<CItemGroup>(page.Heap(), page);
  }
}

void StoreLook(CItem& item, const LayoutLook& look) {
  item.scale = look.scale;
  item.pivot = item.Page().FromDesignUnits(look.pivot);
  item.rotation = look.rotation;
  // A look without a colour leaves the item's present one alone.
  item.color = look.color.value_or(item.color);
}

CItemControl* AsControl(CItem* item) { return item ? item->As<CItemControl>() : nullptr; }

}  // namespace

// The heap is declared before the containers, so it is created before those that allocate from it
// and destroyed after the items that live in it.
CPage::CPage(const PageSetup& setup)
    : heap_(Tresk::PoolRegistry::CreatePool(kPageHeapChunkSize, kPageHeapChunkSize, "MenuPagePool")),
      layer_(setup.layer),
      section_(setup.section),
      layoutPath_(setup.layoutPath),
      name_(setup.name),
      nameHash_(HashName(setup.name)),
      selectionCells_(*heap_),
      tabCells_(*heap_) {}

CPage::~CPage() = default;

Vector2 CPage::DesignSize() const {
  // A section without items need not have a size.
  return {std::max<float>(section_.designWidth, 1), std::max<float>(section_.designHeight, 1)};
}

Vector2 CPage::FromDesignUnits(const Vector2& pixels) const {
  // In a design of 1280 by 720, (640, 360) becomes (0.5, 0.5).
  return {pixels.x / DesignSize().x, pixels.y / DesignSize().y};
}

float CPage::AspectRatioToScreen() const {
  // A 16:9 design on a 4:3 screen gives about 1.33.
  return (DesignSize().x / DesignSize().y) / GameRenderer::ScreenAspect();
}

float CPage::FrameTime() const { return layer_.FrameTime(); }

void CPage::BuildItems() {
  items_.Reserve(section_.items.size());
  for (const LayoutItem& layout : section_.items) BuildItem(layout);
  // Root needs a first item and IsBuilt goes by the list, so an empty section still gets one
  // default item.
  if (items_.Empty()) BuildItem({});

  CItem& root = Root();
  root.Node().UpdateTree(nullptr, true, layer_.AspectFactor());
  root.SetVisible(false);
  root.SetEnabled(false);
  // The base's OnCreate clears `anchored_`; an override that leaves it out would keep a rebuilt
  // page from being anchored. What an override changes in the items is still in time for the baked
  // scale and the captured anchors below.
  OnCreate();
  DetachRoot();
  root.BakeScale();
  root.CaptureAnchors();
}

void CPage::BuildItem(const LayoutItem& layout) {
  CItem& item = *items_.EmplaceBack(CreateItem(*this, layout.kind));
  item.SetName(layout.name);
  if (auto* picture = item.As<CItemNineGrid>(); picture && !layout.sprite.empty()) {
    picture->SetSpriteByName(layout.sprite);
  }
  if (auto* text = item.As<CItemText>(); text && layout.style) text->ApplyStyle(*layout.style);
  if (!layout.textId.empty()) item.SetTextId(layout.textId);
  item.anchorFlags = layout.anchors;
  StoreLook(item, layout.look);

  // `parent` is an index into the items built so far, so a parent must come before its children in
  // the section.
  if (layout.parent != LayoutItem::kNoParent) items_[static_cast<size_t>(layout.parent)]->AddChild(item);
  item.ApplyRect(layout);
  // The first look is in place while the rectangle is applied; this one then replaces it and is
  // what remains.
  if (layout.lateLook) StoreLook(item, *layout.lateLook);
}

void CPage::DestroyItems() {
  ClearPointerState();
  focusedItem_ = nullptr;
  items_.ClearAndShrink();
  // The free lists are rebuilt after the items have gone back to the heap, ready for the next
  // build.
  heap_->RebuildFreeLists();
}

void CPage::SetUILayer(int uiLayer) {
  Root().Node().LinkAsLastChild(&Tresk::UIGlobals::manager->Layer(uiLayer));
}

void CPage::DetachRoot() { Root().Node().Unlink(); }

void CPage::OnShow() {
  Root().Reset();
  ClearPointerState();
  Root().SetEnabled(true);
  Root().SetVisible(true);
  RefreshScreen();
}

void CPage::OnHide() {
  Root().SetVisible(false);
  Root().SetEnabled(false);
}

void CPage::RefreshScreen() {
  // The flag is set at the first call after a build, so later calls, one in each UpdateActive,
  // cost nothing and do not anchor twice.
  if (tracksScreenSize && !std::exchange(anchored_, true)) Root().ApplyAnchors();
}

void CPage::UpdateActive() {
  if (!IsBuilt()) return;
  RefreshScreen();
  Root().Update();
  // A focused item that is hidden or disabled passes the focus to its first neighbour that is set,
  // or to none. The neighbour's own state is checked at the next call, so the focus may move on
  // again.
  if (focusedItem_ && !(focusedItem_->IsVisible() && focusedItem_->IsEnabled())) {
    const auto& links = focusedItem_->neighbours;
    const auto heir = std::ranges::find_if(links, [](const CItem* link) { return link != nullptr; });
    SetFocusedItem(heir != links.end() ? *heir : nullptr);
  }
  if (focusedItem_) PulseHighlight();
}

void CPage::PulseHighlight() {
  pulseTime_ += FrameTime();
  CItemControl* control = AsControl(focusedItem_);
  if (CItem* highlight = control ? control->GetVisual(CItemControl::Visual::Highlight) : nullptr) {
    // The alpha swings between 0.5 and 1 twice a second: with the pulse time at 0.125 s the sine
    // is 1 and the alpha 1, at 0.375 s it is 0.5.
    highlight->SetAlpha(kPulseMeanAlpha +
                        kPulseSwing * Tresk::SinF(Tresk::TwoPi * kPulsesPerSecond * pulseTime_));
  }
}

void CPage::SetFocusedItem(CItem* item) {
  if (item == focusedItem_) return;
  // The new focus is stored before either control is told, so FocusedItem already returns it
  // during both calls.
  if (CItemControl* previous = AsControl(std::exchange(focusedItem_, item))) previous->SetFocused(false);
  if (CItemControl* control = AsControl(item)) control->SetFocused(true);
}

// ClickedItem is null when nothing was clicked, so without the first test a null item would count
// as clicked.
bool CPage::WasClicked(const CItem* item) const { return item && item == ClickedItem(); }

CItemButton* CPage::RegisterSelection(CItemButton& button, const Vector2& pointer) {
  // Buttons with the same parent form a group that shares one cell. The new button takes over the
  // cell, and its former holder is returned; the first button of a group adds a cell and returns
  // null.
  for (SelectionCell& cell : selectionCells_) {
    if (cell.item->Parent() != button.Parent()) continue;
    if (cell.item != &button && cell.item->TakesInput()) cell.item->Deselect();
    return std::exchange(cell, {&button, pointer}).item;
  }
  selectionCells_.PushBack({&button, pointer});
  return nullptr;
}

void CPage::RecordClick(CItemButton& button, const Vector2& pointer) {
  SetFocusedItem(&button);
  pointerResults.clicked = {&button, pointer};
}

void CPage::RegisterTab(CItemTab& tab) {
  for (CItemTab*& cell : tabCells_) {
    if (cell->Parent() != tab.Parent()) continue;
    // The tab selected before goes back to normal, unless it is this same tab or takes no input.
    if (cell != &tab && cell->TakesInput()) cell->SetState(TabState::Normal);
    cell = &tab;
    return;
  }
  tabCells_.PushBack(&tab);
}

void CPage::RecordTabPress(CItemTab& tab) {
  SetFocusedItem(&tab);
  pointerResults.pressedTab = &tab;
}

void CPage::ClearPointerState() {
  selectionCells_.ClearAndShrink();
  tabCells_.ClearAndShrink();
  pointerResults = {};
}

bool CPage::TakesPressAt(const Tresk::Vector2& pointer) const {
  if (takesPresses_ || !heldBackAround_) return takesPresses_;
  const Tresk::Vector2 offset = pointer - *heldBackAround_;
  // The held-back area is a box, so being beyond the reach along one axis is enough.
  return std::abs(offset.x) > PageLayer::kDoubleClickReach ||
         std::abs(offset.y) > PageLayer::kDoubleClickReach;
}

}  // namespace Menu
