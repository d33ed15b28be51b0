/*
 * Combines poses and turns them into clips. A pose names only the bones it changes, while
 * AddMotion writes a track for every bone of the model, so all joints must exist before the first
 * clip. Showing works on the bones "ready" and "done" that AddLamp adds.
 */
#include "sample/assets/mechanisms/poses.h"

#include <algorithm>

namespace Sample::Mechanisms {
namespace {

// A hidden bone keeps this scale instead of 0, so its transform can still be inverted.
constexpr float kSmallestScale = 0.001f;

}  // namespace

Pose operator+(Pose pose, const Pose& more) {
  for (const auto& [bone, change] : more) {
    Tresk::Transform& sum = pose[bone];
    // Offsets add up and scales multiply, whatever the order, but the rotation of `more` goes on
    // the left, so swapping two turns of one bone can change the result.
    sum = {sum.position + change.position, change.rotation * sum.rotation, sum.scale * change.scale};
  }
  return pose;
}

Pose Shifted(const std::string& bone, const Vector3& offset) { return {{bone, {.position = offset}}}; }

Pose Turned(const std::string& bone, const Quaternion& rotation) { return {{bone, {.rotation = rotation}}}; }

Pose Scaled(const std::string& bone, float scale) {
  return {{bone, {.scale = Vector3::One * std::max(scale, kSmallestScale)}}};
}

int AddJoint(Model& model, const std::string& name, const Vector3& position) {
  if (model.bones.empty()) model.AddBone("base");
  // The parent is index 0, the root, so joints are siblings and do not move one another.
  return model.AddBone(name, 0, position);
}

void AddMotion(Model& model, float duration, const std::vector<Pose>& poses) {
  Authoring::ClipSource& clip = model.AddClip(duration);
  for (const Authoring::NodeSource& bone : model.bones) {
    Authoring::BoneTrackSource& track = clip.boneTracks.emplace_back(Authoring::BoneTrackSource{bone.name});
    for (std::size_t i = 0; i < poses.size(); ++i) {
      // There must be at least two poses, since one would divide 0 by 0. Four poses over 0.9 give
      // the times 0, 0.3, 0.6 and 0.9.
      const float time = duration * (static_cast<float>(i) / static_cast<float>(poses.size() - 1));
      // A bone that the pose leaves out gets the default transform, so it returns to its bind pose
      // and keeps nothing of the clip before.
      const Tresk::Transform key = poses[i].contains(bone.name) ? poses[i].at(bone.name) : Tresk::Transform{};
      track.position.push_back({time, key.position});
      track.rotation.push_back({time, key.rotation});
      track.scale.push_back({time, key.scale});
    }
  }
}

void AddStill(Model& model, const Pose& pose) { AddMotion(model, 1, {pose, pose}); }

void AddOpeningClips(Model& model, float duration, const Pose& closed, const Pose& open) {
  AddStill(model, closed);
  AddMotion(model, duration, {closed, open});
  AddStill(model, open);
  AddMotion(model, duration, {open, closed});
}

void AddLamp(Model& model, const Vector3& center, float radius) {
  AddLamp(model, center, [radius](MeshBuilder& mesh, float swell) { mesh.Ball({}, radius + swell); });
}

void AddLampRing(Model& model, float radius) {
  AddLamp(model, {0, 0.02f, 0}, [radius](MeshBuilder& mesh, float swell) {
    mesh.Ring({0, swell, 0}, radius - 0.1f, radius);
  });
}

// The comparisons count as scale 1 or 0. Disabled hides both coloured shapes and leaves the dark
// one, which they would otherwise cover.
Pose Showing(Lamp lamp) { return Scaled("ready", lamp == Lamp::Ready) + Scaled("done", lamp == Lamp::Done); }

}  // namespace Sample::Mechanisms
