#pragma once

#include <optional>

#include "host/gpu/gl/gl_objects.h"

namespace Host {

/// The back buffer and its depth buffer. They are not the window's own, so their size and samples can change
/// without a new window, and their contents outlast presenting. Each call leaves other framebuffers bound.
class GlSwapChain {
 public:
  GlSwapChain(Size size, int samples);

  bool IsComplete() const { return complete_; }
  void Bind() const { framebuffer_.Bind(GL_FRAMEBUFFER); }

  /// Stretches the picture over the window's own buffer, the right way up.
  void CopyToWindow(Size drawable);
  Image Read();

  GlRenderbuffer color;
  GlRenderbuffer depth;

 private:
  /// Binds the picture, one sample to a pixel, for reading.
  void BindResolved();

  Size size_;
  GlFramebuffer framebuffer_;
  std::optional<GlRenderbuffer> resolvedColor_;
  GlFramebuffer resolved_;
  bool complete_ = false;
};

}  // namespace Host
