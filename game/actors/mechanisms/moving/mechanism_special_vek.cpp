/*
 * Loops a waiting clip until the mechanism is switched on, then plays a second clip once and
 * starts the chain when that clip has finished.
 */
#include "game/actors/mechanisms/moving/mechanism_special_vek.h"

#include "game/actors/mechanisms/mechanism_assets.h"

namespace {

constexpr int kWaitingClip = 0;
constexpr int kTriggeredClip = 1;
constexpr float kEndPose = 0.999f;

}  // namespace

void CMechanismSpecialVek::ApplyState() {
  triggered_ = IsOn();
  if (triggered_) {
    // Begins at the clip's end, so a device that is already on isn't seen playing again.
    PlayClip(kTriggeredClip, false, kEndPose);
  } else {
    PlayClip(kWaitingClip, true);
  }
}

void CMechanismSpecialVek::Update() {
  if (triggered_) {
    // Asked again on each Update until the output is activated, because the chain can be refused.
    if (!IsActivated() && HasClipFinished()) TryStartChain(true);
  } else if (IsOn()) {
    triggered_ = true;
    PlayClip(kTriggeredClip, false);
    if (GetFirstResourceId() == MechanismAsset::kHoist) UpdateRootAfterStartup();
  }
}
