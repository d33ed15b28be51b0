#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "authoring/package/animation_sources.h"
#include "sample/art/mesh_builder.h"

namespace Sample {

enum class Blending { Opaque, Cutout, Alpha, Additive };

/// The material of one part of a model. What is drawn is texture x vertex colour x light.
struct Surface {
  Blending blending = Blending::Opaque;
  std::uint32_t layer = 0;  ///< The game draws 0, the ground, 1, 2, 3, then 5; interface scenes only 0.
  bool lit = true;
  bool twoSided = false;
  float opacity = 1;
  std::optional<Image> texture{};  ///< Plain white when there is none.
  int frameCount = 1;              ///< The texture is a row of this many frames.
  std::string skin{};              ///< The name under which a region may replace the texture: "up", "down".
};

/// Drawn at full brightness: flames, runes and markers.
inline const Surface kGlowing{.lit = false};

/// A game object's looks and motions. It is skinned, each vertex to one bone, as soon as it has a bone.
struct Model {
  struct SubMesh {
    Surface surface;
    MeshBuilder mesh;
  };

  /// Starts another sub-mesh. The reference stays good.
  MeshBuilder& AddPart(const Surface& surface = {});

  /// `position` and `rotation` are in model space. The first bone is the root, and every other needs an
  /// earlier one as its parent. Returns the index that MeshBuilder::Bone takes.
  int AddBone(const std::string& name, int parent = Tresk::NodeDefinition::kNoParent,
              const Vector3& position = {}, const Quaternion& rotation = {});

  /// Appends a clip, whose index is the number of clips before it. The reference stays good.
  Authoring::ClipSource& AddClip(float duration, const std::string& name = {});

  std::deque<SubMesh> parts{};
  std::vector<Authoring::NodeSource> bones{};
  std::deque<Authoring::ClipSource> clips{};
  /// How far the clips can carry any vertex beyond the bounds of the bind pose.
  float reach = 0;
  /// Marks a prop whose skins regions may replace. Walls need no mark.
  bool patchable = false;
};

}  // namespace Sample
