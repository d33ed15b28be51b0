/*
 * Lays out, hit-tests and draws the 2D tree. Setters store local values and, for transform and
 * size, raise a flag. UpdateTree goes from parents to children, composes world values from the
 * parent's, raises pointer events and calls Render. World fields are thus as old as the last walk
 * unless UpdateWorld or UpdateWorldRecursive is called. Nodes also share the manager's id counter
 * and pending events, and the global pointer capture.
 */
#include "engine/ui/ui_node.h"

#include "engine/ui/ui_globals.h"
#include "engine/ui/ui_manager.h"

namespace Tresk {
namespace {

constexpr Vector2 kOffScreen{-160, -160};
constexpr float kSmallestHitScale = 0.00001f;
// Both change flags are set, so the first walk computes everything. UINodeReceivesEvents is not,
// so events have to be asked for.
constexpr uint32_t kResetFlags = UINodeShown | UINodeDrawable | UINodeEnabled | UINodePointerInput |
                                 UINodeTransformChanged | UINodeSizeChanged;
constexpr uint32_t kEventFlags = UINodeShown | UINodeEnabled | UINodePointerInput | UINodeReceivesEvents;

// Y points down, so a positive angle turns counter-clockwise on the screen: a quarter turn takes
// (1, 0) to (0, -1), which is up.
Vector2 Rotated(const Vector2& v, float radians) {
  if (radians == 0) return v;
  const float sine = SinF(radians);
  const float cosine = CosF(radians);
  return {v.x * cosine + v.y * sine, -v.x * sine + v.y * cosine};
}

float DivideUnlessZero(float value, float divisor) { return divisor != 0 ? value / divisor : value; }

}  // namespace

// A node can only be made while the manager exists, though it may be destroyed after that.
UINode::UINode(UINodeType nodeType) : type(nodeType), id(UIGlobals::manager->nextNodeId++) {
  UINode::Reset();
}

UINode::~UINode() {
  ReleaseCapture();
  if (UIGlobals::manager) UIGlobals::manager->pendingEvents.Forget(*this);
}

void UINode::Reset() {
  position = kOffScreen;
  scale = {1, 1};
  pivot = {};
  rotation = 0;
  color = Color::White;
  size = {1, 1};
  margins = {};
  eventState = 0;
  buttonMask = 0;
  callback = nullptr;
  captures = false;
  flags = kResetFlags;
  ReleaseCapture();
}

void UINode::ReleaseCapture() {
  if (UIGlobals::capturedNode == this) UIGlobals::capturedNode = nullptr;
}

void UINode::SetSize(float width, float height) {
  size = {width, height};
  flags |= UINodeSizeChanged;
}

void UINode::SetWorldScale(const Vector2& value) {
  Vector2 local = value;
  // Divides by the ancestors' local scales, so stale world fields do no harm. A wanted 4 under
  // scales of 2 and 4 gives 0.5.
  for (const UINode* ancestor = Parent(); ancestor; ancestor = ancestor->Parent()) {
    local = {DivideUnlessZero(local.x, ancestor->scale.x), DivideUnlessZero(local.y, ancestor->scale.y)};
  }
  SetScale(local);
}

void UINode::SetWorldColor(const Color& value) {
  color = value;
  for (const UINode* ancestor = Parent(); ancestor; ancestor = ancestor->Parent()) {
    const Color& tint = ancestor->color;
    color = {DivideUnlessZero(color.r, tint.r), DivideUnlessZero(color.g, tint.g),
             DivideUnlessZero(color.b, tint.b), DivideUnlessZero(color.a, tint.a)};
  }
}

void UINode::UpdateWorld() {
  // Shifts the node so that its pivot stays put: with pivot (1, 0), scale 2 and position 0, x
  // becomes -1, and the pivot lands on 2 * 1 - 1 = 1 again.
  worldPosition = position - (Rotated(scale * pivot, rotation) - pivot);
  worldScale = scale;
  worldPivot = pivot;
  worldRotation = rotation;
  if (const UINode* parent = Parent()) {
    worldPosition =
        Rotated(parent->worldScale * worldPosition, parent->worldRotation) + parent->worldPosition;
    // Scale and angle are combined separately, so a rotated child of an unevenly scaled parent is
    // not sheared.
    worldScale = scale * parent->worldScale;
    worldRotation += parent->worldRotation;
  }
  flags &= ~UINodeTransformChanged;
  // Called outside the frame's walk, clearing the flag would otherwise leave the children where they were.
  for (UINode* child = FirstChild(); child; child = child->NextSibling())
    child->flags |= UINodeTransformChanged;
  UpdateWorldColor();
}

void UINode::UpdateWorldColor() { worldColor = Parent() ? color * Parent()->worldColor : color; }

void UINode::UpdateWorldRecursive() {
  if (Parent()) Parent()->UpdateWorldRecursive();
  UpdateWorld();
}

UICorners UINode::CornersOf(const UIRect& area) const {
  const auto place = [this](float x, float y) {
    return Rotated(worldScale * Vector2{x, y}, worldRotation) + worldPosition;
  };
  return {place(area.left, area.top), place(area.right, area.top), place(area.left, area.bottom),
          place(area.right, area.bottom)};
}

bool UINode::HitTest(const Vector2& point) const {
  if (AbsF(worldScale.x) < kSmallestHitScale || AbsF(worldScale.y) < kSmallestHitScale) return false;
  // Undoes CornersOf in reverse order: move, rotate back, then divide by the scale, which the
  // check above keeps away from zero.
  const Vector2 offset = Rotated(point - worldPosition, -worldRotation);
  const float x = offset.x / worldScale.x;
  const float y = offset.y / worldScale.y;
  return x >= rect.left + margins.left * size.x && x <= rect.right - margins.right * size.x &&
         y >= rect.top + margins.top * size.y && y <= rect.bottom - margins.bottom * size.y;
}

bool UINode::UpdateTree(UIManager* manager, bool parentChanged, float aspect, int layer) {
  // Runs before the flags are read, so changes it makes to transform or size count in this walk.
  Prepare();

  const bool changed = parentChanged || Has(UINodeTransformChanged);
  if (changed) {
    UpdateWorld();
  } else {
    // Setting a colour raises no flag, so colours are composed on every walk.
    UpdateWorldColor();
  }
  // Done before the events, so they are tested against the new size.
  if (Has(UINodeSizeChanged)) {
    rect = {0, 0, size.x, size.y};
    flags &= ~UINodeSizeChanged;
  }

  if (callback && Has(kEventFlags))
    RaisePointerEvents(*this, aspect, manager ? &manager->pendingEvents : nullptr);
  if (layer != kNoLayer && Has(UINodeShown | UINodeDrawable)) Render(layer);

  bool anyChanged = changed;
  for (UINode* child = FirstChild(); child; child = child->NextSibling()) {
    // Children get `changed`, not `anyChanged`, so one child's move does not make its siblings
    // recompute. With |= the call is made even when the result is already true.
    anyChanged |= child->UpdateTree(manager, changed, aspect, layer);
  }
  return anyChanged;
}

UIRootNode::UIRootNode(int layer) : UINode(UINodeType::Root), layerIndex(layer) { UIRootNode::Reset(); }

void UIRootNode::Reset() {
  UINode::Reset();
  // Written directly, which is fine because the reset above has just set UINodeTransformChanged.
  // At the origin, the root leaves its children's positions as they are.
  position = {};
}

}  // namespace Tresk
