#include "game/actors/mechanisms/moving/mechanism_animated.h"

void CMechanismAnimated::Update() {
  COpeningMechanism::Update();
  // Only a clip that is missing has finished in the frame in which it starts.
  if (AnimState() == OpenState::Closing) AdvanceAfterClip(OpenState::Closed);
}
