#pragma once

#include <epoxy/gl.h>

#include <bitset>

#include "host/gpu/gl/gl_objects.h"

namespace Host {

/// Everything but the alpha test, which programs do.
void ApplyRenderState(const RenderState& state);

/// The lowest 8-bit alpha that passes the state's test; 0 when all do.
int LowestPassingAlpha(const RenderState& state);

/// One sampler object for each state that has been asked for.
class GlSamplers {
 public:
  GLuint Get(const SamplerState& state);

 private:
  std::vector<std::pair<SamplerState, GLuint>> samplers_;
};

/// The one vertex array, pointed at the buffers of each draw in turn.
class GlVertexInputs {
 public:
  struct Stream {
    const GlBufferObject* buffer = nullptr;
    uint32_t stride = 0;
  };

  GlVertexInputs();

  void Bind(const VertexLayout& layout, const std::array<Stream, kVertexStreamCount>& streams);

 private:
  void Disable(GLuint input);

  GLuint array_ = 0;
  std::bitset<kVertexInputCount> enabled_;
};

}  // namespace Host
