/*
 * Prepares a camera's view of a scene: the objects it sees, the draws they yield, and the lights
 * and matrices for those draws. ComputeVisibility builds the visibility volumes first, then walks
 * the scene's lists kind by kind; a visible object has its operations collected, queued and lit,
 * while a culled one releases them. Update has to run before PrepareMatrices when the camera has
 * changed, because the latter copies the stored projection.
 */
#include "engine/graphics/pipeline/render_view.h"

#include <cfloat>

#include "engine/graphics/device/render_context.h"
#include "engine/graphics/graphic_globals.h"
#include "engine/graphics/pipeline/render_operation.h"
#include "engine/graphics/pipeline/render_queue.h"
#include "engine/graphics/visibility/view_visibility.h"
#include "engine/graphics/visibility/visibility_grid.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/components/gc_render.h"
#include "engine/scene/objects/game_object.h"
#include "engine/scene/objects/light_object.h"
#include "engine/scene/objects/static_object.h"
#include "engine/scene/scene.h"

namespace Tresk {
namespace {

using Host::CullMode;

// Equal windings give Clockwise and different ones CounterClockwise, so two CounterClockwise
// windings cancel out. None on either side turns culling off.
CullMode CullModeFor(CullMode operationWinding, CullMode viewWinding) {
  if (operationWinding == CullMode::None || viewWinding == CullMode::None) return CullMode::None;
  return operationWinding == viewWinding ? CullMode::Clockwise : CullMode::CounterClockwise;
}

// An unlit object returns before any lights are chosen. Otherwise a global switch decides between
// the object's light list and a selection that uses the bounds.
void AssignLights(RenderOperation& operation, const SceneObject& object, const Sphere& bounds) {
  operation.unlit = object.unlit;
  if (operation.unlit) return;
  if (GraphicGlobals::objectLightLists) {
    operation.AssignObjectLights(object);
  } else {
    operation.SelectLights(object, bounds);
  }
}

}  // namespace

RenderView::RenderView(RenderPipeline& owner, std::string_view viewName, Scene& viewedScene,
                       const Camera& viewCamera, const Color& scale, const Color& bias)
    : pipeline(&owner),
      name(viewName),
      scene(&viewedScene),
      visibility(MakePooled<ViewVisibility>(Pools::visibility, *viewedScene.visibility)),
      camera(viewCamera),
      colorScale(scale),
      colorBias(bias) {}

RenderView::~RenderView() = default;

void RenderView::Update() {
  projection = ConvertProjectionToD3D(camera.GetProjectionMatrix());
  UpdateLightSet();
}

void RenderView::UpdateLightSet() {
  lightSet.lightCount = 0;
  for (const PoolPtr<SceneObject>& object : scene->objects[ObjectKind::Light]) {
    // Once the set is full, later lights in the scene's list are ignored, so list order decides.
    if (lightSet.IsFull()) break;
    const auto& light = static_cast<const LightObject&>(*object);
    if (light.lightType != LightType::Directional || !(light.lightFlags & LightShadow) || !light.node)
      continue;

    LightRecord record = DescribeLight(light);
    // A directional light has no position to fade from, so neither range nor attenuation may
    // weaken it.
    record.radius = FLT_MAX;
    record.attenuation = static_cast<int32_t>(LightAttenuation::Constant);
    lightSet.Add(record);
  }
  lightSet.ambientTop = ambientTop;
  lightSet.ambientBottom = ambientBottom;
}

void RenderView::PrepareMatrices() {
  parameters.SetView(RigidInverse(transform));
  parameters.SetProjection(projection);
  parameters.SetProjectorMatrix(projectorMatrix);
  parameters.nearDist = camera.nearDist;
  parameters.farDist = camera.farDist;
  parameters.shadowColor = shadowColor;
  parameters.fogType = fogType;
  parameters.fogStart = fogStart;
  parameters.fogEnd = fogEnd;
  parameters.fogColor = fogColor;
}

void RenderView::ComputeVisibility(RenderQueue& queue) {
  visibility->Compute(transform, camera);
  for (SceneObject* object : scene->notRendered) object->ReleaseRenderOperations(*pipeline, *this);

  for (SceneObject* object : scene->renderStatic) {
    CullAndQueue(*object, &static_cast<StaticObject*>(object)->visibilityData, queue);
  }
  for (SceneObject* object : scene->renderGameObjects) {
    GCRender* render = static_cast<GameObject*>(object)->render;
    if (render) CullAndQueue(*object, &render->visibilityData, queue);
  }
  for (SceneObject* object : scene->renderParticles) CullAndQueue(*object, nullptr, queue);

  // A terrain culls its own patches.
  for (SceneObject* object : scene->renderTerrain) {
    // A terrain without a bounding sphere is still queued, but then no lights are assigned to its
    // operations here.
    Sphere bounds;
    QueueObject(*object, object->GetBoundingSphere(bounds) ? &bounds : nullptr, queue);
  }
}

void RenderView::CullAndQueue(SceneObject& object, PoolPtr<ZoneQueryCache>* zones, RenderQueue& queue) {
  Sphere bounds;
  // An object that reports no bounds is treated as not visible and releases its operations.
  if (object.GetBoundingSphere(bounds) && IsVisible(bounds, zones)) {
    QueueObject(object, &bounds, queue);
  } else {
    object.ReleaseRenderOperations(*pipeline, *this);
  }
}

bool RenderView::IsVisible(const Sphere& bounds, PoolPtr<ZoneQueryCache>* zones) {
  if (!zones || !scene->visibility->enabled) return visibility->IsSphereVisible(bounds, nullptr, nullptr);
  // The cache is made on the first test and stays with the object, so later tests can reuse the
  // zones found. With the grid disabled the line above returns first and nothing is allocated.
  if (!*zones) *zones = MakePooled<ZoneQueryCache>(Pools::visibility);
  return visibility->IsSphereVisible(bounds, nullptr, zones->get());
}

void RenderView::QueueObject(SceneObject& object, const Sphere* bounds, RenderQueue& queue) {
  object.CollectRenderOperations(*pipeline, *this, collected_);
  for (RenderOperation* operation : collected_) {
    // Mesh entries hold a pointer to the operation, so the lights assigned after queueing still
    // reach the draw.
    QueueOperation(*operation, queue);
    if (bounds) AssignLights(*operation, object, *bounds);
  }
  // The array is a member shared by all objects of the view; emptying it keeps these operations
  // out of the next object's turn.
  collected_.Clear();
}

void RenderView::QueueOperation(RenderOperation& operation, RenderQueue& queue) {
  if (operation.GetType() == RenderOperationType::Mesh) {
    queue.QueueMeshOperation(static_cast<RenderOperationMesh&>(operation), *this);
  } else {
    auto& particles = static_cast<RenderOperationParticleSystem&>(operation);
    ParticleSystem& system = *particles.particleSystem;
    system.FillVertices(queue, particles, *this, DepthOf(system.boxCenter));
  }
  // The result overwrites the operation's own winding, so this must happen once per collected
  // operation: in a CounterClockwise view, a second run would turn Clockwise back into
  // CounterClockwise.
  operation.winding = CullModeFor(operation.winding, winding);
}

}  // namespace Tresk
