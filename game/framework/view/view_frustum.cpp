#include "game/framework/view/view_frustum.h"

ViewFrustum::ViewFrustum(const Tresk::Matrix34& cameraToWorld, const Tresk::Camera& camera)
    : eye_(cameraToWorld.Translation()) {
  const Tresk::Vector3 right = Normalized(cameraToWorld.Column(0));
  const Tresk::Vector3 up = Normalized(cameraToWorld.Column(1));
  const Tresk::Vector3 ahead = -Normalized(cameraToWorld.Column(2));
  const float height = Tresk::TanF(camera.fovY / 2);
  const float width = height * camera.aspect;
  // Corners of the picture one unit ahead, clockwise; each side plane passes through the eye and two of them.
  const std::array<Tresk::Vector3, 4> corners = {
      ahead + up * height - right * width, ahead + up * height + right * width,
      ahead - up * height + right * width, ahead - up * height - right * width};
  for (size_t i = 0; i < corners.size(); ++i) {
    Tresk::Vector3 normal = Normalized(Cross(corners[i], corners[(i + 1) % corners.size()]));
    if (Dot(normal, ahead) < 0) normal = -normal;
    planes_[planeCount_++] = {normal, 0};
  }
  planes_[planeCount_++] = {ahead, -camera.nearDist};
  if (camera.farDist > 0) planes_[planeCount_++] = {-ahead, camera.farDist};
}

bool ViewFrustum::MayContain(const Tresk::Aabb& box, float margin) const {
  const Tresk::Vector3 centre = box.center - eye_;
  const Tresk::Vector3 reach = box.halfExtents + Tresk::Vector3::One * margin;
  for (int i = 0; i < planeCount_; ++i) {
    const Plane& plane = planes_[i];
    // The distance of the box's corner that lies furthest on the seen side.
    const float furthest = Dot(plane.normal, centre) + plane.offset + Dot(Abs(plane.normal), reach);
    if (furthest < 0) return false;
  }
  return true;
}
