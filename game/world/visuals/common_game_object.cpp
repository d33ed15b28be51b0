/*
 * Ties an engine game object to the game's culling, animation and lighting. `SetVisibleBit`
 * combines the owner's wish and the view test into the engine's rendered flag. The render
 * callbacks then apply the logic mode: collecting marks the object as drawn, and releasing marks
 * it as no longer drawn. Lights, frame overrides and facing are also settled at collection, so
 * setting their fields has no effect before that. The free functions spawn such objects and
 * install the class as the scene's creator.
 */
#include "game/world/visuals/common_game_object.h"

#include "engine/animation/gc_animation_skeleton.h"
#include "engine/animation/skeleton.h"
#include "engine/graphics/material/render_mesh_instance.h"
#include "engine/graphics/pipeline/render_view.h"
#include "engine/scene/components/gc_render.h"
#include "engine/scene/default_creators.h"
#include "game/framework/app/startup_names.h"
#include "game/framework/game.h"
#include "game/framework/resources/assets.h"
#include "game/framework/view/culling_manager.h"
#include "game/framework/view/projection.h"
#include "game/framework/view/spawn.h"
#include "game/world/level/game_world.h"
#include "game/world/visuals/node_placement.h"

using Tresk::Vector3;

namespace {

constexpr Tresk::ObjectKind kKind = Tresk::ObjectKind::GameObject;

// Null both for a missing controller and for one without layers, so callers need only one test.
Tresk::AnimationLayer* FirstLayer(const Tresk::AnimationController* controller) {
  return controller && !controller->layers.Empty() ? controller->layers.Front().get() : nullptr;
}

}  // namespace

Tresk::PoolPtr<Tresk::SceneObject> CCommonGameObject::Create(const Tresk::ObjectDefinition* record,
                                                             Tresk::Scene& owningScene,
                                                             Tresk::SubLevelInstance* instance) {
  return Tresk::CreateSceneObject<CCommonGameObject>(record, owningScene, instance);
}

CCommonGameObject::CCommonGameObject(const Definition* record, Tresk::Scene& owningScene,
                                     Tresk::SubLevelInstance* instance)
    : GameObject(record, owningScene, instance) {
  SetFlag(Tresk::ObjectWantsUpdate, false);
  SetFlag(Tresk::ObjectLogicOff, true);
  SetCulling(CullingRegistration::Static);
  if (skeleton) ResetBoneMask();
}

CCommonGameObject::~CCommonGameObject() {
  SetCulling(CullingRegistration::None);
  DropBoneMask();
}

void CCommonGameObject::SetVisibleBit(VisibleBit bit, bool on) {
  // No view will come across the object again to tell it that it is not drawn.
  if (bit == VisibleBit::InView && inView_ && !on && logicMode_ == LogicMode::WhileDrawn)
    SetFlag(Tresk::ObjectLogicOff, true);
  (bit == VisibleBit::Shown ? shown_ : inView_) = on;
  // Needs both bits: an object that comes back into view while its owner hides it stays undrawn.
  SetFlag(Tresk::ObjectRendered, shown_ && inView_);
}

void CCommonGameObject::SetCulling(CullingRegistration registration) {
  CCullingManager& manager = Game::Culling();
  // The old registration goes first, so asking for the same kind again does not list the object
  // twice.
  if (culling_ != CullingRegistration::None) manager.Unregister(*this);
  // Only scenery and moving objects are ever out of view.
  if (culling_ == CullingRegistration::Scenery && registration == CullingRegistration::Static)
    SetVisibleBit(VisibleBit::InView, true);
  culling_ = registration;
  if (registration == CullingRegistration::Static) manager.RegisterStatic(*this);
  if (registration == CullingRegistration::Dynamic) manager.RegisterDynamic(*this);
  if (registration == CullingRegistration::Scenery) manager.RegisterScenery(*this);
}

void CCommonGameObject::SetLogicMode(LogicMode mode) {
  logicMode_ = mode;
  // An object that is off screen may never be drawn, yet a door there must still open.
  if (mode == LogicMode::Always) SetFlag(Tresk::ObjectLogicOff, false);
}

