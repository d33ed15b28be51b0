/*
 * Shows what the heroes other than the current one carry, in bubbles above their heads. Update
 * gives bubbles to the heroes who qualify, places them, scales those still shown by their pulse
 * and last advances the pulse times. Bubbles whose hero is near or beyond the screen's edge are
 * turned round, pushed apart or hidden. ObjectIcons supplies the pictures, for these bubbles and
 * for other items alike.
 */
#include "game/interface/hud/widgets/inventory_bubbles.h"

#include <algorithm>

#include "engine/core/math/easing.h"
#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"

using Menu::CItemNineGrid;
using Tresk::Vector2;

namespace {

constexpr float kBubbleHeight = 1.5f;
constexpr float kLean = 0.015f;
constexpr HudRect kBubbleArea{{0.05f, 0.085f}, {0.95f, 0.975f}};
/// A bubble that spans this x is near enough to the left edge to be turned round.
constexpr float kLeftEdge = 0.1f;
constexpr float kSeparationGap = 0.0001f;

// Includes both ramps: 0.25 s to grow, 0.5 s at full size and 0.25 s to shrink.
constexpr float kPulseTime = 1.0f;
constexpr float kPulseRampTime = 0.25f;

float PulseScale(float time) {
  // Takes the nearer end of the pulse, so growth and shrinking mirror each other. At 0.125 s the
  // ramp is 0.5, at 0.5 s it is 2 and is cut to 1, and at 0.9 s it is down to 0.4.
  const float ramp = Tresk::Saturate(std::min(time, kPulseTime - time) / kPulseRampTime);
  return Tresk::EaseCosine(ramp);
}

bool IsWellOnScreen(const Vector2& point) {
  return point.x > kBubbleArea.min.x && point.x < kBubbleArea.max.x && point.y > kBubbleArea.min.y &&
         point.y < kBubbleArea.max.y;
}

}  // namespace

ObjectIcons::ObjectIcons(Menu::CPage& page) {
  Menu::CItem& bank = Hud::Container(page, "CONTAINER_SPRITES").Require("INVENTORY_SPRITE_BANK");
  std::ranges::copy(RequireNumbered<CPlayer::kOtherCarried, CItemNineGrid>(bank, "ICON_STATUETTE_%d"),
                    icons_.begin());
  icons_[CPlayer::kOtherCarried] = &bank.Require<CItemNineGrid>("ICON_STONE");
}

void ObjectIcons::ShowIn(CItemNineGrid& item, int carriedVariant) const {
  // A negative variant becomes a huge index in this cast, so the one range check below hides the
  // item for it too.
  const auto index = static_cast<size_t>(carriedVariant);
  item.SetVisible(index < icons_.size());
  if (index < icons_.size()) item.CopySprite(*icons_[index]);
}

void InventoryBubbles::InventoryBubble::Place() {
  sprite->Sprite().flipU = mirrored;
  // `point` is kept without the lean, so Place can be called again, also after `mirrored` has
  // changed, without the bubble drifting.
  Hud::StandOn(*group, point + Vector2{mirrored ? kLean : -kLean, 0});
}

void InventoryBubbles::InventoryBubble::SetShown(bool on) {
  shown = on;
  group->SetVisible(on);
}

InventoryBubbles::InventoryBubbles(Menu::CPage& page) {
  int number = 0;
  for (InventoryBubble& bubble : bubbles_) {
    bubble.group = &Hud::Container(page, "CONTAINER_SPRITES").Require(Numbered("GROUP_BUBBLE_%d", ++number));
    bubble.content = &bubble.group->Require<CItemNineGrid>("PICTO_INVENTORY_CONTENT");
    bubble.sprite = &bubble.group->Require<CItemNineGrid>("PICTO_BUBBLE");
    // The pulse scales the group about its middle.
    bubble.group->SetPivot(bubble.group->size * 0.5f);
    bubble.SetShown(false);
  }
}

void InventoryBubbles::StartPulse(int hero) {
  // A pulse that is already running starts over; an index that is no hero's is ignored.
  if (Hero::IsValid(hero)) PulseTime(hero) = 0.0f;
}

