// TODO: replace this file with game_world.cpp and level.cpp once all that they call is defined.
#include "game/world/level/game_world.h"

class CLevelCamera {};
class CPadTargetIndicator {};
class CParticlePool {};
class CPlayerManager {};
class CSection {};

CLevel::CLevel() : pool_("CLevel", 1024 * 1024) {}
CLevel::~CLevel() = default;

CGameWorld::CGameWorld() = default;
CGameWorld::~CGameWorld() = default;
void CGameWorld::Init() {}
void CGameWorld::Shutdown() {}
void CGameWorld::LoadTuning(TuningPass) {}
void CGameWorld::LoadLevel() {}
void CGameWorld::UnloadLevel() {}
void CGameWorld::Update() {}
void CGameWorld::PostUpdate() {}
void CGameWorld::RebuildGroundMesh() {}
void CGameWorld::RequestCheckpoint() {}
bool CGameWorld::RestoreCheckpoint() { return false; }
