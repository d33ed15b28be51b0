#include "game/framework/view/culling_manager.h"

#include <algorithm>

#include "engine/graphics/material/render_mesh_instance.h"
#include "engine/graphics/pipeline/render_view.h"
#include "engine/scene/scene_node.h"
#include "game/framework/game.h"
#include "game/framework/view/view_cone.h"
#include "game/world/visuals/common_game_object.h"

namespace {

/// A camera's `fovX` is that of the aspect it was made with, which a wider screen exceeds.
float WidestHalfAngle(const Tresk::Camera& camera) {
  const float sideways = Tresk::AtanF(Tresk::TanF(camera.fovY / 2) * camera.aspect);
  return std::max({camera.fovY / 2, camera.fovX / 2, sideways});
}

}  // namespace

void CCullingManager::Update() {
  const Tresk::RenderView& view = Game::View();
  const ViewCone cone(view.transform.Translation(), -view.transform.Column(2), WidestHalfAngle(view.camera));
  for (const Entry& entry : moving_) {
    // A despawned object has lost its node, and stays registered until it is deleted.
    Tresk::SceneNode* node = entry.object->node;
    if (!node) continue;
    const bool inView =
        view.camera.orthographic || cone.SphereInCone({node->GetWorldTransform().position, entry.radius});
    entry.object->SetVisibleBit(VisibleBit::InView, inView);
  }
}

void CCullingManager::RegisterStatic(CCommonGameObject& object) { entries_.PushBack({.object = &object}); }

void CCullingManager::RegisterDynamic(CCommonGameObject& object) {
  const Tresk::RenderMeshInstance* mesh = object.MeshInstance();
  const Entry entry{.object = &object, .moving = true, .radius = mesh ? mesh->boundingSphere.radius : 0};
  entries_.PushBack(entry);
  moving_.PushBack(entry);
}

void CCullingManager::Unregister(CCommonGameObject& object) {
  const int index = entries_.IndexOf(&object);
  if (index != Tresk::kNoIndex && entries_.Erase(index).moving) moving_.Remove(&object);
}
