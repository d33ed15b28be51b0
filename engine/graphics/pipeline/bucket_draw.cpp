/*
 * Draws the entries of one bucket in the order given, with as few state changes as it can.
 * DrawBucket asks early for the memory of later entries and passes each entry to one
 * BucketPainter, which remembers the property list and the operation it bound last. An entry that
 * continues the batch goes straight to its geometry; others first bind their material and then the
 * engine values, which travel through the view's parameters.
 */
#include "engine/core/properties/property_list.h"
#include "engine/graphics/device/render_context.h"
#include "engine/graphics/effect/effect.h"
#include "engine/graphics/geometry/geometry_data.h"
#include "engine/graphics/graphic_globals.h"
#include "engine/graphics/material/deformer.h"
#include "engine/graphics/material/render_material.h"
#include "engine/graphics/material/shader_binding.h"
#include "engine/graphics/pipeline/render_bucket_set.h"
#include "engine/graphics/pipeline/render_operation.h"
#include "engine/graphics/pipeline/render_queue.h"
#include "engine/graphics/pipeline/render_view.h"
#include "engine/resource/records/render_mesh_resource.h"

namespace Tresk {
namespace {

// These are forced inline because GCC drops calls to a function that does nothing but prefetch.
template <class T>
[[gnu::always_inline]] inline void Prefetch(const T* objects, size_t count = 1) {
  constexpr size_t kCacheLine = 64;
  const auto* bytes = reinterpret_cast<const char*>(objects);
  const size_t size = count * sizeof(T);
  for (size_t offset = 0; offset < size; offset += kCacheLine) __builtin_prefetch(bytes + offset);
  // The objects may start inside a cache line and so end one line beyond what the loop touches.
  // For example, 100 bytes that start 60 bytes into a line reach a third line, which only this
  // fetches.
  if (size > 0) __builtin_prefetch(bytes + size - 1);
}

/// Sorting scatters the draws over memory. This asks early for what the coming ones need, following their
/// pointers one link further the nearer their turn is.
[[gnu::always_inline]] inline void PrefetchComing(std::span<RenderQueueEntry* const> coming) {
  constexpr size_t kDrawsPerLink = 2;
  // The first element is the entry about to be drawn. The entry ten places on is fetched whole,
  // and pointers are followed at 8, 6, 4 and 2 places, so that a step reads what was asked for at
  // least two draws before. With ten entries or fewer left, nothing is fetched.
  if (coming.size() <= 5 * kDrawsPerLink) return;
  Prefetch(coming[5 * kDrawsPerLink]);

  const RenderQueueEntry& entry = *coming[4 * kDrawsPerLink];
  Prefetch(entry.material);
  Prefetch(entry.geometry);
  Prefetch(&entry.operation->world);
  Prefetch(&entry.operation->lights);

  if (const auto& list = coming[3 * kDrawsPerLink]->material->overrides) Prefetch(list.get());
  if (const auto& list = coming[2 * kDrawsPerLink]->material->overrides)
    Prefetch(list->begin(), list->Size());
  if (const auto& list = coming[kDrawsPerLink]->material->overrides) {
    for (const Property& property : *list) __builtin_prefetch(property.Value());
  }
}

uint32_t InfluenceCountOf(const GeometryData& geometry) {
  return geometry.source && geometry.source->skinned ? geometry.source->influenceCount : 0;
}

bool ReceivesShadows(const RenderOperation& operation) {
  // The type must be tested first, since the cast is valid only for mesh operations.
  return operation.GetType() == RenderOperationType::Mesh &&
         static_cast<const RenderOperationMesh&>(operation).receiveShadows;
}

/// Draws the entries of one bucket, binding only what differs from the entry before. It borrows the view's
/// fog.
class BucketPainter {
 public:
  BucketPainter(RenderBucket bucket, RenderView& view)
      : view_(view), values_(view.parameters), fogType_(values_.fogType), fogColor_(values_.fogColor) {
    // Fog must fade these toward the colour that leaves the background as it is.
    if (bucket == RenderBucket::Additive) values_.fogColor = Color::Transparent;
    if (bucket == RenderBucket::Multiplicative) values_.fogColor = Color::White;
  }

