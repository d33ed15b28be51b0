#pragma once

#include <cstdint>

#include "engine/core/math/matrix.h"
#include "engine/core/math/shapes.h"
#include "engine/graphics/material/light_block.h"
#include "engine/graphics/pipeline/light_selection.h"
#include "host/gpu/gpu_types.h"

namespace Tresk {

class ParticleSystem;
class RenderMeshInstance;
class RenderPipeline;
class SceneObject;

enum class RenderOperationType { Mesh, ParticleSystem };

/// Something to draw, with its place and its lights. A scene object borrows it from a pipeline, hands it to
/// that pipeline's views each frame, and releases it before the pipeline goes.
struct RenderOperation {
  explicit RenderOperation(RenderPipeline& owner) : pipeline(&owner) {}
  virtual ~RenderOperation() = default;

  virtual RenderOperationType GetType() const = 0;

  /// Gives the operation back to its pipeline.
  void Release();

  /// Forgets every light, but not the ambient colours.
  void ResetLighting();
  /// Takes the object's ambient colours and the first two of its listed lights that have a node.
  void AssignObjectLights(const SceneObject& object);
  /// Chooses among the scene's lights for an object with these world bounds, fading from one to the next.
  void SelectLights(const SceneObject& object, const Sphere& bounds);

  RenderPipeline* const pipeline;
  Matrix34 world;
  /// Set by the object whenever it hands the operation out; the view turns it into the cull mode.
  Host::CullMode winding = Host::CullMode::Clockwise;
  bool fogEnabled = true;
  bool unlit = true;  ///< Drawn with the view's light set instead of `lights`.
  LightBlock lights;
  LightSlots lightState;
};

struct RenderOperationMesh final : RenderOperation {
  using RenderOperation::RenderOperation;
  RenderOperationType GetType() const override { return RenderOperationType::Mesh; }

  RenderMeshInstance* meshInstance = nullptr;
  uint32_t lod = 0;
  bool receiveShadows = true;
};

struct RenderOperationParticleSystem final : RenderOperation {
  using RenderOperation::RenderOperation;
  RenderOperationType GetType() const override { return RenderOperationType::ParticleSystem; }

  ParticleSystem* particleSystem = nullptr;
};

}  // namespace Tresk
