#pragma once

#include <array>
#include <cstddef>

namespace Tresk {

class D3D9Device;
class DrawTally;
class RenderContext;
class RenderPipeline;

/// The presets that every pipeline starts with, as positions in GraphicGlobals::defaultSettings.
enum DefaultPreset : size_t {
  kPresetOpaque,
  kPresetOpaqueNoDepthTest,
  kPresetOpaqueStrictDepthTest,
  kPresetCutOut,
  kPresetAlphaBlended,
  kPresetAdditive,
  kDefaultPresetCount,
};

/// The singletons of the graphics module, and its share of a frame. Main thread only.
struct GraphicGlobals {
  /// Makes the device with its window, and the render context. Shutdown cleans up after a failure.
  static bool Init();
  static void Shutdown();

  /// Has the next EngineFrame run the passes submitted to `pipeline`.
  static void SubmitPipeline(RenderPipeline& pipeline);
  /// Takes back the submissions of a pipeline that is going away.
  static void WithdrawPipeline(const RenderPipeline& pipeline);

  /// Runs the submitted pipelines if the device can draw, presents, pumps the window's messages, and then
  /// drops whatever was submitted or queued for this frame.
  static void RenderFrame();

  /// Both are null while the module is down.
  static inline D3D9Device* device = nullptr;
  static inline RenderContext* renderContext = nullptr;

  /// While set, every frame drawn tells it what its draws cost. Null unless a measurement sets it.
  static inline DrawTally* drawTally = nullptr;

  /// Set by the window's quit message or by the application. Init clears it.
  static inline bool quitRequested = false;
  /// Light objects from their own lists instead of choosing among the scene's lights. Init leaves it alone.
  static inline bool objectLightLists = false;
  static inline bool running = false;
  /// For each DefaultPreset, its index in the preset table of the pipeline made last.
  static inline std::array<int, kDefaultPresetCount> defaultSettings{};
};

}  // namespace Tresk
