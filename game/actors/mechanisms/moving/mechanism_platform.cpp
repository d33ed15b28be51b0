#include "game/actors/mechanisms/moving/mechanism_platform.h"

#include <algorithm>

#include "engine/animation/animation_entry.h"
#include "game/actors/heroes/player.h"
#include "game/actors/mechanisms/surroundings.h"
#include "game/framework/data/tagged_stream.h"
#include "game/framework/game.h"
#include "game/world/level/game_world.h"
#include "game/world/visuals/common_game_object.h"

namespace {

constexpr int kHalfSide = 6;
/// Keeps the length of a turn finite.
constexpr float kMinSpeedFactor = 1e-3f;

/// The middle of the deck, then its four arms.
constexpr GridCell kStandingPlaces[] = {{0, 0},  {-3, 0}, {-2, 0}, {-1, 0}, {3, 0}, {2, 0}, {1, 0},
                                        {0, -3}, {0, -2}, {0, -1}, {0, 3},  {0, 2}, {0, 1}};

/// Counter-clockwise, from 0 to 3.
int QuarterTurnsOf(PlatformRotation rotation) {
  switch (rotation) {
    case PlatformRotation::QuarterLeft: return 1;
    case PlatformRotation::Half: return 2;
    case PlatformRotation::QuarterRight: return 3;
  }
  return 0;
}

}  // namespace

bool CMechanismPlatform::LoadExtra(CTaggedStream& stream) {
  rotationKind_ = static_cast<PlatformRotation>(stream.ReadU8());
  return true;
}

void CMechanismPlatform::SaveExtra(CTaggedStream& stream) const {
  stream.WriteU8(static_cast<uint8_t>(rotationKind_));
}

void CMechanismPlatform::StampDynamicFootprint(CVoxel& grid) {
  if (turning_) {
    const CellSquare area{Cell, kHalfSide};
    grid.StampRect(area.Lower(), area.Upper(), CellFlag::WalkBlocked, GridLayer::Dynamic);
  } else if (StaticFootprint) {
    const int turns = QuarterTurns + (appliedOn_ ? QuarterTurnsOf(rotationKind_) : 0);
    grid.StampFootprint(Cell, *StaticFootprint, turns % 4, GridLayer::Dynamic);
  }
}

void CMechanismPlatform::ReleaseVisuals() {
  rotationEntry_ = nullptr;
  CMechanism::ReleaseVisuals();
}

void CMechanismPlatform::ApplyState() {
  if (QuarterTurnsOf(rotationKind_) != 0) rotationEntry_ = PlayClip(static_cast<int>(rotationKind_), false);
  appliedOn_ = IsOn();
  Rest();
}

void CMechanismPlatform::Update() {
  const bool finishes = turning_ && (!rotationEntry_ || rotationEntry_->Has(Tresk::EntryStopped));
  if (finishes) Rest();
  const bool starts = !turning_ && IsOn() != appliedOn_;
  if (starts) StartTurn();
  if (starts || finishes) {
    Game::World().Grid().RequestRefresh(GridRefresh::Dynamic);
    CarryHeroes(starts);
  }
  if (turning_) turnSeconds_ += Game::FrameTime();
  if (CCommonGameObject* model = Visual.Model()) {
    const bool whileDrawn = AnimatesOnlyWhileDrawn();
    // A model learns that it is out of sight only as it leaves the view, so one that is out of sight
    // already stops here.
    if (whileDrawn && model->GetLogicMode() != LogicMode::WhileDrawn &&
        !model->HasFlag(Tresk::ObjectRendered))
      model->SetFlag(Tresk::ObjectLogicOff, true);
    model->SetLogicMode(whileDrawn ? LogicMode::WhileDrawn : LogicMode::Always);
  }
}

bool CMechanismPlatform::AnimatesOnlyWhileDrawn() const {
  if (!turning_ || !rotationEntry_) return false;
  // Out of sight the clip does not run, and so cannot tell that the turn has ended; yet checkpoints and every
  // route across the deck wait for that end. Once the turn has taken as long as its clip, the clip runs
  // wherever the deck is, and its clock, which has gone on meanwhile, ends it at once.
  const float length = rotationEntry_->duration / std::max(rotationEntry_->speedFactor, kMinSpeedFactor);
  return turnSeconds_ < length;
}

void CMechanismPlatform::Rest() {
  turning_ = false;
  if (!rotationEntry_) return;
  rotationEntry_->SetPhase(appliedOn_ ? 1 : 0);
  rotationEntry_->SetSpeed(0);
}

void CMechanismPlatform::StartTurn() {
  turning_ = true;
  turnSeconds_ = 0;
  appliedOn_ = IsOn();
  if (rotationEntry_) {
    // Played backwards, a clock at 0 stands at the end of the clip.
    rotationEntry_->Restart();
    rotationEntry_->SetSpeed(appliedOn_ ? 1 : -1);
  }
  UpdateRootAfterStartup();
}

void CMechanismPlatform::CarryHeroes(bool attach) {
  for (int index = 0; index < Hero::kCount; ++index) {
    CPlayer* hero = Surroundings::GetHero(index);
    if (!hero) continue;
    // A rider near a corner swings out of the square, so where they are does not decide who gets off.
    if (!attach) {
      hero->LeavePlatform(*this);
    } else if (CellSquare{Cell, kHalfSide}.Contains(hero->Cell())) {
      hero->EnterPlatform(*this);
    }
  }
}

void CMechanismPlatform::UpdateEditor() {
  MarkMisplaced(Cell.x % kCellsPerGroundCell != 0 || Cell.z % kCellsPerGroundCell != 0);
}

bool CMechanismPlatform::FindNearestFreeCell(GridCell& cell) const {
  std::optional<GridCell> best;
  for (const GridCell offset : kStandingPlaces) {
    const GridCell place = Cell + offset;
    // The deck's middle is a corner of the grid, so its far arms lie one cell nearer than their offsets.
    const VoxelCellFlags flags =
        Game::World().Grid().GetCellFlags(place - GridCell{offset.x > 0, offset.z > 0});
    if (!IsPlatformCell(flags) || !IsFreeOfHeroes(flags)) continue;
    if (!best || CellDistanceSquared(place, cell) < CellDistanceSquared(*best, cell)) best = place;
  }
  cell = best.value_or(cell);
  return best.has_value();
}
