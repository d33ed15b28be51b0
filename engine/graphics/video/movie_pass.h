#pragma once

#include "engine/core/memory/pool_ptr.h"
#include "engine/graphics/pipeline/render_pipeline.h"

namespace Tresk {

/// The largest centred rectangle of an aspect that fits a screen of another.
ViewportRect Letterbox(float aspect, float screenAspect);

/// A pipeline whose one pass draws a quad list into a letterboxed viewport. While it lives it takes the
/// render context's reset callback for itself, to follow the screen's shape.
class MoviePass {
 public:
  static constexpr const char* kViewName = "render view movie";
  static constexpr const char* kPassName = "render pass movie";

  explicit MoviePass(float aspect);
  MoviePass(const MoviePass&) = delete;
  MoviePass& operator=(const MoviePass&) = delete;
  ~MoviePass();

  RenderPipeline& Pipeline() { return pipeline_; }
  RCCmdDrawQuadList& Quads() { return *quads_; }
  const ViewportRect& Viewport() const { return viewport_->rect; }

 private:
  void BuildPipeline();
  void FitViewport();

  float aspect_ = 0;
  PoolPtr<Scene> scene_;
  RenderPipeline pipeline_;
  RCCmdSetViewport* viewport_ = nullptr;
  RCCmdDrawQuadList* quads_ = nullptr;
  void (*savedCallback_)(void*) = nullptr;
  void* savedUserData_ = nullptr;
};

}  // namespace Tresk