  ~BucketPainter() {
    values_.fogType = fogType_;
    values_.fogColor = fogColor_;
  }

  void Draw(const RenderQueueEntry& entry) {
    ShaderBinding* shader = entry.material->shader.Get();
    Effect* effect = shader ? shader->GetEffect() : nullptr;
    // An entry without a shader or effect is skipped and leaves the remembered bindings as they
    // are.
    if (!effect) return;

    if (!ContinuesBatch(entry)) {
      BindMaterial(entry, *shader);
      BindEngineValues(entry, *shader);
    }
    effect->BeginPass();
    entry.geometry->Draw(entry.startIndex, entry.baseVertex, entry.primitiveCount);
    effect->EndPass();
  }

 private:
  // The first entry never continues a batch, because the remembered operation starts as null.
  bool ContinuesBatch(const RenderQueueEntry& entry) const {
    return entry.material->batchFlag && entry.material->CurrentProperties() == boundProperties_ &&
           entry.operation == boundOperation_;
  }

  void BindMaterial(const RenderQueueEntry& entry, ShaderBinding& shader) {
    if (entry.deformer) entry.deformer->BeginDraw();
    shader.ApplyTechniqueAndSkinning(entry.drawTechnique, entry.deformer, InfluenceCountOf(*entry.geometry));

    const PropertyList* properties = entry.material->CurrentProperties();
    // A property list that is still bound is not applied again, unless the entry has a deformer.
    if (properties != boundProperties_ || entry.deformer) shader.ApplyMaterialParameters(*properties);
    boundProperties_ = properties;

    RenderContext& context = *GraphicGlobals::renderContext;
    context.SetDepthWrite(entry.depthWrite);
    context.SetCullMode(entry.material->cullingEnabled ? entry.operation->winding : CullMode::None);
  }

  void BindEngineValues(const RenderQueueEntry& entry, ShaderBinding& shader) {
    values_.colorScale = entry.colorScale;
    values_.colorBias = entry.colorBias;
    if (entry.operation != boundOperation_) TakeOperation(*entry.operation);
    if (entry.deformer) {
      entry.deformer->PrepareDraw(values_);
      // Forgetting the operation makes the next entry load its world, lights and fog again even if
      // it shares this operation, and keeps it from continuing the batch.
      boundOperation_ = nullptr;
    }
    shader.ApplyEngineParameters(values_);
  }

  void TakeOperation(const RenderOperation& operation) {
    values_.SetWorld(operation.world);
    values_.lights = operation.unlit ? &view_.lightSet : &operation.lights;
    values_.shadowLightIndex = kNoShadowLight;
    // The saved fog type is used, because the one in values_ may be kNoFog from an earlier
    // operation.
    values_.fogType = operation.fogEnabled ? fogType_ : kNoFog;
    values_.receiveShadows = values_.shadowMapMask && ReceivesShadows(operation);
    boundOperation_ = &operation;
  }

  const RenderView& view_;
  ShaderMatrixCache& values_;
  // Both are initialised from values_, so they must be declared after it.
  const int32_t fogType_;
  const Color fogColor_;
  const PropertyList* boundProperties_ = nullptr;
  const RenderOperation* boundOperation_ = nullptr;
};

}  // namespace

void DrawBucket(std::span<RenderQueueEntry* const> entries, RenderBucket bucket, RenderView& view) {
  BucketPainter painter(bucket, view);
  for (size_t i = 0; i < entries.size(); ++i) {
    PrefetchComing(entries.subspan(i));
    painter.Draw(*entries[i]);
  }
}

}  // namespace Tresk