void CCommonGameObject::StartAnimLayer() {
  // Comes on even without a controller. Under a mode other than Unmanaged, the render callbacks
  // may change it again.
  SetFlag(Tresk::ObjectLogicOff, false);
  Tresk::AnimationController* controller = Controller();
  if (!controller) return;
  // Leaves the layer added below as the first one, which is where the entry methods look.
  controller->ClearLayers();
  Tresk::AnimationLayer* layer = controller->AddLayerAutoName();
  layer->SetFlag(Tresk::LayerAdditive, false);
  layer->SetFlag(Tresk::LayerRootMotion, false);
}

Tresk::AnimationEntry* CCommonGameObject::AddAnimEntry(int clip, bool loop, float startPhase, float speed) {
  Tresk::AnimationLayer* layer = FirstLayer(Controller());
  // A negative clip must stop here, because the cast below would turn -1 into a huge index.
  if (!layer || clip < 0) return nullptr;
  const Tresk::ClipHandle handle = layer->controller->Clip(static_cast<size_t>(clip));
  if (!handle) return nullptr;

  Tresk::AnimationEntry* entry = layer->AddEntryAutoName(handle);
  // A looping clip gets 0, meaning no limit; any other plays once.
  entry->maxLoops = loop ? 0 : 1;
  entry->SetPhase(startPhase);
  entry->SetSpeed(speed);
  entry->SetFlag(Tresk::EntryAdditive, false);
  entry->SetFlag(Tresk::EntryRootMotion, false);
  return entry;
}

void CCommonGameObject::ClearAnimEntries() {
  if (Tresk::AnimationLayer* layer = FirstLayer(Controller())) layer->ClearEntries();
}

Tresk::AnimationEntry* CCommonGameObject::LastAnimEntry() const {
  const Tresk::AnimationLayer* layer = FirstLayer(Controller());
  return layer && !layer->entries.Empty() ? layer->entries.Back().get() : nullptr;
}

Tresk::Skeleton* CCommonGameObject::MeshSkeleton() const {
  const Tresk::RenderMeshInstance* mesh = MeshInstance();
  return mesh ? mesh->skeleton.get() : nullptr;
}

Tresk::Bone* CCommonGameObject::FindBone(Tresk::NameView name) const {
  const Tresk::Skeleton* bones = MeshSkeleton();
  return bones ? bones->FindBone(name) : nullptr;
}

void CCommonGameObject::SetBoneMaskByName(Tresk::NameView name) {
  if (!boneMask_) return;
  // Walks up to the root bone, setting one bit per bone. The distance from the start of the bone
  // array is the index, so the fourth bone sets bit 3. An unknown name sets nothing, and bits from
  // earlier calls remain.
  for (const Tresk::Bone* bone = FindBone(name); bone; bone = bone->parentBone)
    boneMask_->Set(static_cast<size_t>(bone - bone->skeleton->bones.data()), true);
}

void CCommonGameObject::ResetBoneMask() {
  DropBoneMask();
  Tresk::Skeleton* bones = MeshSkeleton();
  if (!bones || bones->boneCount == 0) return;
  boneMask_ = Tresk::BoneMask::Create(*bones);
  boneMask_->SetAll(false);
  // The skeleton only borrows the mask, which this object owns.
  bones->mask = boneMask_.get();
}

void CCommonGameObject::DropBoneMask() {
  if (!boneMask_) return;
  // The skeleton must let go of the mask before it is freed, or it would keep a dangling pointer.
  if (Tresk::Skeleton* bones = MeshSkeleton()) bones->mask = nullptr;
  boneMask_.reset();
}

void CCommonGameObject::HangOn(Tresk::SceneNode& parent) {
  if (node) HangAtOrigin(*node, parent);
}

std::optional<float> CCommonGameObject::RayTest(const Vector3& origin, const Vector3& direction) {
  Tresk::Aabb box;
  // An object without a box counts as missed.
  return GetBoundingBox(box) ? RayIntersectAabb(box, origin, direction) : std::nullopt;
}

void CCommonGameObject::BuildLightList() {
  lights.Clear();
  // Preset 0 marks the object unlit with an empty list. A preset that has no light also gives an
  // empty list, but does not mark it unlit.
  unlit = lightPreset == 0;
  if (Tresk::LightObject* light = unlit ? nullptr : Game::World().lighting.Light(lightPreset))
    lights.PushBack(light);
  lightListBuilt_ = true;
}

