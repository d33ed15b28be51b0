// TODO: these stand in for the HUD and the presentations until the classes that they call are built.

#include "game/interface/hud/hud_input.h"
#include "game/interface/presentation/defeat_scene.h"
#include "game/interface/presentation/dialogue_sequencer.h"
#include "game/interface/presentation/reward_presentation.h"

// The HUD queries give empty values, so callers must manage without a drop point or an anchor.
HudInput ReadHudInput(const Tresk::Vector2&) { return {}; }
std::optional<Tresk::Vector2> HudDropPoint() { return {}; }
std::optional<Tresk::Vector2> HudKeyringAnchor() { return {}; }
std::optional<Tresk::Vector2> HudCollectibleAnchor() { return {}; }
void PulseHudBubble(int) {}

// None of these sets entry_, so IsRunning stays false and Entry stays empty.
void DialogueSequencer::Start(int, int, int, bool) {}
void DialogueSequencer::ShowArtworkUnlock(std::string_view) {}
void DialogueSequencer::Update() {}
void DialogueSequencer::Close() {}

void RewardPresentation::Start(int, const Tresk::Vector3&, int) {}
void RewardPresentation::Update(float) {}
void RewardPresentation::Stop() {}

// Skips Playing: IsRunning and IsDone both hold at once, without an Update, until Stop clears
// them. Actor gives null throughout.
void DefeatScene::Start(DefeatHero, EnemyKind, EnemySize, bool) { state_ = State::Done; }
void DefeatScene::Update() {}
void DefeatScene::Stop() { state_ = State::Stopped; }
