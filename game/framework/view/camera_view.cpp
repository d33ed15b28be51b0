/*
 * Derives a camera's transform and projection from its pose, so that the three agree. Blending
 * mixes two poses and builds a new view from the result, instead of mixing matrices, which would
 * not stay pure rotations.
 */
#include "game/framework/view/camera_view.h"

namespace {

/// The renderer replaces it with the back buffer's.
constexpr float kNominalAspect = 854.0f / 480.0f;
constexpr float kPerspectiveNear = 1;
constexpr float kPerspectiveFar = 50;
constexpr float kOrthoNear = 0.1f;
constexpr float kOrthoFar = 200;

CCameraView Place(const CameraPose& pose) {
  CCameraView view;
  view.pose = pose;
  view.transform = CameraRotation(pose.pitch, pose.yaw);
  view.transform.SetColumn(3, pose.position);
  return view;
}

}  // namespace

Tresk::Matrix34 CameraRotation(float pitch, float yaw) {
  const float cp = Tresk::CosF(pitch), sp = Tresk::SinF(pitch);
  const float cy = Tresk::CosF(yaw), sy = Tresk::SinF(yaw);
  // The axes are the camera's right, up and back. At a pitch of -90 degrees and no yaw, back is
  // (0, 1, 0), so the camera looks straight down.
  return Tresk::Matrix34::FromAxes({cy, 0, -sy}, {sy * sp, cp, sp * cy}, {sy * cp, -sp, cp * cy});
}

CCameraView CCameraView::BuildOrtho(const CameraPose& pose) {
  CCameraView view = Place(pose);
  Tresk::Camera& box = view.projection;
  box.orthographic = true;
  box.nearDist = kOrthoNear;
  box.farDist = kOrthoFar;
  // The box is symmetric about the view axis: a half height of 1 reaches about 1.78 to each side.
  box.top = pose.sizeOrFov;
  box.bottom = -box.top;
  box.right = pose.sizeOrFov * kNominalAspect;
  box.left = -box.right;
  box.aspect = kNominalAspect;
  return view;
}

CCameraView CCameraView::BuildPerspective(const CameraPose& pose) {
  CCameraView view = Place(pose);
  view.projection.Init(kPerspectiveNear, kPerspectiveFar, pose.sizeOrFov, kNominalAspect);
  return view;
}

CCameraView CCameraView::Lerp(const CCameraView& from, const CCameraView& to, float t) {
  t = Tresk::Saturate(t);
  const CameraPose& a = from.pose;
  const CameraPose& b = to.pose;
  // Angles are mixed as plain numbers, without wrapping at a full turn.
  const CameraPose between{Tresk::Lerp(a.position, b.position, t), Tresk::Lerp(a.sizeOrFov, b.sizeOrFov, t),
                           Tresk::Lerp(a.pitch, b.pitch, t), Tresk::Lerp(a.yaw, b.yaw, t)};
  return from.IsOrthographic() ? BuildOrtho(between) : BuildPerspective(between);
}

Tresk::Vector3 CCameraView::GroundDirection(const Tresk::Vector2& push) const {
  // Normalizing after the flattening keeps the length of a push independent of the camera's pitch.
  const Tresk::Vector3 right = Normalized(Flattened(transform.Column(0)));
  const Tresk::Vector3 back = Normalized(Flattened(transform.Column(2)));
  // Back points towards the viewer, hence the minus: with no yaw, a push of (0, 1) gives (0, 0,
  // -1).
  return right * push.x - back * push.y;
}
