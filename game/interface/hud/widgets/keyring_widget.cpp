/*
 * Finds the key icons once, then each frame picks a guard to mark and fades the icons to match.
 * Update must run before Draw: it decides which key the bubble shows and where, and Draw turns
 * that choice into alphas. If the tuning has not unlocked the keyring at construction, both groups
 * are hidden, Update finds no guard and Draw does nothing. A click on the bubble is kept as the
 * guard's id until the next Update.
 */
#include "game/interface/hud/widgets/keyring_widget.h"

#include "game/actors/enemies/enemy_spawn.h"
#include "game/actors/heroes/pad_target_indicator.h"
#include "game/actors/mechanisms/level_camera.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/view/projection.h"
#include "game/interface/menu/pointer_queries.h"
#include "game/world/level/game_world.h"

using Tresk::Vector2;
using Tresk::Vector3;

namespace {

constexpr float kBubbleHeight = 1.8f;
constexpr HudRect kBubbleArea{{0.01f, 0.01f}, {0.99f, 0.99f}};

std::optional<Vector2> BubblePoint(const CEnemySpawn& guard) {
  const Vector3 head = guard.Position() + Vector3{0, kBubbleHeight, 0};
  const ViewCamera camera = Game::View();
  // The camera looks against its column 2, so a dot product of 0 or more puts the head level with
  // the camera or behind it, where no bubble may stand.
  const bool behind = Dot(head - camera.cameraToWorld.Translation(), camera.cameraToWorld.Column(2)) >= 0;
  const std::optional<Vector2> point = ProjectWorldToScreen(camera, head);
  return !behind && point && kBubbleArea.Contains(*point) ? point : std::nullopt;
}

/// Whether the camera or a dialogue may be drawing the player's attention to the guard.
bool BubbleOutlastsHud() {
  switch (Game::Manager().State()) {
    case InLevelState::Play: return !Game::World().LevelCamera().IsChainIdle();
    case InLevelState::FreeLook:
    case InLevelState::HintWait:
    case InLevelState::HintDialogue:
    case InLevelState::EventWait:
    case InLevelState::EventMessage: return true;
    default: return false;
  }
}

}  // namespace

KeyringWidget::KeyringWidget(Menu::CPage& page)
    : unlocked_(Hud::IsUnlocked(Game::Manager().Tuning().HudUnlockKeyring)) {
  Menu::CItem& ring = Hud::Container(page, "CONTAINER_UP_RIGHT").Require("GROUP_KEYS");
  keyIcons_ = RequireNumbered<kKeyCount>(ring, "ICON_KEYS_%d");
  container_ = &ring.Require("CONTAINER");
  emptyIcon_ = &ring.Require("ICON_KEYS_0");
  ring.SetVisible(unlocked_);

  Menu::CItem& overGuard = Hud::Container(page, "CONTAINER_SPRITES_ENEMY_KEYS");
  enemyBubble_ = &overGuard.Require("BUBBLE_ENEMY_KEY");
  enemyKeyIcons_ = RequireNumbered<kKeyCount>(overGuard, "ICON_KEY_%d");
  overGuard.SetVisible(unlocked_);
}

void KeyringWidget::Update() {
  // Both results are cleared before the early returns, so a frame without a usable guard leaves no
  // old key or click. The icons are not moved then and fade out where they last stood.
  bubbleKey_.reset();
  clickedEnemy_ = kNoEnemy;
  const CEnemySpawn* guard = unlocked_ ? Game::World().PadIndicator().NearestKeyGuard() : nullptr;
  if (!guard) return;
  const int key = guard->GetCarriedKey();
  const std::optional<Vector2> point = BubblePoint(*guard);
  // The key becomes an array index below, so a value outside 0 to kKeyCount - 1 shows no bubble.
  if (!point || key < 0 || key >= kKeyCount) return;

  bubbleKey_ = static_cast<size_t>(key);
  Hud::StandOn(*enemyBubble_, *point);
  Hud::StandOn(*enemyKeyIcons_[*bubbleKey_], *point);
  if (PointerPressed() && enemyBubble_->HitTest(PointerPosition())) clickedEnemy_ = guard->Id();
}

void KeyringWidget::Draw(const HudVisibility& visibility, float step) {
  if (!unlocked_) return;
  Hud::FadeTowards(*container_, visibility.alpha, step);
  Hud::FadeTowards(*emptyIcon_, visibility.alpha, step);

  // A HUD alpha of 0 still gives the bubble 1 during FreeLook, for example, but without a key the
  // target is 0 in every state.
  const float bubbleAlpha = !bubbleKey_ ? 0 : BubbleOutlastsHud() ? 1 : visibility.alpha;
  Hud::FadeTowards(*enemyBubble_, bubbleAlpha, step);
  for (size_t key = 0; key < keyIcons_.size(); ++key) {
    const bool owned = Game::Manager().HasKey(static_cast<int>(key));
    Hud::FadeTowards(*keyIcons_[key], owned ? visibility.alpha : 0, step);
    // An empty bubbleKey_ equals no index, so every guard icon then fades out.
    Hud::FadeTowards(*enemyKeyIcons_[key], key == bubbleKey_ ? bubbleAlpha : 0, step);
  }
}
