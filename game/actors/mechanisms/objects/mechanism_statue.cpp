/*
 * Tracks what a statue rests on and keeps its clip, scene parent and grid marks in line with that.
 * AttachToSupport looks for a plate or stand at the statue's cell and hangs the model on it, or
 * else treats it as lying on the ground. On a support, Update waits for the current clip to end,
 * then either settles the statue or makes it carried. PickUp and settling request a grid refresh,
 * since the footprint and the actor mark depend on both the support and the clip state.
 */
#include "game/actors/mechanisms/objects/mechanism_statue.h"

#include "engine/animation/skeleton.h"
#include "game/actors/mechanisms/mechanism_assets.h"
#include "game/actors/mechanisms/surroundings.h"
#include "game/framework/app/startup_names.h"
#include "game/framework/game.h"
#include "game/world/level/game_world.h"
#include "game/world/level/section.h"
#include "game/world/visuals/node_placement.h"

using enum StatueSupport;

int CMechanismStatue::GetVariant() const {
  return MechanismAsset::IsOneOf(GetFirstResourceId(), MechanismAsset::kStatues) ? static_cast<int>(Variant)
                                                                                 : -1;
}

bool CMechanismStatue::IsSettled() const {
  // Carry changes support_ but not the clip state, so neither test is enough alone.
  return IsOnSupport() && (AnimState() == StatueState::OnStand || AnimState() == StatueState::OnPlate);
}

bool CMechanismStatue::IsUsable() const { return support_ == Ground || (support_ == Plate && IsSettled()); }

bool CMechanismStatue::IsAtCell(GridCell cell) const { return IsOnSupport() && CMechanism::IsAtCell(cell); }

void CMechanismStatue::StampDynamicFootprint(CVoxel& grid) {
  if (DynamicFootprint && IsUsable())
    grid.StampFootprint(Cell, *DynamicFootprint, QuarterTurns, GridLayer::Dynamic);
}

void CMechanismStatue::MarkOccupiedCell(CVoxel& grid) const {
  if (IsSettled()) grid.SetActorBit(Cell);
}

void CMechanismStatue::ApplyState() {
  support_ = None;
  supportMechanism_ = nullptr;
  supportId_ = -1;
  if (Surroundings::LevelMode() == PlayMode::Editor) return Visual.Show();
  AttachToSupport(true);
  UpdateVisibility();
}

void CMechanismStatue::Update() {
  if (!IsOnSupport() || IsSettled() || !HasClipFinished()) return;
  if (AnimState() == StatueState::Lifted) return Carry();
  SetAnimState(support_ == Stand ? StatueState::OnStand : StatueState::OnPlate);
  RefreshGrid();
}

void CMechanismStatue::UpdateEditor() {
  CSectionElement* known = Game::World().Section().FindElement(supportId_);
  // Looked up by id instead of through the old pointer, so that a support that was removed or
  // moved away is noticed.
  const bool stillThere = known && known->Type() == SectionElementType::Mechanism && known->IsAtCell(Cell);
  supportMechanism_ = stillThere ? static_cast<CMechanism*>(known) : FindSupport();
  supportId_ = supportMechanism_ ? supportMechanism_->Id() : -1;
  MarkMisplaced(!supportMechanism_);
}

void CMechanismStatue::SaveCheckpoint() {
  CMechanism::SaveCheckpoint();
  checkpointCell_ = Cell;
  checkpointSupport_ = support_;
}

void CMechanismStatue::RestoreCheckpoint() {
  // FindSupport searches at Cell, so the cell has to be back before the base class restores the
  // rest.
  Cell = checkpointCell_;
  CMechanism::RestoreCheckpoint();
  // AttachToSupport yields only Ground, Stand or Plate, so the carried case is set here.
  if (checkpointSupport_ == Carried) {
    Carry();
  } else if (support_ == Ground) {
    // AttachToSupport leaves the scene parent alone on the ground; without this, a statue placed
    // on a stand since the checkpoint would still hang there.
    Visual.ParentToNode(nullptr);
    UpdateTransform();
  }
}

void CMechanismStatue::PickUp(bool immediate) {
  if (support_ == None || support_ == Carried) return;
  // Must come before Carry, which overwrites the support_ that picks the refreshes.
  RefreshGrid();
  const bool fromStand = support_ == Stand;
  if (IsOnSupport()) AdvanceIf(AnimState() != StatueState::Lifted, StatueState::Lifted);
  if (immediate || support_ == Ground) Carry();
  if (!fromStand) UpdateRootAfterStartup();
}

void CMechanismStatue::AttachToSupport(bool settled) {
  supportMechanism_ = FindSupport();
  if (!supportMechanism_) {
    support_ = Ground;
    SetAnimState(StatueState::None);
    // It may have been lifted since it last lay here.
    Visual.ClearAnimEntries();
    return;
  }

  CElementVisual& below = supportMechanism_->Visual;
  Tresk::SceneNode* dock = nullptr;
  if (supportMechanism_->GetKind() == MechanismKind::Plate) {
    support_ = Plate;
    SetAnimState(settled ? StatueState::OnPlate : StatueState::PutOnPlate);
    dock = below.FindBoneById(StartupNames::Get(StartupName::DockPosition));
  } else {
    support_ = Stand;
    SetAnimState(settled ? StatueState::OnStand : StatueState::PutOnStand);
  }
  // Without a dock bone the plate's root serves, as a stand's does.
  HangAtOrigin(*Visual.Root(), dock ? *dock : *below.Root());
}

void CMechanismStatue::UpdateVisibility() { Visual.SetShown(support_ == Ground || IsOnSupport()); }

CMechanism* CMechanismStatue::FindSupport() const {
  return Game::World().Section().FindMechanismAtCellOfKinds(
      Cell, KindMask(MechanismKind::Plate, MechanismKind::Stand));
}

void CMechanismStatue::Carry() {
  support_ = Carried;
  UpdateVisibility();
}

void CMechanismStatue::RefreshGrid() const {
  CVoxel& grid = Game::World().Grid();
  // On the ground only the footprint counts, on a stand only the actor mark, on a plate both.
  if (support_ != Stand) grid.RequestRefresh(GridRefresh::Dynamic);
  if (support_ != Ground) grid.RequestRefresh(GridRefresh::Actors);
}
