#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/graphics/device/device_lost_manager.h"
#include "engine/graphics/device/display_config.h"
#include "engine/resource/resource_handle.h"
#include "host/gpu/gpu.h"
#include "host/window/window.h"

namespace Tresk {

struct EngineParams;

/// The window and the graphics device that draws into it, with their recovery from resizing, loss and a
/// change of monitor. Main thread only, but for `lostManager`.
class D3D9Device {
 public:
  /// Reads the display settings, then makes the window (or adopts the caller's) and the device. A failure has
  /// been reported to the user.
  bool Init();
  /// Safe after a failed Init.
  void Shutdown();

  /// Null when the save folder has no "Game.cfg".
  static std::optional<DisplayConfig> ReadDisplayConfig(std::string_view saveFolder);

  /// An empty name loads nothing. Fails when the package, or its sprite shader, is not to be had, and then
  /// shows a "Fatal Error" that names the package and says what is wrong with it.
  bool LoadSystemResources(std::string_view packageName);
  void UnloadSystemResources();
  /// What screen quads are drawn with; null without a system package.
  Effect* SpriteEffect() const;

  /// Shows the back buffer, unless the device is lost; may find that it is.
  void Present();
  /// Handles every waiting window event. False when the program is to quit.
  bool PumpMessages();

  /// False while the device stays lost or the window is minimised.
  bool ResetDevice();
  /// Resets a windowed device whose back buffer no longer has the window's size.
  void HandleResize();
  /// Makes the device anew when the window has moved to another monitor.
  void CheckMonitorChange();

  /// Both in window coordinates, those of the mouse pointer.
  Host::Size GetClientRect() const { return window->ClientSize(); }
  bool SetClientSize(Host::Size size);

  /// Advanced by the program's frame loops, once a frame; caches of animation and skinning key on it.
  uint32_t frameCounter = 0;
  bool backBufferUsedThisFrame = false;
  bool lost = true;
  bool fullscreen = false;
  bool showCursorFullscreen = false;
  bool appActive = false;
  int32_t adapter = -1;
  /// As the device was created. The render context's default colour buffer has the present size.
  uint32_t backBufferWidth = 0;
  uint32_t backBufferHeight = 0;
  uint32_t multisampleType = 0;
  uint32_t multisampleQuality = 0;

  Host::Window* window = nullptr;
  /// Null only before Init and after a failed re-creation, when `lost` stays set.
  std::unique_ptr<Host::Gpu> gpu;
  PoolPtr<DeviceLostManager> lostManager;

  uint32_t systemPackage = 0;
  FontHandle debugFont;
  ShaderHandle debugDrawShader;
  ShaderHandle fontShader;
  ShaderHandle spriteShader;
  ShaderHandle texturedMeshShader;
  PoolPtr<VertexDeclDesc> declPositionColor;
  PoolPtr<VertexDeclDesc> declPosition;
  PoolPtr<VertexDeclDesc> declScreenText;

 private:
  bool CreateRendererWindow(const EngineParams& params);
  bool CreateDevice();
  void GrantMultisampling();
  void ReleaseDevice();
  void CaptureCursor(bool capture);
  void CreateSystemDeclarations();

  void WindowProc(const Host::WindowEvent& event);
  void OnActivation(bool active);
  void OnResize(Host::Size size);
  void KeepWideScreen(Host::Size size);

  void ReleaseForReset();
  void RestoreAfterReset();
  bool RecreateDevice();

  std::unique_ptr<Host::Window> ownWindow_;
  Host::SwapChainDesc presentParams_;
  Host::Size settledSize_;  ///< Of the client area, after the last resize was dealt with.
  Host::Size snappedFrom_;  ///< What the last 16:9 snap replaced.
  int monitor_ = -1;
  bool maximized_ = false;
  bool quitPosted_ = false;
};

/// The desktop resolution of the monitor that shows the engine's window.
int GetDesktopWidth();
int GetDesktopHeight();

}  // namespace Tresk
