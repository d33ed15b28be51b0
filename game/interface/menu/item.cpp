/*
 * Wraps engine UI nodes in a tree of page items that keep their geometry in screen proportions.
 * Heights are divided by the aspect factor on the way to a node and multiplied on the way back, so
 * callers need not know the engine's units. Most changes of state run down the whole subtree. To
 * fit another screen shape, anchors are captured while the design layout stands and applied later
 * from parent to child, because each child measures itself against its parent's new place.
 */
#include "game/interface/menu/item.h"

#include "engine/ui/ui_globals.h"
#include "engine/ui/ui_manager.h"
#include "game/interface/gui/page_layer.h"
#include "game/interface/menu/page.h"
#include "host/system/fatal_error.h"
#include "host/system/message.h"

using Tresk::Vector2;

namespace Menu {

CItem::CItem(CPage& page, ItemKind kind, Tresk::PoolPtr<Tresk::UINode> node)
    : page_(page), kind_(kind), node_(std::move(node)), children_(page.Heap()) {
  // A new item starts directly under the page's first UI layer; AddChild later moves its node
  // below the parent's.
  node_->LinkAsLastChild(&Tresk::UIGlobals::manager->Layer(page.Layer().FirstUILayer()));
}

CItemGroup::CItemGroup(CPage& page)
    : CItem(page, ItemKind::Group, Tresk::MakeUINode<Tresk::UIGroup>(page.Heap())) {}

void CItem::SetName(std::string_view name) {
  name_ = Tresk::InternedString(name);
  // The searches compare only this hash, so it must change together with the name.
  nameHash_ = HashName(name);
}

void CItem::AddChild(CItem& child) {
  // Children of nine-grids and texts get a parent and a linked node but are not listed. Searches
  // and calls that run through children_ therefore do not reach them.
  if (kind_ != ItemKind::NineGrid && kind_ != ItemKind::Text) children_.PushBack(&child);
  child.parent_ = this;
  child.node_->LinkAsLastChild(node_.get());
}

CItem* CItem::FindByHash(uint32_t hash, bool recurse) {
  if (nameHash_ == hash) return this;
  for (CItem* child : children_) {
    if (child->nameHash_ == hash) return child;
    // A child's whole subtree is searched before the next child is looked at, so with duplicate
    // names a deep match in an earlier branch wins over a later direct child.
    if (CItem* found = recurse ? child->FindByHash(hash, true) : nullptr) return found;
  }
  return nullptr;
}

CItem* CItem::FindNextByHash(uint32_t hash, const CItem& start, bool& passedStart) {
  // The match is tested before the flag is set, so `start` itself is not returned. The flag is
  // shared by reference through the whole walk, so items in later branches also count as coming
  // after `start`.
  if (passedStart && nameHash_ == hash) return this;
  if (this == &start) passedStart = true;
  for (CItem* child : children_) {
    if (CItem* found = child->FindNextByHash(hash, start, passedStart)) return found;
  }
  return nullptr;
}

void CItem::FailRequired(std::string_view name, bool wrongKind) const {
  Host::FatalError(Host::Message()
                       .AddQuoted(page_.LayoutPath())
                       .Add(" is damaged: in the layout of the page ")
                       .AddQuoted(page_.Name())
                       .Add(", the item ")
                       .AddQuoted(name)
                       .Add(" inside ")
                       .AddQuoted(name_.CStr())
                       .Add(wrongKind ? " is of the wrong kind." : " is missing.")
                       .Add(" Cannot show the interface's pages."));
}

void CItem::SetVisible(bool visible) {
  // Each descendant's own flag is overwritten, so showing a group also shows children that had
  // been hidden one by one.
  visible_ = visible;
  node_->SetVisible(visible);
  for (CItem* child : children_) child->SetVisible(visible);
}

void CItem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  node_->SetPointerEnabled(enabled);
  for (CItem* child : children_) child->SetEnabled(enabled);
}

void CItem::SetInputActive(bool active) {
  node_->SetFlag(Tresk::UINodePointerInput, active);
  for (CItem* child : children_) child->SetInputActive(active);
}

void CItem::SetDepth(float depth) {
  node_->depth = depth;
  for (CItem* child : children_) child->SetDepth(depth);
}

void CItem::SetTextId(std::string_view key) {
  for (CItem* child : children_) child->SetTextId(key);
}

void CItem::SetTextByHash(uint32_t hash, std::string_view key) {
  for (CItem* child : children_) child->SetTextByHash(hash, key);
}

void CItem::Reset() {
  for (CItem* child : children_) child->Reset();
}

void CItem::Update() {
  for (CItem* child : children_) child->Update();
}

float CItem::AspectFactor() const { return page_.Layer().AspectFactor(); }

void CItem::SetPosition(const Vector2& local) {
  // A child's y is an offset and only needs scaling, while a root's y is a point on the screen and
  // needs the full conversion.
  node_->SetPosition(
      {local.x, parent_ ? local.y / AspectFactor() : Tresk::ScreenToUIY(local.y, AspectFactor())});
}

Vector2 CItem::GetPosition() const {
  const auto [x, y] = node_->position;
  return {x, parent_ ? y * AspectFactor() : Tresk::UIToScreenY(y, AspectFactor())};
}

void CItem::SetScreenPosition(const Vector2& point) {
  Vector2 local{point.x, Tresk::ScreenToUIY(point.y, AspectFactor())};
  // Only the ancestors' positions are subtracted, not their scale or rotation, so the result is
  // exact only below unscaled, unrotated ancestors, such as BakeScale leaves behind in scale.
  for (const Tresk::UINode* ancestor = node_->Parent(); ancestor; ancestor = ancestor->Parent()) {
    local = local - ancestor->position;
  }
  node_->SetPosition(local);
}

