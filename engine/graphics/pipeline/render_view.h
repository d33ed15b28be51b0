#pragma once

#include <string_view>

#include "engine/core/containers/array.h"
#include "engine/core/math/color.h"
#include "engine/core/math/matrix.h"
#include "engine/core/math/shapes.h"
#include "engine/core/memory/module_pools.h"
#include "engine/core/memory/pool_ptr.h"
#include "engine/core/names/interned_string.h"
#include "engine/graphics/material/light_block.h"
#include "engine/graphics/material/shader_matrix_cache.h"
#include "engine/graphics/pipeline/debug_primitive.h"
#include "engine/scene/camera.h"
#include "host/gpu/gpu_types.h"

namespace Tresk {

class RenderPipeline;
class RenderQueue;
class Scene;
class SceneObject;
class ViewVisibility;
struct RenderOperation;
struct ZoneQueryCache;

/// A camera over one scene, owned by a pipeline. The scene must outlive that pipeline.
class RenderView {
 public:
  RenderView(RenderPipeline& owner, std::string_view viewName, Scene& viewedScene, const Camera& viewCamera,
             const Color& scale, const Color& bias);
  ~RenderView();

  /// Whoever edits the camera sets its `dirty` flag.
  Camera& GetCamera() { return camera; }
  /// From camera space to world space.
  const Matrix34& GetViewMatrix() const { return transform; }
  void SetTransform(const Matrix34& cameraToWorld) { transform = cameraToWorld; }
  void SetAmbientTop(const Color& color) { ambientTop = color; }

  /// The sort key of a point in the world: larger is nearer the camera.
  float DepthOf(const Vector3& point) const { return Dot(point, transform.Column(2)); }

  /// Rebuilds `projection` and `lightSet`. The camera's own aspect ratio holds, not the viewport's.
  void Update();
  /// Hands the view's matrices, shadow colour and fog to `parameters`.
  void PrepareMatrices();
  /// Culls the scene's objects and files the draws of the visible ones in `queue`.
  void ComputeVisibility(RenderQueue& queue);

  RenderPipeline* const pipeline;
  const InternedString name;
  Scene* const scene;
  const PoolPtr<ViewVisibility> visibility;

  Camera camera;
  Matrix34 transform;
  Matrix44 projection;  ///< The camera's, with a clip depth from 0 to w.
  Matrix44 projectorMatrix;
  ShaderMatrixCache parameters;
  Host::CullMode winding = Host::CullMode::Clockwise;

  /// Multiplied into and added to the colour scale and bias of everything that the view draws.
  Color colorScale;
  Color colorBias;

  Color ambientTop = Color::Black;
  Color ambientBottom = Color::Black;
  /// For operations without lights of their own: the scene's first directional lights that cast shadows.
  LightBlock lightSet;
  Color shadowColor;

  int32_t fogType = kNoFog;
  float fogStart = 0;
  float fogEnd = 0;
  Color fogColor = Color::Black;

  bool debugDraw = false;
  Array<PoolPtr<DebugPrimitive>> debugPrimitives{Pools::graphic};  ///< Emptied after every frame.

 private:
  void UpdateLightSet();
  /// `zones` is where the object keeps its zone query; null for a kind that keeps none.
  void CullAndQueue(SceneObject& object, PoolPtr<ZoneQueryCache>* zones, RenderQueue& queue);
  bool IsVisible(const Sphere& bounds, PoolPtr<ZoneQueryCache>* zones);
  /// Without bounds the operations keep the lighting that the object gave them.
  void QueueObject(SceneObject& object, const Sphere* bounds, RenderQueue& queue);
  void QueueOperation(RenderOperation& operation, RenderQueue& queue);

  Array<RenderOperation*> collected_{Pools::graphic};
};

}  // namespace Tresk
