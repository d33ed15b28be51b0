/*
 * Moves the focus point and framing between the current hero and a waypoint camera.
 * SetWaypointCamera and ReturnToHero choose the destination through Retarget, which records both
 * ends and a rate; UpdateFollow then advances the move each frame. UpdateActivationChain runs the
 * chain or, when idle, ends a stop that has left the hero off screen too long. moving_ stays true
 * for the whole stay at a waypoint, and falls when the focus is back on the hero.
 */
#include "game/actors/mechanisms/level_camera.h"

#include <algorithm>

#include "engine/core/math/easing.h"
#include "game/actors/heroes/player.h"
#include "game/actors/mechanisms/script/mechanism_waypoint_camera.h"
#include "game/actors/mechanisms/surroundings.h"
#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/view/camera_manager.h"
#include "game/framework/view/projection.h"

namespace {

constexpr int kPlayPreset = 0;
constexpr float kHeroMiddleHeight = 0.75f;
/// The part of the screen's width and height, at each edge, that counts as off it.
constexpr float kScreenMargin = 0.05f;
/// The seconds for which a camera stop may leave the hero off screen.
constexpr float kOffScreenPatience = 0.5f;

Tresk::Vector3 PositionOfHero(int index) {
  const CPlayer* hero = Surroundings::GetHero(index);
  return hero ? hero->Position() : Tresk::Vector3::Zero;
}

Tresk::Vector3 InsideCameraZone(Tresk::Vector3 point) {
  Game::Manager().ClampToCameraZone(point, nullptr, CGameManager::kCameraZoneMinimumForMoves);
  return point;
}

}  // namespace

void CLevelCamera::Reset() {
  *this = CLevelCamera();
  ResetPreset();
}

void CLevelCamera::UpdateActivationChain() {
  if (chain_.IsIdle()) return UpdateIdle();
  chain_.Update(*this);
}

void CLevelCamera::UpdateIdle() {
  // Read before chainNeedsCamera is cleared below, so after a chain's showing the wait begins no
  // earlier than the next frame.
  const bool lookingAway = !chainNeedsCamera && Surroundings::IsInPlay() && !Game::Camera().IsBlending() &&
                           moving_ && !targetIsHero_ && focusCamera_;
  if (!moving_ || progress_ >= 1) chainNeedsCamera = false;

  offScreenTimer_ = lookingAway && IsHeroOffScreen() ? offScreenTimer_ + Game::FrameTime() : 0;
  // A timer above 0 implies lookingAway, and with it a focusCamera_ that is not null.
  if (offScreenTimer_ >= kOffScreenPatience) focusCamera_->Finish();
}

void CLevelCamera::ResetPreset() {
  focusActive = false;
  framing = GetCameraPreset(kPlayPreset);
}

void CLevelCamera::SetWaypointCamera(CMechanismWaypointCamera& camera, bool on) {
  // A camera that has lost the focus to another cannot send it back to the hero, and a repeated
  // request does not restart the move.
  if (Surroundings::IsPlayDisabled() || on == (focusCamera_ == &camera)) return;
  if (!on) return ReturnToHero();
  if (!Surroundings::CurrentHero()) return;
  focusCamera_ = &camera;
  Retarget(true);
}

void CLevelCamera::ReturnToHero() {
  // Retarget reads the stop of focusCamera_, so it has to run before the pointer is cleared.
  if (focusCamera_ && moving_) Retarget(false);
  focusCamera_ = nullptr;
}

Tresk::Vector3 CLevelCamera::PresentFocus() const {
  if (moving_ && focusValid_) return focusPoint;
  return PositionOfHero(followedHero_ >= 0 ? followedHero_ : Surroundings::CurrentHeroIndex());
}

void CLevelCamera::Retarget(bool toWaypoint) {
  const CameraStop& stop = focusCamera_->Stop();
  // Taken before moving_ changes, so a move that interrupts another goes on from the point and
  // framing on show.
  start_ = {InsideCameraZone(PresentFocus()), framing};
  targetIsHero_ = !toWaypoint || stop.followHero;
  target_ = {targetIsHero_ ? Tresk::Vector3::Zero : InsideCameraZone(focusCamera_->GetPosition()),
             GetCameraPreset(toWaypoint ? stop.presetIndex : kPlayPreset)};

  const bool heroChanged = followedHero_ >= 0 && followedHero_ != Surroundings::CurrentHeroIndex();
  const float duration = toWaypoint ? stop.moveInTime : stop.moveBackTime;
  // Two seconds give a rate of 0.5; a cut starts at progress 1 and arrives with the next
  // UpdateFollow.
  const bool flies = duration > 0 && instantCutFrames <= 0 && !heroChanged;
  moving_ = stillMoving_ = true;
  progress_ = flies ? 0 : 1;
  rate_ = flies ? 1 / duration : 0;
}

void CLevelCamera::UpdateFollow() {
  followedHero_ = Surroundings::CurrentHeroIndex();
  if (!moving_) return;

  progress_ = std::min(1.0f, progress_ + Game::FrameTime() * rate_);
  stillMoving_ = progress_ < 1;
  if (!stillMoving_ && !focusCamera_) {
    moving_ = false;
    return ResetPreset();
  }

  const float eased = Tresk::EaseInOut(progress_);
  focusPoint = Lerp(start_.point, targetIsHero_ ? PositionOfHero(followedHero_) : target_.point, eased);
  focusActive = focusValid_ = true;
  framing = {Lerp(start_.framing.offset, target_.framing.offset, eased),
             Tresk::Lerp(start_.framing.distance, target_.framing.distance, eased),
             Tresk::Lerp(start_.framing.focal, target_.framing.focal, eased)};
}

bool CLevelCamera::IsHeroOffScreen() {
  const CPlayer* hero = Surroundings::CurrentHero();
  if (!hero) return false;
  const auto screen =
      ProjectWorldToScreen(Game::View(), hero->Position() + Tresk::Vector3{0, kHeroMiddleHeight, 0});
  // With a margin of 0.05, an x of 0.03 or 0.96 is off screen; a failed projection counts as on
  // screen.
  return screen && (std::min(screen->x, screen->y) < kScreenMargin ||
                    std::max(screen->x, screen->y) > 1 - kScreenMargin);
}
