/*
 * Builds a pipeline with one view, one queue and one pass, and keeps its viewport letterboxed to a
 * fixed aspect. The pipeline is built before the viewport is fitted, because fitting writes
 * through the command pointer that building stores; only then is the reset callback taken over.
 */
#include "engine/graphics/video/movie_pass.h"

#include <utility>

#include "engine/graphics/device/d3d9_device.h"
#include "engine/graphics/device/render_context.h"
#include "engine/graphics/graphic_globals.h"
#include "engine/graphics/pipeline/quad_list.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_globals.h"

namespace Tresk {
namespace {

constexpr const char* kQueueName = "render queue movie";
constexpr float kNearDistance = 0.1f;
constexpr float kFarDistance = 30;
constexpr float kFieldOfView = 60 * DegToRad;
constexpr float kCameraAspect = 16.0f / 9;

float ScreenAspect() {
  const D3D9Device& device = *GraphicGlobals::device;
  // Outside fullscreen the size stays empty, and the shape comes from the default colour buffer
  // instead.
  const Host::Size mode = device.fullscreen ? device.window->DisplayModeSize() : Host::Size{};
  if (!mode.IsEmpty()) return static_cast<float>(mode.width) / static_cast<float>(mode.height);
  const RenderTarget& screen = *GraphicGlobals::renderContext->defaultColorBuffer;
  return static_cast<float>(screen.width) / static_cast<float>(screen.height);
}

}  // namespace

ViewportRect Letterbox(float aspect, float screenAspect) {
  // At most one bar is non-zero. A 4:3 picture on a 16:9 screen gives a sideBar of (1 - 0.75) / 2
  // = 0.125, so it spans 0.125 to 0.875 across and the full height.
  const float sideBar = screenAspect >= aspect ? (1 - aspect / screenAspect) / 2 : 0;
  const float topBar = screenAspect < aspect ? (1 - screenAspect / aspect) / 2 : 0;
  return {sideBar, topBar, 1 - sideBar, 1 - topBar};
}

MoviePass::MoviePass(float aspect) : aspect_(aspect), scene_(SceneGlobals::CreateScene({})) {
  BuildPipeline();
  FitViewport();

  RenderContext& context = *GraphicGlobals::renderContext;
  savedCallback_ =
      std::exchange(context.resetCallback, [](void* pass) { static_cast<MoviePass*>(pass)->FitViewport(); });
  savedUserData_ = std::exchange(context.resetUserData, this);
}

// Passes alive at the same time must be destroyed in reverse order of creation, or a callback
// would be restored together with a pointer to a dead pass.
MoviePass::~MoviePass() {
  GraphicGlobals::renderContext->resetCallback = savedCallback_;
  GraphicGlobals::renderContext->resetUserData = savedUserData_;
}

void MoviePass::BuildPipeline() {
  pipeline_.AddRenderView(kViewName, *scene_,
                          Camera().Init(kNearDistance, kFarDistance, kFieldOfView, kCameraAspect));
  pipeline_.AddRenderQueue(kQueueName);
  pipeline_.AddPass(kPassName);
  pipeline_.AddSetColorBuffer();
  pipeline_.AddSetDepthStencilBuffer();
  pipeline_.AddBegin();
  viewport_ = &pipeline_.AddSetViewport({});
  quads_ = &pipeline_.AddDrawQuadList();
  pipeline_.AddEnd();
  pipeline_.PreparePass();
}

void MoviePass::FitViewport() { viewport_->rect = Letterbox(aspect_, ScreenAspect()); }

}  // namespace Tresk
