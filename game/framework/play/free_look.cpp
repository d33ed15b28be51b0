/*
 * Turns mouse drags or stick pushes into a camera offset from the hero, held inside the camera
 * zone. Update reads one device and passes any movement to Move, which keeps the offset shown
 * apart from one that may overrun the border. CGameManager::ClampToCameraZone decides what lies
 * outside and gives the way back.
 */
#include "game/framework/play/free_look.h"

#include <utility>

#include "game/framework/game.h"
#include "game/framework/play/game_manager.h"
#include "game/framework/play/input_manager.h"
#include "game/framework/play/pointer_ray.h"
#include "game/framework/view/camera_manager.h"

using Tresk::Vector3;

namespace {

/// Units per second at full deflection.
constexpr float kStickPanSpeed = 15;
/// How far the pan may run ahead of the view at the zone's border.
constexpr float kMaxOverrun = 1;

Vector3 ReadStick() {
  const Tresk::Vector2 push = Game::Input().CameraStick * (kStickPanSpeed * Game::FrameTime());
  return Game::Camera().PresetView(CameraPreset::FreeLook).GroundDirection(push);
}

// The point is a copy, so the caller's stays put. The correction is written only when the result
// is true.
bool IsOutsideZone(Vector3 point, Vector3& correction) {
  return Game::Manager().ClampToCameraZone(point, &correction);
}

}  // namespace

void FreeLookPan::Begin(const Vector3& hero) {
  *this = {};
  IsOutsideZone(hero, offset_);
}

void FreeLookPan::Update(const Vector3& hero) {
  const Vector3 move = Game::Input().UsesGamepad() ? ReadStick() : ReadMouse();
  if (move != Vector3::Zero) Move(hero, move);
}

Vector3 FreeLookPan::ReadMouse() {
  const CInputManager& input = Game::Input();
  const auto last =
      std::exchange(lastPointer_, input.PointerDown ? std::optional(input.Pointer) : std::nullopt);
  // A drag needs the button held in two successive reads, so the first press moves nothing.
  if (!last || !lastPointer_) return {};
  const std::optional<PointerRay> from = PointerRay::Through(*last);
  const std::optional<PointerRay> to = PointerRay::Through(input.Pointer);
  return from && to ? from->ground - to->ground : Vector3::Zero;
}

void FreeLookPan::Move(const Vector3& hero, const Vector3& move) {
  Vector3 correction;
  // Tried from the shown offset first, so that a move back inside takes effect at once instead of
  // working off the overrun.
  if (!IsOutsideZone(hero + offset_ + move, correction)) {
    offset_ = panOffset_ = offset_ + move;
    return;
  }
  panOffset_ += move;
  if (!IsOutsideZone(hero + panOffset_, correction)) {
    offset_ = panOffset_;
    return;
  }
  const Vector3 overrun = panOffset_ - offset_;
  if (LengthSquared(overrun) > Tresk::Square(kMaxOverrun)) {
    panOffset_ = offset_ + Normalized(overrun) * kMaxOverrun;
    // Shortening the overrun moves the point, so the old correction no longer fits.
    if (!IsOutsideZone(hero + panOffset_, correction)) correction = {};
  }
  offset_ = panOffset_ + correction;
}
