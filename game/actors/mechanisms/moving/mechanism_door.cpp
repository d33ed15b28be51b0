/*
 * Runs a door that follows On. While the clip state lags behind On, Update lets COpeningMechanism
 * advance it; once they agree, it starts a chain to bring the output into line. The grid is
 * refreshed when the door becomes open or stops being so, and two halos cross-fade on their own
 * clock, independent of the clip.
 */
#include "game/actors/mechanisms/moving/mechanism_door.h"

#include <utility>

#include "engine/scene/scene_node.h"
#include "game/actors/heroes/player.h"
#include "game/actors/mechanisms/mechanism_assets.h"
#include "game/actors/mechanisms/surroundings.h"
#include "game/framework/game.h"
#include "game/framework/resources/asset_table.h"
#include "game/world/grid/footprint_grid.h"
#include "game/world/level/game_world.h"
#include "game/world/visuals/common_game_object.h"

using enum OpenState;

namespace {

constexpr int kOpenHaloSlot = 1;
constexpr int kClosedHaloSlot = 2;
constexpr float kHaloClipSpeed = 0.1f;
/// Per second.
constexpr float kHaloFadeRate = 2;
/// In cells.
constexpr int kDoorAreaRadius = 6;
constexpr float kDoorwayHalfWidth = 1.5f;
constexpr float kDoorwayHalfDepth = 0.3f;

void ShowHalo(CCommonGameObject* halo, float alpha) {
  if (!halo) return;
  halo->SetColorScale({1, 1, 1, alpha});
  halo->SetShown(alpha > 0);
}

}  // namespace

void CMechanismDoor::StampDynamicFootprint(CVoxel& grid) {
  // An open door stamps nothing, neither its footprint nor the surrounding door area, which leaves
  // the way through clear.
  if (!StaticFootprint || !StaticFootprint->Valid() || IsOpen()) return;
  grid.StampFootprint(Cell, *StaticFootprint, QuarterTurns, GridLayer::Dynamic);
  grid.StampSquare(Cell, kDoorAreaRadius, CellFlag::Door, GridLayer::Dynamic);
}

void CMechanismDoor::CreateVisuals() {
  CMechanism::CreateVisuals();
  if (MechanismAsset::IsOneOf(GetFirstResourceId(), MechanismAsset::kDoors)) {
    CreateHalo(Asset::kHaloDoorOpen, kOpenHaloSlot);
    CreateHalo(Asset::kHaloDoorClosed, kClosedHaloSlot);
  } else if (MechanismAsset::IsOneOf(GetFirstResourceId(), MechanismAsset::kPortals)) {
    CreateHalo(Asset::kHaloPortalOpen, kOpenHaloSlot);
    CreateHalo(Asset::kHaloPortalClosed, kClosedHaloSlot);
  }
}

void CMechanismDoor::CreateHalo(int asset, int slot) {
  CCommonGameObject* halo = Visual.InstantiateSlot(asset, slot);
  if (!halo) return;
  halo->SetCulling(CullingRegistration::Dynamic);
  if (halo->Controller()) {
    halo->StartAnimLayer();
    halo->AddAnimEntry(0, true, 0, kHaloClipSpeed);
  }
  halo->SetLogicMode(LogicMode::WhileDrawn);
}

void CMechanismDoor::ApplyState() {
  COpeningMechanism::ApplyState();
  // Jumps straight to the end value, so that a restored door does not fade its halos.
  openAmount_ = IsOn() ? 1 : 0;
  UpdateHalos();
}

void CMechanismDoor::Update() {
  const bool wasOpen = IsOpen();
  if (AnimState() == (IsOn() ? Open : Closed)) {
    // If no chain can start now, the output still differs in the next frame and the attempt is
    // repeated.
    if (IsActivated() != IsOn()) TryStartChain(IsOn());
  } else if (!wasOpen || !IsDoorwayOccupied()) {
    // Skipped while the hero stands in an open doorway, so closing waits and is tried again each
    // frame. A door that is not open is never held up.
    COpeningMechanism::Update();
  }
  // The dynamic stamp depends on IsOpen, so the grid needs a refresh only when that flips.
  if (IsOpen() != wasOpen) Game::World().Grid().RequestRefresh(GridRefresh::Dynamic);
  FadeHalos();
}

void CMechanismDoor::UpdateEditor() { MarkMisplaced(Cell != SnapToGroundCellCentre(Cell)); }

bool CMechanismDoor::IsDoorwayOccupied() const {
  if (MechanismAsset::IsOneOf(GetFirstResourceId(), MechanismAsset::kTrapDoors)) return false;
  const CPlayer* hero = Surroundings::CurrentHero();
  if (!hero || !Surroundings::IsUnderWay(*hero)) return false;

  // In the door's own space the limits hold for any turn of the model: a hero at x 1, z 0.2 is
  // within them, one at x 1, z 0.4 is not.
  const Tresk::Vector3 local =
      TransformPoint(RigidInverse(Visual.Root()->GetWorldMatrix()), hero->Position());
  const CVoxel& grid = Game::World().Grid();
  return Tresk::AbsF(local.x) < kDoorwayHalfWidth && Tresk::AbsF(local.z) < kDoorwayHalfDepth &&
         grid.Contains(hero->Cell()) && !IsFreeOfHeroes(grid.GetCellFlags(Cell));
}

void CMechanismDoor::FadeHalos() {
  const float step = kHaloFadeRate * Game::FrameTime();
  // At 2 per second a full fade takes half a second; a frame of 0.1 s moves it by 0.2, and 0.9
  // stops at 1.
  const float amount = Tresk::Saturate(openAmount_ + (IsOn() ? step : -step));
  // Stores the new amount and compares it with the old, so a finished fade no longer touches the
  // halos.
  if (std::exchange(openAmount_, amount) != amount) UpdateHalos();
}

void CMechanismDoor::UpdateHalos() {
  ShowHalo(Visual.Slot(kOpenHaloSlot), openAmount_);
  // The two opacities add up to 1: at 0.25 the open halo shows at 0.25 and the closed one at 0.75.
  ShowHalo(Visual.Slot(kClosedHaloSlot), 1 - openAmount_);
}
