#include "game/framework/view/culling_manager.h"

#include <algorithm>

#include "engine/graphics/material/render_mesh_instance.h"
#include "engine/graphics/pipeline/render_view.h"
#include "engine/scene/scene_node.h"
#include "game/framework/game.h"
#include "game/framework/view/view_cone.h"
#include "game/framework/view/view_frustum.h"
#include "game/world/visuals/common_game_object.h"

namespace {

/// A camera's `fovX` is that of the aspect it was made with, which a wider screen exceeds.
float WidestHalfAngle(const Tresk::Camera& camera) {
  const float sideways = Tresk::AtanF(Tresk::TanF(camera.fovY / 2) * camera.aspect);
  return std::max({camera.fovY / 2, camera.fovX / 2, sideways});
}

/// Slack for the rounding of the bounds and of the test; a little more than a pixel at the far end of play.
constexpr float kBoxMargin = 0.05f;

/// Scenery runs no logic, so it loses nothing by being left out of a frame, and its box is tighter than the
/// sphere by which the view culls: a long wall or a deep cliff has a sphere far larger than itself.
bool MayBeSeen(CCommonGameObject& object, const ViewFrustum& frustum) {
  const Tresk::RenderMeshInstance* mesh = object.MeshInstance();
  if (!object.node || !mesh) return true;
  const Tresk::Aabb box =
      Tresk::TransformBox(object.node->GetWorldMatrix(), {mesh->depthPoint, mesh->boxHalfExtents});
  return frustum.MayContain(box, kBoxMargin);
}

}  // namespace

void CCullingManager::Update() {
  const Tresk::RenderView& view = Game::View();
  const ViewCone cone(view.transform.Translation(), -view.transform.Column(2), WidestHalfAngle(view.camera));
  UpdateScenery(view);
  for (const Entry& entry : moving_) {
    // A despawned object has lost its node, and stays registered until it is deleted.
    Tresk::SceneNode* node = entry.object->node;
    if (!node) continue;
    const bool inView =
        view.camera.orthographic || cone.SphereInCone({node->GetWorldTransform().position, entry.radius});
    entry.object->SetVisibleBit(VisibleBit::InView, inView);
  }
}

void CCullingManager::UpdateScenery(const Tresk::RenderView& view) {
  const ViewFrustum frustum(view.transform, view.camera);
  for (const Entry& entry : scenery_) {
    CCommonGameObject& object = *entry.object;
    const bool inView = view.camera.orthographic || MayBeSeen(object, frustum);
    if (inView != object.IsInView()) object.SetVisibleBit(VisibleBit::InView, inView);
  }
}

void CCullingManager::RegisterStatic(CCommonGameObject& object) { entries_.PushBack({.object = &object}); }

void CCullingManager::RegisterDynamic(CCommonGameObject& object) {
  const Tresk::RenderMeshInstance* mesh = object.MeshInstance();
  const Entry entry{.object = &object, .moving = true, .radius = mesh ? mesh->boundingSphere.radius : 0};
  entries_.PushBack(entry);
  moving_.PushBack(entry);
}

void CCullingManager::RegisterScenery(CCommonGameObject& object) {
  const Entry entry{.object = &object, .scenery = true};
  entries_.PushBack(entry);
  scenery_.PushBack(entry);
}

void CCullingManager::Unregister(CCommonGameObject& object) {
  const int index = entries_.IndexOf(&object);
  if (index == Tresk::kNoIndex) return;
  const Entry entry = entries_.Erase(index);
  if (entry.moving) moving_.Remove(&object);
  if (entry.scenery) scenery_.Remove(&object);
}
