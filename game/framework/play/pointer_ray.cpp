/*
 * Builds a picking ray by finding where a screen point meets the ground plane at height 0 and
 * aiming at it from the camera's position.
 */
#include "game/framework/play/pointer_ray.h"

#include "game/framework/game.h"
#include "game/framework/view/projection.h"

std::optional<PointerRay> PointerRay::Through(const Tresk::Vector2& screen) {
  const ViewCamera camera = Game::View();
  const std::optional<Tresk::Vector3> ground = ScreenToPlaneY(camera, screen, 0);
  if (!ground) return std::nullopt;
  const Tresk::Vector3 origin = camera.cameraToWorld.Translation();
  // Normalizing makes a distance along the ray a plain length.
  const Tresk::Vector3 direction = Normalized(*ground - origin);
  // Above the horizon, the line meets the ground behind the camera.
  if (Dot(direction, camera.cameraToWorld.Column(2)) > 0) return std::nullopt;
  return PointerRay{origin, direction, *ground};
}
