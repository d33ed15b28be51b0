/*
 * Holds four independent pieces of the HUD: camera buttons, the marker over the hero, the
 * collectible counter and a set of click areas. The first three find their items on construction,
 * gather the frame's facts in Update and fade in Draw, so Update should come first. What the
 * tuning unlocks is read only on construction. The click areas are a snapshot and answer for the
 * layout as it was at the last Build.
 */
#include "game/interface/hud/widgets/small_widgets.h"

#include <algorithm>

#include "game/actors/heroes/player.h"
#include "game/actors/heroes/player_manager.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/play/input_manager.h"
#include "game/framework/progress/campaign_state.h"
#include "game/interface/menu/page.h"

namespace {

constexpr float kArrowHeight = 1.75f;

struct HitTarget {
  std::string_view container;
  std::string_view item;
};

constexpr HitTarget kHitTargets[] = {
    {"CONTAINER_UP_LEFT", "ICON_INVENTORY_CONTENT"},
    {"CONTAINER_DOWN_LEFT", "ICON_PERSO_1"},
    {"CONTAINER_DOWN_LEFT", "ICON_PERSO_2"},
    {"CONTAINER_UP_RIGHT", "GROUP_COLLECTIBLE"},
    {"CONTAINER_UP_RIGHT", "GROUP_KEYS"},
    {"CONTAINER_DOWN_RIGHT", "BUTTON_CAMERA"},
};

}  // namespace

CameraButtons::CameraButtons(Menu::CPage& page)
    : camera_(Hud::Container(page, "CONTAINER_DOWN_RIGHT").Require("BUTTON_CAMERA")),
      location_(Hud::Container(page, "CONTAINER_PLAYER_LOCATION").Require("BUTTON_PLAYER_1")),
      unlocked_(Hud::IsUnlocked(Game::Manager().Tuning().HudUnlockCamera)) {
  // With a gamepad the camera button is hidden and takes no input, while the location button stays
  // visible but cannot be clicked.
  const bool usable = unlocked_ && !Game::Input().UsesGamepad();
  for (Menu::CItem* button : {&camera_, &location_}) {
    button->userValue = 0;
    button->SetInputActive(usable);
  }
  camera_.SetVisible(usable);
  location_.SetVisible(unlocked_);
}

void CameraButtons::Update() {
  cameraClicked_ = camera_.Page().WasClicked(&camera_);
  locationClicked_ = location_.Page().WasClicked(&location_);
}

void CameraButtons::Draw(const HudVisibility& visibility, float step) {
  // The camera button fades out during free look, when its action is already running.
  Hud::FadeTowards(camera_, Game::Manager().IsInState(InLevelState::FreeLook) ? 0 : visibility.alpha, step);
  const bool usable = unlocked_ && !Game::Input().UsesGamepad();
  camera_.SetInputActive(usable && visibility.takesInput);
  // takesInput is left out on purpose of this line's condition: the location button stays
  // clickable while the rest of the HUD takes no input.
  location_.SetInputActive(usable);
}

PointerArrows::PointerArrows(Menu::CPage& page)
    : arrows_(
          RequireNumbered<kVariantCount>(Hud::Container(page, "CONTAINER_SPRITES_ARROW"), "POINTEUR_%d")) {
  for (Menu::CItem* arrow : arrows_) arrow->SetAlpha(0);
}

void PointerArrows::Update() {
  const CPlayer* hero = Hud::Players().GetCurrentHero();
  // lastHero_ is updated before the return below, so a frame without a hero is remembered too.
  const int previousHero = std::exchange(lastHero_, Hud::Players().CurrentHeroIndex());
  // The arrows stay hidden in the first frame with a hero, because the previous index is still
  // Hero::kNone.
  for (Menu::CItem* arrow : arrows_) arrow->SetVisible(hero && previousHero != Hero::kNone);
  if (!hero) return;

  const Tresk::Vector2 point = Hud::ScreenPointAbove(hero->Position(), kArrowHeight);
  const bool inDanger = hero->Flags().inDanger && !hero->Flags().costume;
  // A running timer outranks danger. A costume cancels only the danger, so a hero in danger with a
  // costume shows kSeen while the timer runs and kNormal after it.
  variant_ = hero->RunTimer() > 0 ? kSeen : inDanger ? kInDanger : kNormal;
  // Every variant is moved, not just the current one, so that one fading out stays over the hero.
  // On a change from one hero to another the alphas are set at once, so no old arrow fades over
  // the new hero.
  for (size_t i = 0; i < arrows_.size(); ++i) {
    Hud::StandOn(*arrows_[i], point);
    // The first hero of a level fades in with the rest of the HUD.
    if (previousHero != lastHero_ && previousHero != Hero::kNone) arrows_[i]->SetAlpha(i == variant_ ? 1 : 0);
  }
}

void PointerArrows::Draw(const HudVisibility& visibility, float step) {
  const CPlayer* hero = Hud::Players().GetCurrentHero();
  // Having no hero does not count as hiding here; Update has already made the arrows invisible in
  // that case.
  const bool wanted = !(hero && hero->IsInHideout()) && !Game::Manager().IsInState(InLevelState::Reward);
  for (size_t i = 0; i < arrows_.size(); ++i) {
    Hud::FadeTowards(*arrows_[i], wanted && i == variant_ ? visibility.alpha : 0, step);
  }
}

CollectibleCounter::CollectibleCounter(Menu::CPage& page)
    : group_(Hud::Container(page, "CONTAINER_UP_RIGHT").Require("GROUP_COLLECTIBLE")),
      text_(group_.Require<Menu::CItemText>("TEXT")) {
  group_.SetVisible(Hud::IsUnlocked(Game::Manager().Tuning().HudUnlockCollectibles));
}

void CollectibleCounter::Update() {
  const LevelResult& result = Game::Campaign().result;
  const std::pair count{result.CollectiblesTaken, result.CollectiblesTotal};
  // shown_ starts empty, so even a first count of 0/0 is written. After that the string is rebuilt
  // only when one of the numbers changes.
  if (std::exchange(shown_, count) == count) return;
  text_.SetString(std::to_string(count.first) + "/" + std::to_string(count.second));
}

void HudHitRects::Build(Menu::CPage& page) {
  // Clearing first lets Build run again after the layout changes without keeping outdated places.
  rects_.Clear();
  for (const HitTarget& target : kHitTargets) {
    rects_.PushBack(HudRect::Of(Hud::Container(page, target.container).Require(target.item)));
  }
}

bool HudHitRects::Contains(const Tresk::Vector2& point) const {
  // Before the first Build there are no areas, so no point belongs to the HUD.
  return std::ranges::any_of(rects_, [&](const HudRect& rect) { return rect.Contains(point); });
}
