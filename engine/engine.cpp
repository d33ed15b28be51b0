#include "engine/engine.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

#include "engine/animation/animation_globals.h"
#include "engine/audio/audio_globals.h"
#include "engine/core/common_globals.h"
#include "engine/core/memory/module_pools.h"
#include "engine/core/time/time_globals.h"
#include "engine/graphics/device/d3d9_device.h"
#include "engine/graphics/graphic_globals.h"
#include "engine/io/io_globals.h"
#include "engine/particles/particle_globals.h"
#include "engine/platform/input/input_devices.h"
#include "engine/platform/save_folder.h"
#include "engine/resource/resource_manager.h"
#include "engine/scene/scene_globals.h"
#include "engine/ui/ui_globals.h"
#include "host/system/counter.h"
#include "host/system/fatal_error.h"
#include "host/system/log.h"
#include "host/system/message_box.h"
#include "host/system/threads.h"

namespace Tresk {
namespace {

using Params = const EngineParams&;

/// The pool exists from before `init` until after `shutdown`, which also runs when `init` has failed.
struct Module {
  const char* name = "";
  ModulePool* pool = nullptr;
  PoolSizes EngineParams::*poolSizes = nullptr;
  bool (*init)(Params) = nullptr;
  void (*shutdown)() = nullptr;
  /// Whether a failed `init` has shown a "Fatal Error" of its own that says what is wrong.
  bool explainsFailure = false;
};

constexpr Module kCommon{
    .name = "core",
    .pool = &Pools::common,
    .poolSizes = &EngineParams::commonPool,
    .init =
        [](Params params) { return CommonGlobals::Init(params.nameTableBuckets, params.nameTableEntries); },
    .shutdown = CommonGlobals::Shutdown,
};

constexpr Module kTime{
    .name = "time",
    .init = [](Params) { return TimeGlobals::Init(); },
    .shutdown = TimeGlobals::Shutdown,
};

constexpr Module kGraphics{
    .name = "graphics",
    .pool = &Pools::graphic,
    .poolSizes = &EngineParams::graphicPool,
    .init = [](Params) { return GraphicGlobals::Init(); },
    .shutdown = GraphicGlobals::Shutdown,
    .explainsFailure = true,
};

constexpr Module kFiles{
    .name = "files",
    .pool = &Pools::io,
    .poolSizes = &EngineParams::ioPool,
    .init = [](Params params) { return IOGlobals::Init(params.archiveNames); },
    .shutdown = IOGlobals::Shutdown,
};

bool InitInput(Params params) {
  const Host::InputOptions options{.ignoreSystemKey = params.disableWindowsKey,
                                   .keyboardInBackground = params.inputInBackground};
  InputDevices::Init(options, GraphicGlobals::device ? GraphicGlobals::device->window : nullptr);
  return true;
}

constexpr Module kInput{
    .name = "input",
    .init = InitInput,
    .shutdown = InputDevices::Shutdown,
};

/// Outlives the file module, whose thread frees the streams that audio has closed.
constexpr Module kAudioMemory{
    .name = "audio memory",
    .pool = &Pools::audio,
    .poolSizes = &EngineParams::audioPool,
};

constexpr Module kAudio{
    .name = "audio",
    .init = [](Params params) { return AudioGlobals::Init(params.audioChannels); },
    .shutdown = AudioGlobals::Shutdown,
};

constexpr Module kResources{
    .name = "resources",
    .init = [](Params) { return ResourceManager::CreateInstance(); },
    .shutdown = ResourceManager::DestroyInstance,
};

constexpr Module kSystemResources{
    .name = "system resources",
    .init = [](Params params) { return GraphicGlobals::device->LoadSystemResources(params.systemPackage); },
    .shutdown = [] { GraphicGlobals::device->UnloadSystemResources(); },
    .explainsFailure = true,
};

constexpr Module kAnimation{
    .name = "animation",
    .pool = &Pools::animation,
    .poolSizes = &EngineParams::animationPool,
    .init = [](Params) { return AnimationGlobals::Init(); },
};

constexpr Module kParticles{
    .name = "particles",
    .pool = &Pools::particle,
    .poolSizes = &EngineParams::particlePool,
    .init = [](Params) { return ParticleGlobals::Init(); },
    .shutdown = ParticleGlobals::Shutdown,
};

constexpr Module kVisibility{
    .name = "visibility",
    .pool = &Pools::visibility,
    .poolSizes = &EngineParams::visibilityPool,
};

constexpr Module kScene{
    .name = "scene",
    .pool = &Pools::scene,
    .poolSizes = &EngineParams::scenePool,
    .init = [](Params) { return SceneGlobals::Init(); },
    .shutdown = SceneGlobals::Shutdown,
};

constexpr Module kUi{
    .name = "UI",
    .pool = &Pools::ui,
    .poolSizes = &EngineParams::uiPool,
    .init = [](Params) { return UIGlobals::Init(); },
    .shutdown = UIGlobals::Shutdown,
};

constexpr const Module* kStartOrder[] = {
    &kCommon,          &kTime,      &kGraphics,  &kAudioMemory, &kFiles, &kInput, &kAudio, &kResources,
    &kSystemResources, &kAnimation, &kParticles, &kVisibility,  &kScene, &kUi};

/// The reverse, except that audio stops while the resources that it may be playing are still there.
constexpr const Module* kStopOrder[] = {&kUi,          &kScene,           &kVisibility, &kAudio, &kParticles,
                                        &kAnimation,   &kSystemResources, &kResources,  &kInput, &kFiles,
                                        &kAudioMemory, &kGraphics,        &kTime,       &kCommon};
static_assert(std::size(kStopOrder) == std::size(kStartOrder));

std::optional<EngineParams> engineParams;
size_t startedCount = 0;

bool Start(const Module& module) {
  if (module.pool) module.pool->Create(*engineParams.*module.poolSizes);
  return !module.init || module.init(*engineParams);
}

void Stop(const Module& module) {
  if (module.shutdown) module.shutdown();
  if (module.pool) module.pool->Destroy();
}

/// A program stops when its engine does not start, so the player is told why.
void ReportFailure(const Module& module) {
  const std::string message =
      "The engine could not start: its " + std::string(module.name) + " module failed.";
  if (module.explainsFailure) {
    Host::Log("%s", message.c_str());
  } else {
    Host::ShowMessageBox("Fatal Error", message.c_str());
  }
}

bool HasStarted(const Module* module) {
  return std::count(kStartOrder, kStartOrder + startedCount, module) > 0;
}

}  // namespace

bool EngineInit(const EngineParams& params) {
  if (engineParams) Host::FatalError("The engine is started twice.");
  Host::SetCurrentThreadPriority(Host::ThreadPriority::AboveNormal);
  Host::SelectBackend(params.backend);
  if (params.fixedStep > 0) Host::UseFixedStep(params.fixedStep);
  EngineParams::Instance = &engineParams.emplace(params);
  engineParams->applyDisplaySettings = true;
  ForgetSaveFolder();

  for (const Module* module : kStartOrder) {
    ++startedCount;
    if (Start(*module)) continue;
    ReportFailure(*module);
    EngineShutdown();
    return false;
  }
  return true;
}

void EngineShutdown() {
  for (const Module* module : kStopOrder) {
    if (HasStarted(module)) Stop(*module);
  }
  startedCount = 0;
  EngineParams::Instance = nullptr;
  engineParams.reset();
}

}  // namespace Tresk
