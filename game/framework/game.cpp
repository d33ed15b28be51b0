/*
 * Finds each of the game's shared objects by starting at the one CGameEngine instance. Managers
 * lie one step further away, behind the hub, while world data, scenes and input states hang on the
 * engine itself; clocks come from the timer manager and the view from the renderer. Nothing is
 * cached or tested on the way, so the pointers along a path must be set before its accessor is
 * called.
 */
#include "game/framework/game.h"

#include "game/framework/app/game_engine.h"
#include "game/framework/app/global_manager.h"
#include "game/framework/services/timer_manager.h"
#include "game/framework/view/game_renderer.h"

CGameEngine& Game::Engine() { return *CGameEngine::instance_; }
// CGameManager's constructor takes its memory pool from here, so the hub must be in place before
// that manager is built.
CGlobalManager& Game::Hub() { return *Engine().hub_; }

CCameraManager& Game::Camera() { return *Hub().camera; }
CCullingManager& Game::Culling() { return *Hub().culling; }
CFadeManager& Game::Fade() { return *Hub().fade; }
CFlowManager& Game::Flow() { return *Hub().flow; }
CGameManager& Game::Manager() { return *Hub().game; }
CGuiManager& Game::Gui() { return *Hub().gui; }
CInputManager& Game::Input() { return *Hub().input; }
CProfileManager& Game::Profile() { return *Hub().profile; }
CResourceManager& Game::Resources() { return *Hub().resource; }
CSoundManager& Game::Sound() { return *Hub().sound; }
CTextManager& Game::Text() { return *Hub().text; }
CTimerManager& Game::Timer() { return *Hub().timer; }
CViewer& Game::Viewer() { return *Hub().viewer; }

CConfigScript& Game::Config() { return *Engine().config_; }
CLibraryObjectRef& Game::Library() { return *Engine().library_; }
CWallStyleTable& Game::WallStyles() { return *Engine().wallStyles_; }
CPathFinder& Game::PathFinder() { return *Engine().pathFinder_; }
CampaignState& Game::Campaign() { return *Engine().campaign_; }
CGameWorld& Game::World() { return *Engine().world_; }
CLevelTable& Game::Levels() { return *Engine().levels_; }
// Refers to the engine's own generator, so an assignment through it reseeds the game, as
// CGameManager::StartLevel does.
Tresk::GameRandom& Game::Random() { return Engine().random_; }

Tresk::Scene& Game::Scene() { return *Engine().gameScene_; }
Tresk::Scene& Game::UnderUiScene() { return *Engine().underUiScene_; }
Tresk::Scene& Game::OverUiScene() { return *Engine().overUiScene_; }
GameRenderer& Game::Renderer() { return *Engine().renderer_; }
Tresk::RenderView& Game::View() { return Renderer().View(GameView::Game); }

Tresk::InputState& Game::KeyboardAndMouse() { return *Engine().keyboardAndMouse_; }
Tresk::InputState& Game::Pad() { return *Engine().pad_; }
MenuPointerBinding& Game::PointerBinding() { return Engine().pointerBinding_; }

Tresk::Clock& Game::GameClock() { return Timer().GetClock(TimerClock::Game); }
Tresk::Clock& Game::InterfaceClock() { return Timer().GetClock(TimerClock::Interface); }
Tresk::Clock& Game::CinematicClock() { return Timer().GetClock(TimerClock::Cinematic); }
// Movement scaled by this stops with a pause, because CGameManager::Pause sets the clock's speed
// to 0.
float Game::FrameTime() { return GameClock().delta; }
float Game::InterfaceFrameTime() { return InterfaceClock().delta; }
