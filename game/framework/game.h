#pragma once

class CCameraManager;
class CConfigScript;
class CCullingManager;
class CFadeManager;
class CFlowManager;
class CGameEngine;
class CGameManager;
class CGameWorld;
class CGlobalManager;
class CGuiManager;
class CInputManager;
class CLevelTable;
class CLibraryObjectRef;
class CPathFinder;
class CProfileManager;
class CResourceManager;
class CSoundManager;
class CTextManager;
class CTimerManager;
class CViewer;
class CWallStyleTable;
class GameRenderer;
struct CampaignState;
struct MenuPointerBinding;

namespace Tresk {
class Clock;
class InputState;
class RenderView;
class Scene;
struct GameRandom;
}  // namespace Tresk

/// The way to everything of which the running game has one: `Game::Flow().RequestState(...)`. Include the
/// header of what you use. Valid on the main thread, from CGameEngine::Init to CGameEngine::Shutdown.
/// Tunables are in data/tunables.h and assets in resources/assets.h.
struct Game {
  static CGameEngine& Engine();
  static CGlobalManager& Hub();

  static CCameraManager& Camera();
  static CCullingManager& Culling();
  static CFadeManager& Fade();
  static CFlowManager& Flow();
  static CGameManager& Manager();
  static CGuiManager& Gui();
  static CInputManager& Input();
  static CProfileManager& Profile();
  static CResourceManager& Resources();
  static CSoundManager& Sound();
  static CTextManager& Text();
  static CTimerManager& Timer();
  static CViewer& Viewer();

  static CConfigScript& Config();
  static CLibraryObjectRef& Library();
  static CWallStyleTable& WallStyles();
  static CPathFinder& PathFinder();
  static CampaignState& Campaign();
  static CGameWorld& World();
  static CLevelTable& Levels();
  /// The generator of gameplay randomness; reseeded at every level start.
  static Tresk::GameRandom& Random();

  /// The level's scene.
  static Tresk::Scene& Scene();
  static Tresk::Scene& UnderUiScene();
  static Tresk::Scene& OverUiScene();
  static GameRenderer& Renderer();
  /// The view of the level, through which pointer rays are cast.
  static Tresk::RenderView& View();

  static Tresk::InputState& KeyboardAndMouse();
  static Tresk::InputState& Pad();
  static MenuPointerBinding& PointerBinding();

  /// Runs the level; stands still while it is paused.
  static Tresk::Clock& GameClock();
  /// Runs pages and fades; never paused.
  static Tresk::Clock& InterfaceClock();
  /// Runs presentation sequences.
  static Tresk::Clock& CinematicClock();
  /// This frame's step of the game clock in seconds: 0 while paused.
  static float FrameTime();
  /// This frame's step of the interface clock in seconds.
  static float InterfaceFrameTime();
};
