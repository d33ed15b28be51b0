#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/memory/pool_sizes.h"
#include "host/system/backend.h"

namespace Host {
class Window;
}

namespace Tresk {

/// What the engine is started with.
struct EngineParams {
  /// The engine's own copy, which every module reads; null while the engine is down.
  static inline EngineParams* Instance = nullptr;

  Host::Backend backend = Host::Backend::Real;
  /// Seconds that the counter moves at each frame from the start, whatever the time on the wall, so that a
  /// run on the real backend repeats too; 0 keeps real time there, and the default step on the headless one.
  double fixedStep = 0;

  /// File name of the package with the renderer's own shaders; empty for none.
  std::string systemPackage;
  /// Archives that are mounted ahead of loose files.
  std::vector<std::string> archiveNames;
  /// The folder, under the user's documents folder, that holds the settings and the profile.
  std::string saveFolder;

  PoolSizes commonPool{256 * kKilobyte, 128 * kKilobyte};
  PoolSizes graphicPool{1 * kMegabyte, 512 * kKilobyte};
  PoolSizes ioPool{5 * kMegabyte, 5 * kMegabyte};
  PoolSizes audioPool{16 * kMegabyte, 8 * kMegabyte};
  PoolSizes animationPool{64 * kKilobyte, 32 * kKilobyte};
  PoolSizes particlePool{256 * kKilobyte, 128 * kKilobyte};
  PoolSizes visibilityPool{16 * kKilobyte, 8 * kKilobyte};
  PoolSizes scenePool{256 * kKilobyte, 128 * kKilobyte};
  PoolSizes uiPool{256 * kKilobyte, 128 * kKilobyte};

  uint32_t nameTableBuckets = 500;
  uint32_t nameTableEntries = 1000;

  /// A window of the caller's to draw into; null has the renderer make its own.
  Host::Window* hostWindow = nullptr;
  std::string windowTitle;
  bool windowed = true;
  bool vsync = true;
  int32_t adapter = -1;  ///< -1 lets the device choose.
  uint32_t fullscreenWidth = 1024;
  uint32_t fullscreenHeight = 768;
  uint32_t windowedWidth = 1024;
  uint32_t windowedHeight = 768;
  uint32_t refreshRate = 0;  ///< Hertz in full screen; 0 is the adapter's default.
  uint32_t multisampleType = 0;
  uint32_t multisampleQuality = 0;
  bool showCursorFullscreen = false;
  /// The settings file replaces the display fields above. Always on in the engine's copy.
  bool applyDisplaySettings = true;
  /// The engine frame pumps the window's events.
  bool pumpMessages = true;

  /// Sizes of the render context's two dynamic vertex streams, in groups of six vertices.
  uint32_t dynamicStreamSizeA = 400;
  uint32_t dynamicStreamSizeB = 400;

  uint32_t audioChannels = 64;

  bool disableWindowsKey = false;
  /// Keyboard and mouse are read even while the window lacks the focus.
  bool inputInBackground = false;
};

}  // namespace Tresk
