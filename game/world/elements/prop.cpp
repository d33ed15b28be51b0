/*
 * Turns a placement record of the level into a model with footprints, and back into a record. Load
 * looks up the library object and ends in UpdateTransform, which picks the footprints that
 * StampStaticFootprint writes to the grid and moves the visual's root, so a prop has its place
 * before CreateVisuals attaches a model. LibraryObject may be null, and the steps that need it are
 * then skipped. ReleaseVisuals takes down the model, its figures and its sound.
 */
#include "game/world/elements/prop.h"

#include "engine/core/math/game_random.h"
#include "engine/scene/components/gc_render.h"
#include "game/framework/data/tagged_stream.h"
#include "game/framework/game.h"
#include "game/framework/view/spawn.h"
#include "game/world/elements/prop_dressing.h"
#include "game/world/level/editing.h"
#include "game/world/level/game_world.h"
#include "game/world/library/library_object_ref.h"
#include "game/world/visuals/common_game_object.h"

using namespace LevelFormat::Prop;
using Tresk::Vector3;

namespace {

/// This model's animation reaches far beyond its mesh's bounds.
constexpr int kFarReachingAsset = 449;
constexpr Tresk::Sphere kFarReachingBounds{{0, 0, -8.2f}, 23.0f};
constexpr float kFarReachingSpeed = 0.5f;

struct Placement {
  uint32_t libraryIndex = 0;
  GridCell cell;
  uint16_t rotationStep = 0;
  uint16_t variant = 0;
  uint32_t extra = 0;
};

Placement ReadPlacement(CTaggedStream& stream) {
  // Braces evaluate their items from left to right, which keeps the reads in the order of the
  // record; the arguments of a plain function call would not.
  return {stream.ReadU32(),
          {stream.ReadI32(), stream.ReadI32()},
          stream.ReadU16(),
          stream.ReadU16(),
          stream.ReadU32()};
}

/// A footprint of odd size is centred on its cell, one of even size on the cell's corner.
float FootprintCentre(int cell, int size) {
  // With size 3, cell 4 gives 4.5 * 0.2 = 0.9; with size 2 it gives 4 * 0.2 = 0.8.
  return (static_cast<float>(cell) + (size % 2 != 0 ? 0.5f : 0.0f)) * kCellSize;
}

/// 0 for a type that no view filters.
uint32_t ViewFlagOf(const CLibraryObject* object) {
  if (!object || object->type < LibraryObjectType::FirstPropCategory ||
      object->type > LibraryObjectType::LastPropCategory) {
    return 0;
  }
  return LevelViewFlag::FirstPropCategory << (static_cast<uint32_t>(object->type) - 1);
}

}  // namespace

CProp::CProp(int id, SectionElementType type) : CSectionElement(type, id), attachedObjects_(LevelPool()) {
  // The root exists from the start because Load places it through UpdateTransform before there is
  // a model.
  Visual.CreateRoot();
}

CProp::~CProp() { CProp::ReleaseVisuals(); }

bool CProp::Load(CTaggedStream& stream) {
  uint32_t options = 0;
  Placement placement;
  // Without kHasPlacement the defaults stand, so the prop takes library index 0 at cell (0, 0).
  const auto readData = [&] {
    return !(options & kHasPlacement) ||
           stream.ReadBlock(kPlacementTag, [&] { placement = ReadPlacement(stream); });
  };
  if (!stream.ReadBlock(kOptionsTag, [&] { options = stream.ReadU32(); }) ||
      !stream.ReadBlock(kDataTag, readData)) {
    return false;
  }
  LibraryIndex = static_cast<int>(placement.libraryIndex);
  LibraryObject = Game::Library().Object(placement.libraryIndex);
  // UpdateTransform returns early without a library object, so pointers into a former one must be
  // cleared here.
  StaticFootprint = DynamicFootprint = nullptr;
  Cell = placement.cell;
  RotationStep = placement.rotationStep;
  Variant = placement.variant;
  Extra = placement.extra;
  UpdateTransform();
  return true;
}

void CProp::Save(CTaggedStream& stream) const {
  stream.WriteBlock(kOptionsTag, [&] { stream.WriteU32(kHasPlacement); });
  stream.WriteBlock(kDataTag, [&] {
    stream.WriteBlock(kPlacementTag, [&] {
      stream.WriteI32(LibraryIndex);
      stream.WriteI32(Cell.x);
      stream.WriteI32(Cell.z);
      stream.WriteU16(static_cast<uint16_t>(RotationStep));
      stream.WriteU16(static_cast<uint16_t>(Variant));
      stream.WriteU32(Extra);
    });
  });
}

void CProp::ApplyViewMode(ViewMode mode) {
  const uint32_t flag = ViewFlagOf(LibraryObject);
  Visual.SetShown(mode == ViewMode::Play || flag == 0 || IsShownForEditing(mode, flag));
}

void CProp::SetSelected(bool selected) {
  CSectionElement::SetSelected(selected);
  Visual.SetHighlight(SelectionHighlight());
}

void CProp::MoveBy(int dx, int dz, bool wholeLevel) {
  Cell = Cell + GridCell{dx, dz};
  // When the whole level moves, snapping would shift this prop against its neighbours. Otherwise x
  // = 7 moved by 2 gives 9, which lies in the ground cell from 9 to 11 and snaps to 10.
  if (!wholeLevel && LibraryObject && LibraryObject->HasFlag(LibraryObjectFlags::SnapToGroundCell)) {
    Cell = SnapToGroundCellCentre(Cell);
  }
  UpdateTransform();
}

