/*
 * Turns weight on a square of cells into an output. Update presses the plate when IsWeighted finds
 * something, and starts a chain with true once the pressing clip ends; when the weight goes or the
 * plate is turned off, a chain with false follows. TryStartChain can refuse, so the plate keeps
 * its state, or releasePending_, and tries again each frame.
 */
#include "game/actors/mechanisms/controls/mechanism_plate.h"

#include "game/actors/heroes/player.h"
#include "game/actors/mechanisms/surroundings.h"
#include "game/framework/data/tagged_stream.h"
#include "game/framework/game.h"
#include "game/world/level/game_world.h"

using enum PlateState;

namespace {

constexpr int kHalfSide = 3;
constexpr int kBlankFrame = 1;
// Symbol 0 shows frame 2 and symbol 3 frame 5; a plate without one shows frame 1.
constexpr int kFirstSymbolFrame = 2;

}  // namespace

bool CMechanismPlate::LoadExtra(CTaggedStream& stream) {
  hasSymbol_ = stream.ReadU8() != 0;
  symbol_ = stream.ReadU8();
  // Older streams lack this byte: comboEffect_ then keeps its default of true, and nothing that
  // follows is misread.
  if (stream.Version() >= MechanismFormat::kComboEffectVersion) comboEffect_ = stream.ReadU8() != 0;
  return true;
}

void CMechanismPlate::SaveExtra(CTaggedStream& stream) const {
  stream.WriteU8(hasSymbol_);
  stream.WriteU8(symbol_);
  stream.WriteU8(comboEffect_);
}

void CMechanismPlate::StampStaticFootprint(CVoxel& grid) {
  CMechanism::StampStaticFootprint(grid);
  if (Surroundings::IsPlayDisabled()) return;
  const CellSquare surface{Cell, kHalfSide};
  grid.StampRect(surface.Lower(), surface.Upper(), CellFlag::PlateSurface, GridLayer::Static);
}

void CMechanismPlate::CreateVisuals() {
  CMechanism::CreateVisuals();
  ShowFrame(0, "#symbol", hasSymbol_ ? kFirstSymbolFrame + symbol_ : kBlankFrame);
}

void CMechanismPlate::ApplyState() {
  releasePending_ = false;
  SetAnimState(IsOn() ? Ready : Off);
}

void CMechanismPlate::Update() {
  if (releasePending_) {
    // Nothing else runs until the dependents are told, so the plate cannot be pressed again before
    // its release goes out.
    releasePending_ = !TryStartChain(false);
    return;
  }
  switch (AnimState()) {
    case Off: WithdrawOutput(); return StartTransitionIf(IsOn(), Rising);
    case Rising: return AdvanceAfterClip(Ready);
    case Ready: return WaitForWeight();
    case Pressing: return FinishPress();
    case Pressed: return StayPressed();
    case Releasing:
      if (!HasClipFinished() || !TryStartChain(false)) return;
      if (IsOn()) return SetAnimState(Ready);
      return StartTransition(Disabling);
    case Disabling: return AdvanceAfterClip(Off);
    case None: return;
  }
}

void CMechanismPlate::WaitForWeight() {
  if (!IsOn()) return StartTransition(Disabling);
  // ApplyState puts even an activated plate in Ready, so after a restore its output lasts only
  // while something still weighs on it.
  if (!IsWeighted(false)) WithdrawOutput();
  AdvanceIf(IsWeighted(true), Pressing);
}

void CMechanismPlate::FinishPress() {
  if (!HasClipFinished()) return;
  if (!IsWeighted(true)) return SetAnimState(Releasing);
  StartTransitionIf(TryStartChain(true), Pressed);
}

void CMechanismPlate::StayPressed() {
  if (IsOn()) return StartTransitionIf(!IsWeighted(false), Releasing);
  releasePending_ = !TryStartChain(false);
  StartTransition(Disabling);
}

bool CMechanismPlate::IsWeighted(bool pressing) const {
  if (Surroundings::IsPlayDisabled()) return false;
  const CellSquare surface{Cell, kHalfSide};
  if (Game::World().Grid().TestRectBits(surface.Lower(), surface.Upper())) return true;
  for (int index = 0; index < Hero::kCount; ++index) {
    const CPlayer* hero = Surroundings::GetHero(index);
    if (hero && surface.Contains(hero->Cell()) && !(pressing && Surroundings::IsUnderWay(*hero))) return true;
  }
  return false;
}