void InventoryBubbles::Update(const ObjectIcons& icons, bool showAll, float step) {
  Assign(icons, showAll);
  PlaceAll();
  for (const InventoryBubble& bubble : bubbles_) {
    // PlaceAll may have hidden bubbles that Assign had shown.
    if (!bubble.shown) continue;
    const std::optional<float> time = PulseTime(bubble.hero);
    const float scale = time ? PulseScale(*time) : 1;
    bubble.group->Node().SetScale({scale, scale});
  }
  // Times advance after the scales are set, so a new pulse is first shown at time 0. They run on
  // even for a hero who has no bubble now.
  for (std::optional<float>& time : pulseTimes_) {
    if (time && (*time += step) >= kPulseTime) time.reset();
  }
}

void InventoryBubbles::Assign(const ObjectIcons& icons, bool showAll) {
  for (InventoryBubble& bubble : bubbles_) bubble.SetShown(false);
  auto next = bubbles_.begin();
  for (int hero = 0; hero < Hero::kCount && next != bubbles_.end(); ++hero) {
    const CPlayer* player = Hud::Players().GetHero(hero);
    if (!player || hero == Hud::Players().CurrentHeroIndex()) continue;
    // Carrying something is not enough: without `showAll`, the hero's pulse must be running.
    if (player->CarriedVariant() == CPlayer::kNothingCarried || !(showAll || PulseTime(hero))) continue;
    next->hero = hero;
    next->SetShown(true);
    icons.ShowIn(*next->content, player->CarriedVariant());
    ++next;
  }
}

void InventoryBubbles::PlaceAll() {
  for (InventoryBubble& bubble : bubbles_) {
    if (!bubble.shown) continue;
    // GetHero is not checked for null because Assign shows a bubble only for a hero it has found.
    const Vector2 point =
        Hud::ScreenPointAbove(Hud::Players().GetHero(bubble.hero)->Position(), kBubbleHeight);
    if (!IsWellOnScreen(point)) {
      PlaceAtScreenEdge();
      continue;
    }
    bubble.point = point;
    bubble.mirrored = false;
    bubble.Place();
  }
}

// Deals with both bubbles at once, judging them by where their groups stand now: the point that
// lay outside the area has not been stored.
void InventoryBubbles::PlaceAtScreenEdge() {
  if (Overlap()) {
    Separate();
    return;
  }
  for (InventoryBubble& bubble : bubbles_) {
    const HudRect rect = HudRect::Of(*bubble.group);
    // A bubble from 0.04 to 0.16 spans 0.1 and is turned to lean inwards; one from 0.85 to 0.97
    // does not and is hidden.
    if (bubble.shown && rect.min.x <= kLeftEdge && kLeftEdge <= rect.max.x) {
      bubble.mirrored = true;
      bubble.Place();
    } else {
      bubble.SetShown(false);
    }
  }
}

bool InventoryBubbles::Overlap() const {
  // This binding compiles only with exactly two bubbles, so Hero::kCount must be 3.
  const auto& [first, second] = bubbles_;
  return first.shown && second.shown && HudRect::Of(*first.group).Overlaps(HudRect::Of(*second.group));
}

void InventoryBubbles::Separate() {
  const bool inOrder = bubbles_[1].group->GetScreenPosition().x > bubbles_[0].group->GetScreenPosition().x;
  InventoryBubble& left = bubbles_[inOrder ? 0 : 1];
  InventoryBubble& right = bubbles_[inOrder ? 1 : 0];
  // Leaning the two away from each other comes first, as it keeps both at their heroes: it widens
  // the distance by twice kLean, or 0.03. If they already lean differently, only the shift is
  // left.
  if (left.mirrored == right.mirrored) {
    left.mirrored = false;
    right.mirrored = true;
    left.Place();
    right.Place();
    if (!Overlap()) return;
  }
  const HudRect a = HudRect::Of(*left.group);
  const HudRect b = HudRect::Of(*right.group);
  // Each bubble takes half of the overlap and a little more, so that they do not touch. With 0.40
  // to 0.52 and 0.48 to 0.60 the overlap is 0.04 and the shift 0.0201, which leaves the edges at
  // 0.4999 and 0.5001.
  const float shift = (std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x)) * 0.5f + kSeparationGap;
  left.point.x -= shift;
  right.point.x += shift;
  left.Place();
  right.Place();
}
