/*
 * Steps an opening mechanism through its cycle, at most one state per call, so resting states last
 * at least until the next update.
 */
#include "game/actors/mechanisms/clip_mechanism.h"

void COpeningMechanism::Update() {
  switch (AnimState()) {
    case OpenState::Closed: return AdvanceIf(IsOn(), OpenState::Opening);
    case OpenState::Opening: return AdvanceAfterClip(OpenState::Open);
    case OpenState::Open: return AdvanceIf(!IsOn(), OpenState::Closing);
    case OpenState::Closing: return AdvanceAfterClip(OpenState::Closed);
    case OpenState::None: return;
  }
}
