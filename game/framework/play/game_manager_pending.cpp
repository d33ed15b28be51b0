// TODO: replace with the real states, requests and commands, once the world and the heroes can be linked.
#include "game/framework/play/game_manager.h"
#include "game/framework/view/camera_subjects.h"
#include "game/interface/presentation/defeat_scene.h"
#include "game/interface/presentation/dialogue_sequencer.h"
#include "game/interface/presentation/reward_presentation.h"

CGameManager::CGameManager() : CManagerBase(UpdatePriority::Logic) {}
CGameManager::~CGameManager() = default;
bool CGameManager::Init() {
  // Running lasts from StartLevel to EndLevel, and Idle stands before and after it.
  Status = GameStatus::Idle;
  return CManagerBase::Init();
}
void CGameManager::Update() {}
void CGameManager::Shutdown() { CManagerBase::Shutdown(); }
// The pass is not looked at: a call in whichever pass reads the whole set of tunables again.
void CGameManager::LoadTunables(TuningPass) { tuning_.Load(); }
void CGameManager::StartLevel() { Status = GameStatus::Running; }
void CGameManager::EndLevel() { Status = GameStatus::Idle; }
// While this is false, CInputManager::DialogueBlocksWorld keeps presses from the world for as long
// as a dialogue shows.
bool CGameManager::DialogueAwaitsAction() const { return false; }
// Neither vector is written, so a caller goes on with the values it passed in.
bool CGameManager::ClampToCameraZone(Tresk::Vector3&, Tresk::Vector3*) const { return false; }
void CGameManager::ShowReward(int, const Tresk::Vector3&, int) {}
void CGameManager::RequestHintDialogue(int, bool) {}
void CGameManager::TriggerEventMessage(int) {}
void CGameManager::TriggerVictory() {}
void CGameManager::CatchHero(const CaughtRecord&) {}
void CGameManager::OnObjectCollected(int) {}
void CGameManager::OnCollectibleTaken() {}
void CGameManager::ComputeResult() {}
bool PlayerCommands::CanDropAt(const Tresk::Vector2&) { return false; }
// The empty braces give a default-made set, without a look at the world.
CameraSubjects CameraSubjects::Gather() { return {}; }
