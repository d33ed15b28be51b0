/*
 * Gives mechanisms their shared ground: a model and its clips, checkpoints, a box for picking, and
 * the way to change their output. A mechanism that wants to act calls TryStartChain; the level
 * camera's chain then calls back into Activate and goes on to the dependents. The state field
 * holds what was decided, and after a restore the derived class's ApplyState turns it into
 * something visible.
 */
#include "game/actors/mechanisms/mechanism.h"

#include "engine/graphics/material/render_material.h"
#include "engine/graphics/material/render_mesh_instance.h"
#include "engine/resource/records/render_material_resource.h"
#include "engine/scene/scene_node.h"
#include "game/actors/mechanisms/level_camera.h"
#include "game/actors/mechanisms/surroundings.h"
#include "game/framework/game.h"
#include "game/framework/view/projection.h"
#include "game/world/grid/footprint_grid.h"
#include "game/world/level/game_world.h"
#include "game/world/library/library_object.h"
#include "game/world/visuals/common_game_object.h"
#include "game/world/zones/zone_fog.h"

namespace {

constexpr int kMechanismLightPreset = 4;
constexpr float kPickBoxHalfWidth = 0.5f;
constexpr Tresk::Color kMisplacedHighlight{0, -1, -1, 0};

MechanismTuning tuning;

}  // namespace

CMechanism::CMechanism(int id, MechanismKind kind) : CProp(id, SectionElementType::Mechanism), kind_(kind) {}

void CMechanism::LoadTuning(TuningPass pass) {
  if (pass != TuningPass::First) return;
  // Kept squared, a distance of 2 as 4, so it has to be compared with squared distances.
  tuning = {.CollectibleSnapDistanceSq = Tresk::Square(Tunable("Mechanism_Collectible_Snap_Distance")),
            .SwitchSoundPitch = Tunable("Mechanism_Switch_Sound_Pitch"),
            .SwitchAlertDuration = Tunable("Mechanism_Switch_Alert_Duration")};
}

const MechanismTuning& CMechanism::Tuning() { return tuning; }

void CMechanism::ApplyViewMode(ViewMode mode) {
  Visual.SetShown(mode == ViewMode::Play || IsShownForEditing(mode, LevelViewFlag::Mechanisms));
}

void CMechanism::CreateVisuals() {
  // A call made once the model exists does nothing, and a mechanism without a library object
  // simply stays without a model.
  if (Visual.Model() || !LibraryObject) return;
  Visual.AttachObject(LibraryObject->CreateInstance(Variant));
  CCommonGameObject* model = Visual.Model();
  if (!model) return;

  if (model->Controller()) Visual.PlayAnimLayer();
  model->SetLogicMode(model->Controller() ? LogicMode::Always : LogicMode::Never);
  model->SetCulling(CullingRegistration::Dynamic);
  model->lightPreset = kMechanismLightPreset;
}

void CMechanism::SaveCheckpoint() {
  savedState_ = state;
  savedOneShot_ = options.OneShot;
}

void CMechanism::RestoreCheckpoint() {
  state = savedState_;
  options.OneShot = savedOneShot_;
  // Comes last, since the derived classes pick their animation state from the flags just restored.
  ApplyState();
}

bool CMechanism::IsInActiveFog() const { return fogZone && fogZone->active; }

void CMechanism::UpdateRootAfterStartup() {
  if (Surroundings::IsStartingUp()) return;
  if (Tresk::SceneNode* root = Visual.Root()) root->UpdateTransforms();
}

Tresk::AnimationEntry* CMechanism::PlayClip(int clip, bool loop, float phase, float speed) {
  if (!Visual.Model()) return nullptr;
  Visual.ClearAnimEntries();
  // A clip that plays once runs even out of view, because state changes wait for its end; a loop
  // has no end to wait for.
  Visual.Model()->SetLogicMode(loop ? LogicMode::WhileDrawn : LogicMode::Always);
  return Visual.PlayAnimEntry(CElementVisual::kMainSlot, clip, loop, phase, speed);
}

void CMechanism::ShowFrame(size_t slot, std::string_view materialTag, int frame) {
  CCommonGameObject* model = Visual.Model();
  const Tresk::RenderMeshInstance* mesh = model ? model->MeshInstance() : nullptr;
  if (!mesh || mesh->lods.Empty()) return;
  const Tresk::RenderMeshInstance::Lod& subMeshes = mesh->lods.Front();
  for (size_t i = 0; i < subMeshes.Size(); ++i) {
    const Tresk::RenderMaterial* material = subMeshes[i].materials.Current();
    if (!material || !material->resource) continue;
    // The tag may stand anywhere in the name; the first sub-mesh that matches takes the slot, and
    // with no match nothing changes.
    if (material->resource->entryName.find(materialTag) == std::string_view::npos) continue;
    model->frameOverrides[slot] = {true, static_cast<int>(i), static_cast<float>(frame)};
    return;
  }
}

bool CMechanism::TryStartChain(bool value) {
  CLevelCamera& camera = Game::World().LevelCamera();
  // Refused while a chain runs or the game is not in play; a caller that still needs the chain has
  // to keep its state and ask again.
  if (!camera.CanStartChain()) return false;
  camera.StartActivationChain(*this, value);
  return true;
}

void CMechanism::WithdrawOutput() {
  // The result can be dropped: a refusal leaves Activated true, so a caller that runs each frame
  // simply tries again.
  if (IsActivated()) TryStartChain(false);
}

// True only for a real change: going from false to true gives true, from true to true gives false.
bool CMechanism::ChangeOutput(bool value) { return std::exchange(state.Activated, value) != value; }

void CMechanism::StampFixedPart(CVoxel& grid) const {
  if (DynamicFootprint) grid.StampFootprint(Cell, *DynamicFootprint, QuarterTurns, GridLayer::Static);
}

void CMechanism::MarkMisplaced(bool misplaced) {
  Visual.SetHighlight(misplaced ? kMisplacedHighlight : Tresk::Color::Transparent);
}

Tresk::Vector3 CMechanism::PointInFront(float sideways) const {
  return TransformPoint(Visual.Root()->GetWorldMatrix(), {sideways, 0, 1});
}

std::optional<float> CMechanism::RayTestPickBox(const Tresk::Vector3& origin, const Tresk::Vector3& direction,
                                                float halfHeight) const {
  if (!Visual.IsShown()) return std::nullopt;
  // Raised by its half height, the box stands on the mechanism's position: 0.6 makes it 1.2 high
  // and 1 wide.
  const Tresk::Aabb box{GetPosition() + Tresk::Vector3{0, halfHeight, 0},
                        {kPickBoxHalfWidth, halfHeight, kPickBoxHalfWidth}};
  return RayIntersectAabb(box, origin, direction);
}