Vector2 CItem::GetScreenPosition() const {
  // The world position is as fresh as the node's last world update, so a move just made may not
  // show here yet.
  return {node_->worldPosition.x, Tresk::UIToScreenY(node_->worldPosition.y, AspectFactor())};
}

void CItem::SetPivot(const Vector2& value) {
  pivot = value;
  node_->SetPivot({value.x, value.y / AspectFactor()});
}

void CItem::SetSize(const Vector2& value) {
  size = value;
  ApplySize();
}

void CItem::ApplySize() { node_->SetSize(size.x, size.y / AspectFactor()); }

bool CItem::HitTest(const Vector2& screenPoint) const {
  return node_->HitTest({screenPoint.x, Tresk::ScreenToUIY(screenPoint.y, AspectFactor())});
}

void CItem::ApplyRect(const LayoutItem& layout) {
  size = page_.FromDesignUnits(layout.size);
  position = page_.FromDesignUnits(layout.position);
  ApplyGeometry();
  node_->SetFlag(Tresk::UINodeShown | Tresk::UINodeEnabled, false);
  // Items start hidden and disabled, matching the node flags cleared above, until SetVisible and
  // SetEnabled turn them on.
  enabled_ = visible_ = false;
  EnablePointerInput();
}

void CItem::ApplyLayout() {
  ApplyGeometry();
  for (CItem* child : children_) child->ApplyLayout();
}

void CItem::ApplyGeometry() {
  ApplySize();
  SetPosition(position);
  SetPivot(pivot);
  node_->SetScale(scale);
  node_->SetColor(color);
  node_->SetRotation(rotation);
}

void CItem::BakeScale(const Tresk::Vector2& parentScale) {
  // The product has to be taken before `scale` is reset, as the size, the pivot and all children
  // need it.
  const Tresk::Vector2 composedScale = parentScale * scale;
  // Scaling about the pivot shifts the corner. With a parent scale of 1, position 0.2, pivot 0.1
  // and scale 0.5, the corner becomes 0.25 and the pivot 0.05, so the pivot point stays at 0.3.
  position = parentScale * (position + pivot * (Tresk::Vector2{1, 1} - scale));
  scale = {1, 1};
  SetPosition(position);
  SetSize(size * composedScale);
  SetPivot(pivot * composedScale);
  node_->SetScale(scale);
  node_->UpdateWorld();
  for (CItem* child : children_) child->BakeScale(composedScale);
}

ScreenRect CItem::AnchorFrame() const {
  // An item without a parent, or directly below a root, is anchored to the whole screen, which is
  // the default span from 0 with length 1.
  if (!parent_ || !parent_->parent_) return {};
  const Tresk::Vector2 corner = parent_->GetScreenPosition();
  return {{corner.x, parent_->size.x}, {corner.y, parent_->size.y}};
}

void CItem::CaptureAnchors() {
  const ScreenRect frame = AnchorFrame();
  const Tresk::Vector2 corner = GetScreenPosition();
  anchorRecord_ = {AnchorAxis::Capture({corner.x, size.x}, frame.x, pivot.x),
                   AnchorAxis::Capture({corner.y, size.y}, frame.y, pivot.y)};
  for (CItem* child : children_) child->CaptureAnchors();
}

void CItem::ApplyAnchors() {
  if (anchorRecord_ && !Tresk::ContainsIgnoringCase(Name(), "_proportional")) FitToScreen();
  // The world position must be renewed before the children run, since their AnchorFrame reads it.
  // This also holds for "_proportional" items, which are not fitted themselves but whose children
  // are.
  node_->UpdateWorld();
  for (CItem* child : children_) child->ApplyAnchors();
}

void CItem::FitToScreen() {
  using namespace AnchorFlags;
  const auto has = [this](uint32_t flag) { return (anchorFlags & flag) != 0; };
  const AnchorRecord& record = *anchorRecord_;
  const ScreenRect frame = AnchorFrame();
  const float widthFactor = page_.AspectRatioToScreen();
  // Only widths take the aspect correction; heights keep a factor of 1.
  const ScreenSpan x = record.x.Resolve(frame.x, {has(kLeft), has(kRight), has(kCentreX)}, widthFactor);
  ScreenSpan y = record.y.Resolve(frame.y, {has(kTop), has(kBottom), has(kCentreY)}, 1);
  Tresk::Vector2 newPivot{record.x.PivotFor(x.length), record.y.PivotFor(y.length)};

  // The height follows the new width here. Recorded lengths of 0.2 by 0.1 with a factor of 0.75
  // give a proportion of 1.5, so a width stretched to 0.3 gets a height of 0.2. Zero lengths are
  // left out because they would lead to a division by zero.
  if (Tresk::ContainsIgnoringCase(Name(), "_constraint_on_y") && record.x.length != 0 &&
      record.y.length != 0) {
    const float proportion = record.x.length / record.y.length * widthFactor;
    // The start moves by as much as the pivot shrinks or grows, so the pivot point keeps its
    // height on the screen. newPivot.y must still be the old value here.
    y = {y.start + newPivot.y - newPivot.y / proportion, x.length / proportion};
    newPivot.y /= proportion;
  }
  SetScreenPosition({x.start, y.start});
  SetSize({x.length, y.length});
  SetPivot(newPivot);
}

}  // namespace Menu
