#pragma once

#include "engine/resource/records/sub_level_resource.h"
#include "engine/scene/objects/scene_object.h"

namespace Tresk {

class ParticleSystem;
struct RenderOperationParticleSystem;
struct ParticleMesh;

/// A particle system placed on a node. It advances only while it is rendered.
class ParticleObject : public SceneObject {
 public:
  using Definition = ParticleObjectDefinition;

  ParticleObject(const Definition* record, Scene& owningScene, SubLevelInstance* instance);
  ~ParticleObject() override;

  /// Replaces the system by a new instance of `resource`, or by none when that is null.
  void SetParticleSystem(ParticleSystemHandle resource);
  /// Called by the scene's update.
  virtual void AdvanceParticles();

  void SetColorScale(const Color& scale) override;
  const Color& GetColorScale() const override;
  void SetColorBias(const Color& bias) override;
  const Color& GetColorBias() const override;
  bool GetBoundingSphere(Sphere& sphere) override;
  bool GetBoundingBox(BoundingBox& box) override;

  /// One operation for each mesh particle, and one for all sprites and quads.
  void CollectRenderOperations(RenderPipeline& pipeline, RenderView& view,
                               Array<RenderOperation*>& list) override;
  void ReleaseRenderOperations(RenderPipeline&, RenderView&) override { ReleaseRenderOperations(); }
  void ReleaseRenderOperations();

  PoolPtr<ParticleSystem> system;  ///< May be null. Set through SetParticleSystem().

 private:
  RenderOperation& AcquireMeshOperation(RenderPipeline& pipeline, ParticleMesh& particle,
                                        const Matrix34& toWorld);
  RenderOperation& AcquireSystemOperation(RenderPipeline& pipeline, const Matrix34& toWorld);
  void ReleaseMeshOperations();

  Array<RenderOperation*> meshOperations_;
  RenderOperationParticleSystem* systemOperation_ = nullptr;
};

}  // namespace Tresk
