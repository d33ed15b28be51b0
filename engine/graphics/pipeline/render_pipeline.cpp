/*
 * Sets up the pipeline's presets and pools, looks things up by name, and lends operations to scene
 * objects. An operation travels from a pool to an object and back through ReleaseOperation, which
 * finds the pool from the operation itself. The destructor calls in what objects still hold, so
 * the scenes must outlive the pipeline.
 */
#include "engine/graphics/pipeline/render_pipeline.h"

#include "engine/graphics/graphic_globals.h"
#include "engine/graphics/pipeline/render_queue.h"
#include "engine/graphics/pipeline/render_view.h"
#include "engine/scene/objects/scene_object.h"
#include "engine/scene/scene.h"

namespace Tresk {
namespace {

constexpr uint32_t kMeshOperationCount = 750;
constexpr uint32_t kMeshOperationGrowth = 250;
constexpr uint32_t kParticleOperationCount = 200;
constexpr uint32_t kParticleOperationGrowth = 100;
constexpr size_t kPassMapBuckets = 5;
constexpr size_t kViewMapBuckets = 11;
constexpr size_t kQueueMapBuckets = 11;

// Blending is not mentioned, so it keeps the defaults of ContextSettings.
constexpr ContextSettings Solid(DepthFunc depthFunc, AlphaTest alphaTest = AlphaTest::Off,
                                float alphaRef = 0) {
  return {.depthFunc = depthFunc,
          .depthWrite = true,
          .colorWrite = true,
          .cullMode = CullMode::Clockwise,
          .alphaTest = alphaTest,
          .alphaRef = alphaRef};
}

// Source colour is weighted by its alpha and added to the destination, which the caller weights.
// Depth writing and culling are left at the defaults of ContextSettings.
constexpr ContextSettings Blended(BlendFactor destination, AlphaTest alphaTest = AlphaTest::Off,
                                  float alphaRef = 0) {
  return {.depthFunc = DepthFunc::Less,
          .colorWrite = true,
          .alphaTest = alphaTest,
          .alphaRef = alphaRef,
          .blendMode = BlendMode::Add,
          .srcBlend = BlendFactor::SrcAlpha,
          .dstBlend = destination};
}

/// By DefaultPreset.
constexpr std::array<ContextSettings, kDefaultPresetCount> kDefaultPresets = {
    Solid(DepthFunc::LessEqual),
    Solid(DepthFunc::Always),
    Solid(DepthFunc::Less),
    Solid(DepthFunc::Less, AlphaTest::GreaterEqual, 127.0f / 255),
    Blended(BlendFactor::InvSrcAlpha),
    Blended(BlendFactor::One, AlphaTest::GreaterEqual, 4.0f / 255),
};

// Objects give back both their own operations and those for shadows, for this one view.
void ReclaimOperations(std::span<const PoolPtr<SceneObject>> objects, RenderView& view) {
  for (const PoolPtr<SceneObject>& object : objects) {
    object->ReleaseRenderOperations(*view.pipeline, view);
    object->ReleaseShadowOperations(*view.pipeline, view, 0);
  }
}

template <class T>
T* FindIn(const NameMap<PoolPtr<T>>& map, std::string_view name) {
  const PoolPtr<T>* entry = map.Find(name);
  return entry ? entry->get() : nullptr;
}

}  // namespace

RenderPipeline::RenderPipeline()
    : meshOperations(*this, kMeshOperationCount, kMeshOperationGrowth),
      particleOperations(*this, kParticleOperationCount, kParticleOperationGrowth),
      passes_(Pools::graphic, kPassMapBuckets),
      views_(Pools::graphic, kViewMapBuckets),
      queues_(Pools::graphic, kQueueMapBuckets) {
  // The position in the array is the DefaultPreset; the stored value is the index that the table
  // handed out. The globals therefore hold the indices of the pipeline that was built last.
  for (size_t i = 0; i < kDefaultPresets.size(); ++i) {
    GraphicGlobals::defaultSettings[i] = contextSettings.Add(kDefaultPresets[i]);
  }
}

RenderPipeline::~RenderPipeline() {
  GraphicGlobals::WithdrawPipeline(*this);
  // Members are destroyed only after this body, so the views and both operation pools still exist
  // while objects return what they borrowed.
  for (const auto& entry : views_) {
    RenderView& view = *entry.value;
    for (const auto& objectsOfKind : view.scene->objects) ReclaimOperations(objectsOfKind, view);
    // Objects waiting to be deleted may still hold operations, so they are asked as well.
    ReclaimOperations(view.scene->pendingDeletes, view);
  }
}

RenderPass* RenderPipeline::FindPass(std::string_view name) const { return FindIn(passes_, name); }
RenderView* RenderPipeline::FindView(std::string_view name) const { return FindIn(views_, name); }
RenderQueue* RenderPipeline::FindQueue(std::string_view name) const { return FindIn(queues_, name); }

void RenderPipeline::ApplyContextSettings(int index) const {
  const ContextSettings* settings = contextSettings.Find(index);
  if (!settings) return;
  RenderContext& context = *GraphicGlobals::renderContext;
  // The custom preset takes the whole settings, but cull mode and alpha write are also sent by
  // calls of their own.
  context.ApplyBlendPreset(BlendPreset::Custom, settings);
  context.SetCullMode(settings->cullMode);
  context.SetAlphaWrite(settings->alphaWrite);
}

RenderOperationMesh& RenderPipeline::AcquireMeshOperation() {
  RenderOperationMesh& operation = meshOperations.Acquire();
  // Pooled operations are used again, so the last borrower's lights and fading state must go.
  operation.ResetLighting();
  return operation;
}

RenderOperationParticleSystem& RenderPipeline::AcquireParticleOperation() {
  return particleOperations.Acquire();
}

void RenderPipeline::ReleaseOperation(RenderOperation& operation) {
  // The owner comes from the operation, so it goes back to the right pipeline even when several
  // exist.
  RenderPipeline& owner = *operation.pipeline;
  // The type picks the pool and is also what makes the downcast valid.
  if (operation.GetType() == RenderOperationType::Mesh) {
    owner.meshOperations.Release(static_cast<RenderOperationMesh&>(operation));
  } else {
    owner.particleOperations.Release(static_cast<RenderOperationParticleSystem&>(operation));
  }
}

}  // namespace Tresk
