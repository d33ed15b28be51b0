#pragma once

#include "engine/core/time/clock.h"
#include "engine/resource/records/sub_level_resource.h"
#include "engine/scene/objects/scene_mesh.h"

namespace Tresk {

struct PropertyTrack;

/// A mesh placed on a node, with an optional light map and a looping animation of its materials.
class StaticObject : public SceneObject, public SceneMesh {
 public:
  using Definition = StaticObjectDefinition;

  StaticObject(const Definition* record, Scene& owningScene, SubLevelInstance* instance);

  /// Another mesh also drops the property animation. With an override set, which gives the sub-meshes their
  /// vertex colours, every material is drawn with the vertex-colour form of its technique ("OPAQUE" becomes
  /// "OPAQUE_VC"), unless its technique already has "_VC" in its name.
  void SetMesh(MeshHandle mesh, MeshHandle overrideSet = nullptr);
  /// Binds the clip's 1-float and 4-float tracks to the present mesh's materials and starts it from 0.
  void SetPropertyClip(ClipHandle clip);
  ClipHandle PropertyClip() const { return propertyClip_; }
  /// Called by the engine frame.
  void UpdatePropertyAnimation();

  void SetColorScale(const Color& scale) override { SetMeshColorScale(scale); }
  const Color& GetColorScale() const override { return MeshColorScale(); }
  void SetColorBias(const Color& bias) override { SetMeshColorBias(bias); }
  const Color& GetColorBias() const override { return MeshColorBias(); }
  bool GetBoundingSphere(Sphere& sphere) override;
  bool GetBoundingBox(BoundingBox& box) override;
  void CollectRenderOperations(RenderPipeline& pipeline, RenderView&, Array<RenderOperation*>& list) override;
  void ReleaseRenderOperations(RenderPipeline&, RenderView&) override;
  void CollectShadowOperations(RenderPipeline& pipeline, RenderView&, Array<RenderOperation*>& list,
                               int variant) override;
  void ReleaseShadowOperations(RenderPipeline&, RenderView&, int variant) override;
  const PropertyTargets* GetPropertyTargets() const override { return &targets; }

 private:
  void ApplyLightMap();
  void UseVertexColorTechniques();
  void BindTrack(const PropertyTrack& track);

  ClipHandle propertyClip_;
  PoolPtr<Clock> propertyClock_;
  Array<const PropertyTrack*> boundTracks_{Pools::animation};
  PropertyTargets animatedMaterials_;  ///< By the target names of the bound tracks.
};

}  // namespace Tresk
