#include "game/interface/menu/anchors.h"

#include <algorithm>

#include "game/interface/menu/page.h"

namespace Menu {

AnchorAxis AnchorAxis::Capture(ScreenSpan item, ScreenSpan parent, float pivot) {
  const float centre = item.start + item.length / 2 - parent.start;
  return {.toStart = parent.start - item.start,
          .toEnd = parent.start + parent.length - item.start,
          .length = item.length,
          .relativeCentre = parent.length != 0 ? centre / parent.length : 0,
          .pivot = pivot};
}

ScreenSpan AnchorAxis::Resolve(ScreenSpan parent, Ties ties, float factor) const {
  const float parentEnd = parent.start + parent.length;
  const float scaled = length * factor;
  if (ties.start) {
    const float start = parent.start - toStart * factor;
    return {start, ties.end ? std::max(parentEnd - (toEnd - length) * factor - start, 0.0f) : scaled};
  }
  if (ties.end) return {parentEnd - toEnd * factor, scaled};
  if (ties.centre) return {parent.start + parent.length / 2 - (toStart + toEnd) / 2 * factor, scaled};
  return {relativeCentre * parent.length + parent.start - scaled / 2, scaled};
}

void CItem::BakeScale(const Tresk::Vector2& parentScale) {
  const Tresk::Vector2 composedScale = parentScale * scale;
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
  node_->UpdateWorld();
  for (CItem* child : children_) child->ApplyAnchors();
}

void CItem::FitToScreen() {
  using namespace AnchorFlags;
  const auto has = [this](uint32_t flag) { return (anchorFlags & flag) != 0; };
  const AnchorRecord& record = *anchorRecord_;
  const ScreenRect frame = AnchorFrame();
  const float widthFactor = page_.AspectRatioToScreen();
  const ScreenSpan x = record.x.Resolve(frame.x, {has(kLeft), has(kRight), has(kCentreX)}, widthFactor);
  ScreenSpan y = record.y.Resolve(frame.y, {has(kTop), has(kBottom), has(kCentreY)}, 1);
  Tresk::Vector2 newPivot{record.x.PivotFor(x.length), record.y.PivotFor(y.length)};

  if (Tresk::ContainsIgnoringCase(Name(), "_constraint_on_y") && record.x.length != 0 &&
      record.y.length != 0) {
    const float proportion = record.x.length / record.y.length * widthFactor;
    y = {y.start + newPivot.y - newPivot.y / proportion, x.length / proportion};
    newPivot.y /= proportion;
  }
  SetScreenPosition({x.start, y.start});
  SetSize({x.length, y.length});
  SetPivot(newPivot);
}

}  // namespace Menu