void CProp::StampStaticFootprint(CVoxel& grid) {
  if (!StaticFootprint) return;
  VoxelCellFlags extraBits = 0;
  if (LibraryObject->HasFlag(LibraryObjectFlags::StampExtra1000)) extraBits |= CellFlag::NoShade;
  if (LibraryObject->HasFlag(LibraryObjectFlags::StampExtra10)) extraBits |= CellFlag::FrontStop;
  grid.StampFootprint(Cell, *StaticFootprint, QuarterTurns, GridLayer::Static, extraBits);
}

std::optional<float> CProp::RayTest(const Vector3& origin, const Vector3& direction) {
  if (!Visual.IsShown()) return std::nullopt;
  for (int slot = 0; slot < CElementVisual::kSlotCount; ++slot) {
    CCommonGameObject* object = Visual.Slot(slot);
    if (const auto distance = object ? object->RayTest(origin, direction) : std::nullopt) return distance;
  }
  return std::nullopt;
}

bool CProp::IsAtCell(GridCell cell) const { return Visual.IsShown() && Cell == cell; }

void CProp::CreateVisuals() {
  if (Visual.Model() || !LibraryObject) return;
  CCommonGameObject* model = LibraryObject->CreateInstance(Variant);
  if (!model) return;
  Visual.AttachObject(model);
  // A model without clips stays at Never; StartIdleAnimation changes this for one that has them.
  model->SetLogicMode(LogicMode::Never);
  if (IsDressedWithGuards(*LibraryObject)) DressWithGuards(*model, attachedObjects_);
  model->faceCamera = LibraryObject->HasFlag(LibraryObjectFlags::Billboard);
  if (GetFirstResourceId() == kFarReachingAsset) {
    if (Tresk::RenderMeshInstance* mesh = model->MeshInstance()) mesh->boundingSphere = kFarReachingBounds;
    if (!IsEditing()) UpdateSound();
  }
  StartIdleAnimation(*model);
}

void CProp::StartIdleAnimation(CCommonGameObject& model) {
  const int clips = ClipCount(model);
  if (clips == 0) return;
  const int clip = clips > 1 ? RandomIndex(Game::Random(), clips) : 0;
  LoopIdleClip(model, clip, GetFirstResourceId() == kFarReachingAsset ? kFarReachingSpeed : 1.0f);
  model.SetLogicMode(LogicMode::WhileDrawn);
}

// Figures go last first, so a weapon goes before the body whose bone it hangs on, and all of them
// before the model that carries them.
void CProp::ReleaseVisuals() {
  while (!attachedObjects_.Empty()) DespawnSceneObject(attachedObjects_.PopBack());
  Visual.ReleaseAll();
  StopSound(true);
}

std::string_view CProp::GetTypeName() const {
  return LibraryObject && !LibraryObject->name.empty() ? std::string_view(LibraryObject->name) : "<Prop>";
}

void CProp::UpdateTransform() {
  if (!LibraryObject) return;
  const bool quarterTurnsOnly = LibraryObject->HasFlag(LibraryObjectFlags::QuarterTurnsOnly);
  const bool followsCamera = LibraryObject->HasFlag(LibraryObjectFlags::FollowCameraYaw);
  RotationSteps = quarterTurnsOnly ? 4 : 8;
  // A step out of range starts over at 0 and does not wrap: for an object with four steps, 5
  // becomes 0, not 1.
  if (RotationStep >= RotationSteps) RotationStep = 0;

  // Both kinds of rotation become eighths of a turn. Step 3 of 8 gives 3: diagonal footprints,
  // QuarterTurns 1 and 135 degrees. Step 3 of 4 gives 6: straight footprints, QuarterTurns 3 and
  // 270 degrees. An object that follows the camera keeps unrotated footprints, and only its model
  // turns.
  const uint32_t eighths = followsCamera ? 0 : RotationStep * (quarterTurnsOnly ? 2 : 1);
  const bool diagonal = eighths % 2 != 0;
  QuarterTurns = static_cast<int>(eighths / 2);
  StaticFootprint = &LibraryObject->footprints[diagonal ? kStaticDiagonalFootprint : kStaticFootprint];
  DynamicFootprint = &LibraryObject->footprints[diagonal ? kDynamicDiagonalFootprint : kDynamicFootprint];

  // Footprints are stored unrotated, so an odd quarter turn swaps the sides: 3 by 2 then covers 2
  // cells along x and 3 along z, which changes the axis that FootprintCentre shifts by half a
  // cell.
  const bool sideways = QuarterTurns % 2 != 0;
  const int width = sideways ? StaticFootprint->height : StaticFootprint->width;
  const int depth = sideways ? StaticFootprint->width : StaticFootprint->height;
  const float angle =
      followsCamera ? Game::World().CameraYaw() : Tresk::TwoPi * static_cast<float>(eighths) / 8;
  Visual.SetTransform({.position = {FootprintCentre(Cell.x, width), 0, FootprintCentre(Cell.z, depth)},
                       .rotation = Tresk::Quaternion::FromAxisAngle(Vector3::UnitY, angle)});
}

Vector3 CProp::GetPosition() const { return Visual.GetPosition(); }

int CProp::GetFirstResourceId() const { return LibraryObject ? LibraryObject->GetFirstResourceId() : -1; }

void CProp::UpdateSound() {
  if (SoundSlot.IsSounding()) SoundSlot.Stop(false);
  if (SoundSlot.IsValid()) SoundSlot.SetPosition(GetPosition());
}

void CProp::StopSound(bool immediately) { SoundSlot.Stop(immediately); }
