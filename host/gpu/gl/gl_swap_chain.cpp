/*
 * Keeps the picture in renderbuffers of its own and copies it out to the window or to memory. With
 * multisampling, both ways out first resolve it into a second, single-sampled framebuffer.
 */
#include "host/gpu/gl/gl_swap_chain.h"

namespace Host {

GlSwapChain::GlSwapChain(Size size, int samples)
    : color(size, PixelFormat::Bgrx8, samples),
      depth(size, PixelFormat::Depth24Stencil8, samples),
      size_(size) {
  complete_ = framebuffer_.Attach(&color, &depth);
  if (complete_ && samples > 0)
    complete_ = resolved_.Attach(&resolvedColor_.emplace(size, PixelFormat::Bgrx8, 0), nullptr);
}

void GlSwapChain::BindResolved() {
  framebuffer_.Bind(GL_READ_FRAMEBUFFER);
  // Without multisampling the framebuffer just bound can be read directly.
  if (!resolvedColor_) return;
  resolved_.Bind(GL_DRAW_FRAMEBUFFER);
  glBlitFramebuffer(0, 0, size_.width, size_.height, 0, 0, size_.width, size_.height, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  resolved_.Bind(GL_READ_FRAMEBUFFER);
}

void GlSwapChain::CopyToWindow(Size drawable) {
  BindResolved();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The destination's vertical range runs backwards, which undoes the upside-down drawing.
  glBlitFramebuffer(0, 0, size_.width, size_.height, 0, drawable.height, drawable.width, 0,
                    GL_COLOR_BUFFER_BIT, drawable == size_ ? GL_NEAREST : GL_LINEAR);
}

Image GlSwapChain::Read() {
  BindResolved();
  Image image{size_.width, size_.height, std::vector<uint8_t>(size_t{4} * size_.width * size_.height)};
  // OpenGL returns its bottom row first, which here is the picture's top row.
  glReadPixels(0, 0, size_.width, size_.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  return image;
}

}  // namespace Host
