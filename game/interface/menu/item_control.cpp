/*
 * Gives buttons and tabs their shared pointer filtering and their lookup of state visuals among
 * direct children. Events reach HandlePointer only if the item takes input and owns the press they
 * belong to. The visuals are looked up by name hash on first use and cached, and a dirty flag
 * tells the derived Update when to choose among them again.
 */
#include "game/interface/menu/item_control.h"

#include <utility>

#include "game/interface/menu/page.h"

namespace Menu {
namespace {

/// By CItemControl::Visual.
constexpr uint32_t kVisualNames[] = {HashName("BASIC"),   HashName("SELECT"),    HashName("CLIC"),
                                     HashName("GRAY"),    HashName("SWITCH"),    HashName("NEW"),
                                     HashName("EQUIPED"), HashName("HIGHLIGHT"), HashName("TEXT")};

constexpr float kHitMargin = 0.05f;
constexpr uint32_t kPrimaryButtonMask = 1;

}  // namespace

CItemControl::CItemControl(CPage& page, ItemKind kind)
    : CItem(page, kind, Tresk::MakeUINode<Tresk::UIGroup>(page.Heap())) {}

void CItemControl::SetVisible(bool visible) {
  CItem::SetVisible(visible);
  // The base call passes the visibility on to every visual, so the next Update has to pick the
  // right ones again.
  MarkVisualsDirty();
}

CItem* CItemControl::GetVisual(Visual visual) {
  ResolveVisuals();
  return visuals_[static_cast<size_t>(visual)];
}

void CItemControl::SetFocused(bool focused) {
  focused_ = focused;
  ShowVisual(Visual::Highlight, focused);
}

void CItemControl::EnablePointerInput() {
  Tresk::UINode& node = Node();
  node.SetFlag(Tresk::UINodeReceivesEvents | Tresk::UINodeShown | Tresk::UINodeDrawable, true);
  node.margins = {kHitMargin, kHitMargin, kHitMargin, kHitMargin};
  node.buttonMask = kPrimaryButtonMask;
  node.SetPointerCallback(this);
  // Makes the next use of a visual search the children again.
  visualsResolved_ = false;
}

void CItemControl::OnPointerEvent(const Tresk::UIPointerEvent& event) {
  if (TakesInput() && OwnsPress(event)) HandlePointer(event);
}

// A page that appears under the pointer takes neither the press of a click meant for the page before it,
// nor the release that ends that press: the second click of a double-click would answer it unread.
bool CItemControl::OwnsPress(const Tresk::UIPointerEvent& event) {
  switch (event.code) {
    // Decided once for the whole press: if the page refuses it, the Held and Released events that
    // follow are dropped too. Hover events pass regardless.
    case Tresk::UIEvent::Pressed: pressOwned_ = Page().TakesPressAt(event.position); return pressOwned_;
    case Tresk::UIEvent::Held: return pressOwned_;
    case Tresk::UIEvent::Released: return std::exchange(pressOwned_, false);
    default: return true;
  }
}

void CItemControl::ResolveVisuals() {
  // The flag is set before the work because ShowVisual below comes back here through GetVisual;
  // otherwise the calls would recurse without end.
  if (std::exchange(visualsResolved_, true)) return;
  for (CItem* child : Children()) {
    for (size_t i = 0; i < visuals_.size(); ++i) {
      // If several children share a name, the last one is used.
      if (child->NameHash() == kVisualNames[i]) visuals_[i] = child;
    }
  }
  // Badges start hidden, until something shows them.
  for (const Visual badge : {Visual::New, Visual::Equiped, Visual::Highlight}) ShowVisual(badge, false);
}

void CItemControl::ShowVisual(Visual visual, bool shown) {
  if (CItem* item = GetVisual(visual)) item->SetVisible(shown);
}

bool CItemControl::TakeDirtyVisuals() {
  ResolveVisuals();
  // The order matters: while the node is hidden the flag is not consumed, so the visuals are still
  // refreshed once it is shown.
  return Node().Has(Tresk::UINodeShown) && std::exchange(visualsDirty_, false);
}

}  // namespace Menu