void CCommonGameObject::ApplyFrameOverrides() {
  const Tresk::RenderMeshInstance* mesh = MeshInstance();
  if (!mesh || mesh->lods.Empty()) return;
  // Only the first level of detail gets the overrides, and in each chosen sub-mesh only the first
  // material.
  const Tresk::RenderMeshInstance::Lod& subMeshes = mesh->lods.Front();
  for (const FrameOverride& shown : frameOverrides) {
    // The cast turns a negative sub-mesh into a huge number, so this one comparison rejects both
    // ends of the range.
    if (!shown.enabled || static_cast<size_t>(shown.subMesh) >= subMeshes.Size()) continue;
    if (Tresk::RenderMaterial* material = subMeshes[shown.subMesh].materials.First())
      material->Set(StartupNames::Get(StartupName::FrameIndex), shown.frame);
  }
}

void CCommonGameObject::TurnTowards(const Vector3& cameraPosition) {
  Tresk::Transform placement = node->GetWorldTransform();
  // Dropping the height keeps the object upright. With the object at the origin and the camera at
  // (0, 4, 3), forward is (0, 0, 1), right is (1, 0, 0) and the third axis is (0, 1, 0), which is
  // no rotation at all.
  const Vector3 forward = Normalized(Flattened(cameraPosition - placement.position));
  // A camera straight above or below gives no heading, so the object keeps its last rotation.
  if (forward == Vector3::Zero) return;
  const Vector3 right = Normalized(Cross(Vector3::UnitY, forward));
  placement.rotation = MatrixToQuaternion(Tresk::Matrix34::FromAxes(right, Cross(forward, right), forward));
  PlaceInWorld(*node, placement);
}

void CCommonGameObject::CollectRenderOperations(Tresk::RenderPipeline& pipeline, Tresk::RenderView& view,
                                                Tresk::Array<Tresk::RenderOperation*>& list) {
  if (!lightListBuilt_) BuildLightList();
  // Read again at each collection, so the ambient colour follows a change of preset even though
  // the light list does not.
  if (lightPreset > 0) ambientTop = Game::World().lighting.presets.ambient[lightPreset];
  ApplyFrameOverrides();
  // Must come before the base class collects, so that the operations are built from the turned
  // placement.
  if (faceCamera && node) TurnTowards(view.transform.Translation());
  GameObject::CollectRenderOperations(pipeline, view, list);
  // Always and WhileDrawn run from here on, and Never stops.
  if (logicMode_ != LogicMode::Unmanaged) SetFlag(Tresk::ObjectLogicOff, logicMode_ == LogicMode::Never);
}

void CCommonGameObject::ReleaseRenderOperations(Tresk::RenderPipeline& pipeline, Tresk::RenderView& view) {
  GameObject::ReleaseRenderOperations(pipeline, view);
  // WhileDrawn stops here until the next collection; Always keeps running.
  if (logicMode_ != LogicMode::Unmanaged) SetFlag(Tresk::ObjectLogicOff, logicMode_ != LogicMode::Always);
}

CCommonGameObject* SpawnGameObject(int asset) {
  // The cast relies on `RegisterGameObjectFactory` having installed this class as the scene's
  // creator.
  return static_cast<CCommonGameObject*>(SpawnSceneObject(Game::Scene(), ModelAsset(asset)));
}

CCommonGameObject* SpawnGeometryObject(std::string_view nodePrefix) {
  auto* object = static_cast<CCommonGameObject*>(SpawnBareGameObject(Game::Scene(), nodePrefix));
  // Both bits already start as true, but the rendered flag is computed only in `SetVisibleBit`, so
  // this call is what makes the object appear.
  object->SetShown(true);
  return object;
}

void DespawnGeometryObject(CCommonGameObject& object) {
  // The object must have a render component, as those from `SpawnGeometryObject` do.
  object.render->SetMeshInstance(nullptr);
  DespawnSceneObject(&object);
}

void RegisterGameObjectFactory(Tresk::Scene& scene) {
  scene.SetObjectCreator(kKind, Tresk::kObjectTypeNames[kKind], &CCommonGameObject::Create);
}

void RestoreGameObjectFactory(Tresk::Scene& scene) {
  scene.SetObjectCreator(kKind, Tresk::kObjectTypeNames[kKind], Tresk::DefaultObjectCreator(kKind));
}
