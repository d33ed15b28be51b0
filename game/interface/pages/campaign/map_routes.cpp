/*
 * Turns stage buttons and path points into waypoints, each a position with a heading. Both routes
 * rest on a line measured in screen heights, so that lengths and angles come out true on a screen
 * that is not square.
 */
#include "game/interface/pages/campaign/map_routes.h"

#include <algorithm>
#include <charconv>

#include "game/framework/view/game_renderer.h"
#include "game/interface/menu/item.h"
#include "game/interface/menu/page_toolkit.h"

using Menu::CItem;
using Tresk::Vector2;

namespace {

/// A straight line between two screen points, measured in screen heights on both axes.
class ScreenLine {
 public:
  ScreenLine(const Vector2& from, const Vector2& to)
      : from_(from), along_((to - from) * Vector2{aspect_, 1}) {}

  float Length() const { return Tresk::Length(along_); }
  float Heading() const { return -Tresk::Atan2F(along_.y, along_.x); }
  // Dividing by the aspect turns the horizontal part back into screen widths.
  Vector2 PointAt(float distance) const {
    return from_ + Normalized(along_) * Vector2{distance / aspect_, distance};
  }

 private:
  // Must stay declared before along_, whose initializer reads it: members are initialised in
  // declaration order.
  float aspect_ = GameRenderer::ScreenAspect();
  Vector2 from_;
  Vector2 along_;
};

/// The child whose name ends in an underscore and that number.
CItem* NumberedChild(const CItem& parent, int number) {
  for (CItem* child : parent.Children()) {
    const std::string_view digits = child->Name().substr(child->Name().rfind('_') + 1);
    int parsed = 0;
    // Without leading digits here, parsed stays 0, which matches none of the points, as they are
    // asked for from 1 up.
    std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    if (parsed == number) return child;
  }
  return nullptr;
}

Vector2 HalfLocalSize(const CItem& item) { return item.size * item.Node().scale * 0.5f; }
Vector2 LocalCentre(const CItem& item) { return item.GetPosition() + HalfLocalSize(item); }

float RadiusOf(CItem& stage) { return HalfScaledSize(stage.Require("BASIC").Require("THUMBNAIL_LEVEL")).y; }

Vector2 CentreOf(CItem& stage) { return ScaledCentre(stage.Require("BASIC").Require("GLOW")); }

}  // namespace

MapRoute TravelRoute(CItem& fromStage, CItem& toStage) {
  const ScreenLine line(CentreOf(fromStage), CentreOf(toStage));
  MapRoute route;
  // The buttons count as circles: centres 0.5 apart with radii of 0.05 give waypoints at distances
  // 0.05 and 0.45.
  for (const float distance : {RadiusOf(fromStage), line.Length() - RadiusOf(toStage)}) {
    route.PushBack({line.PointAt(distance), line.Heading()});
  }
  return route;
}

MapRoute ArrivalRoute(CItem& paths, int number) {
  MapRoute route;
  CItem* path = NumberedChild(paths, number);
  const CItem* first = path ? NumberedChild(*path, 1) : nullptr;
  const CItem* second = path ? NumberedChild(*path, 2) : nullptr;
  // The height serves as the spacing, so it must be positive for the division below.
  if (!first || !second || first->size.y <= 0) return route;

  const ScreenLine line(LocalCentre(*first), LocalCentre(*second));
  const float spacing = first->size.y;
  path->RefreshTransform();
  // A length of 0.9 at a spacing of 0.25 gives k from 0 to 4, the last point lying at 1.0, a
  // little past the end of the line. A path with fewer points ends the route early.
  for (int k = 0; k <= std::ceil(line.Length() / spacing); ++k) {
    CItem* point = NumberedChild(*path, k + 1);
    if (!point) break;
    point->SetPosition(line.PointAt(static_cast<float>(k) * spacing) - HalfLocalSize(*point));
    point->RefreshTransform();
    // The heading was measured in the path's own space, hence the path's rotation on top.
    route.PushBack({ScaledCentre(*point), path->Node().worldRotation + line.Heading()});
  }
  return route;
}
