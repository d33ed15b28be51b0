#pragma once

#include <map>
#include <string>
#include <vector>

#include "sample/art/model.h"

namespace Sample::Mechanisms {

/// Where bones are, by name, relative to the bind pose. Poses are joined with `+`.
using Pose = std::map<std::string, Tresk::Transform>;

Pose operator+(Pose pose, const Pose& more);
Pose Shifted(const std::string& bone, const Vector3& offset);
Pose Turned(const std::string& bone, const Quaternion& rotation);
/// With 0 the bone's parts vanish.
Pose Scaled(const std::string& bone, float scale);

/// Adds a bone under the root, and the root first if there is none yet.
int AddJoint(Model& model, const std::string& name, const Vector3& position = {});

/// Appends a clip that passes through the poses at even intervals.
void AddMotion(Model& model, float duration, const std::vector<Pose>& poses);
void AddStill(Model& model, const Pose& pose);
/// The four clips of something that opens and closes.
void AddOpeningClips(Model& model, float duration, const Pose& closed, const Pose& open);

/// Every control shows its state in the same colours: dark, amber or green.
enum class Lamp { Disabled, Ready, Done };

/// Adds the light of a control: `shape(mesh, swell)` draws it, with each colour a little larger than the
/// last.
template <class Shape>
void AddLamp(Model& model, const Vector3& center, Shape shape) {
  const int ready = AddJoint(model, "ready", center), done = AddJoint(model, "done", center);
  MeshBuilder& mesh = model.AddPart(kGlowing).Place(center);
  shape(mesh.Paint(Rgb(0x33363F)), 0.0f);
  shape(mesh.Bone(ready).Paint(Rgb(0xFFB52E)), 0.006f);
  shape(mesh.Bone(done).Paint(Rgb(0x5CF078)), 0.012f);
}
void AddLamp(Model& model, const Vector3& center, float radius);
/// A glowing ring on the ground.
void AddLampRing(Model& model, float radius);
Pose Showing(Lamp lamp);

}  // namespace Sample::Mechanisms
