/*
 * Translates the device-neutral render, sampler and vertex layout descriptions into OpenGL calls.
 * Enumerations are converted by using their values as indices into constant tables, so the order
 * of a table and its enumeration must change together. ApplyRenderState sends its whole state on
 * every call, whereas GlSamplers reuses the objects it has made and GlVertexInputs remembers which
 * inputs are enabled.
 */
#include "host/gpu/gl/gl_state.h"

namespace Host {
namespace {

/// Each in the order of its enumeration.
constexpr GLenum kCompares[] = {GL_ALWAYS,  GL_NEVER,  GL_LESS,  GL_LEQUAL,
                                GL_GREATER, GL_GEQUAL, GL_EQUAL, GL_NOTEQUAL};
constexpr GLenum kBlendFactors[] = {GL_ZERO,      GL_ONE,
                                    GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                    GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA,
                                    GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR};
constexpr GLenum kAddressModes[] = {GL_REPEAT, GL_CLAMP_TO_EDGE, GL_MIRRORED_REPEAT};
constexpr GLenum kFilters[] = {GL_NEAREST, GL_LINEAR};
// Indexed by MipFilter, whose None picks the entry that reads level 0 alone.
constexpr GLenum kPointMinFilters[] = {GL_NEAREST, GL_NEAREST_MIPMAP_NEAREST, GL_NEAREST_MIPMAP_LINEAR};
constexpr GLenum kLinearMinFilters[] = {GL_LINEAR, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR};
constexpr GLenum kComponentTypes[] = {GL_FLOAT,
                                      GL_HALF_FLOAT,
                                      GL_UNSIGNED_BYTE,
                                      GL_SHORT,
                                      GL_UNSIGNED_SHORT,
                                      GL_UNSIGNED_BYTE,
                                      GL_UNSIGNED_INT_2_10_10_10_REV,
                                      GL_INT_2_10_10_10_REV};

// A value beyond the table's end gives its first entry instead of reading past it.
template <class Enum, size_t Count>
GLenum ToGl(const GLenum (&table)[Count], Enum value) {
  const auto index = static_cast<size_t>(value);
  return table[index < Count ? index : 0];
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

void ApplyRenderState(const RenderState& state) {
  // OpenGL also writes no depth while this test is off, whatever glDepthMask says.
  Switch(GL_DEPTH_TEST, state.depthTest);
  glDepthFunc(ToGl(kCompares, state.depthFunc));
  glDepthMask(state.depthWrite);
  glColorMask(state.colorWrite, state.colorWrite, state.colorWrite, state.alphaWrite);

  // Drawn upside down, a triangle that is clockwise on the screen is OpenGL's counter-clockwise front face.
  Switch(GL_CULL_FACE, state.cullMode != CullMode::None);
  glCullFace(state.cullMode == CullMode::Clockwise ? GL_FRONT : GL_BACK);

  Switch(GL_BLEND, state.blendMode != BlendMode::Off);
  // Reverse subtraction gives destination times its factor minus source times its factor.
  glBlendEquation(state.blendMode == BlendMode::ReverseSubtract ? GL_FUNC_REVERSE_SUBTRACT : GL_FUNC_ADD);
  glBlendFunc(ToGl(kBlendFactors, state.srcBlend), ToGl(kBlendFactors, state.destBlend));
}

// Turns both tests into one "at least" threshold: Greater with a reference of 127 gives 128. The
// sum is an int, so Greater with 255 gives 256, which no 8-bit alpha reaches, rather than wrapping
// to 0 and passing everything.
int LowestPassingAlpha(const RenderState& state) {
  if (state.alphaTest == AlphaTest::Off) return 0;
  return state.alphaTest == AlphaTest::Greater ? state.alphaRef + 1 : state.alphaRef;
}

// A linear search over the states seen so far. A sampler's parameters are set once, when it is
// made, so its name can be handed out again for an equal state.
GLuint GlSamplers::Get(const SamplerState& state) {
  for (const auto& [known, sampler] : samplers_) {
    if (known == state) return sampler;
  }
  GLuint sampler = 0;
  glGenSamplers(1, &sampler);
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, ToGl(kFilters, state.filter));
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER,
                      ToGl(state.filter == Filter::Linear ? kLinearMinFilters : kPointMinFilters, state.mip));
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, ToGl(kAddressModes, state.addressU));
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, ToGl(kAddressModes, state.addressV));
  samplers_.emplace_back(state, sampler);
  return sampler;
}

// The array stays bound from here on, as Bind and Disable act on whichever one is current.
// Disabling every input also gives each its fill value.
GlVertexInputs::GlVertexInputs() {
  glGenVertexArrays(1, &array_);
  glBindVertexArray(array_);
  for (GLuint input = 0; input < kVertexInputCount; ++input) Disable(input);
}

// Points every input at its stream for the next draw. An attribute's stream number must be below
// kVertexStreamCount even when the input is absent, since it is used as an index before that is
// checked.
void GlVertexInputs::Bind(const VertexLayout& layout, const std::array<Stream, kVertexStreamCount>& streams) {
  const GlBufferObject* bound = nullptr;
  for (GLuint input = 0; input < kVertexInputCount; ++input) {
    const VertexAttribute& attribute = layout[input];
    const Stream& stream = streams[attribute.stream];
    if (attribute.components == 0 || !stream.buffer) {
      if (enabled_[input]) Disable(input);
      continue;
    }

    // glVertexAttribPointer records the buffer bound at that moment, so the bind comes first.
    // Neighbouring inputs from the same buffer share one bind.
    if (bound != stream.buffer) stream.buffer->Bind();
    bound = stream.buffer;
    // GL_BGRA stands in for the component count and makes OpenGL swap red and blue; it is accepted
    // only with normalized set. The last argument is a byte offset into the bound buffer, despite
    // its pointer type.
    glVertexAttribPointer(input, attribute.type == ComponentType::Bgra ? GL_BGRA : attribute.components,
                          ToGl(kComponentTypes, attribute.type), attribute.normalized, stream.stride,
                          reinterpret_cast<const void*>(uintptr_t{attribute.offset}));
    if (!enabled_[input]) glEnableVertexAttribArray(input);
    enabled_[input] = true;
  }
}

// A shader that reads a disabled input gets this constant: white for the two colours, and 0, 0, 0,
// 1 for the rest.
void GlVertexInputs::Disable(GLuint input) {
  const auto kind = static_cast<VertexInput>(input);
  const float fill = kind == VertexInput::Color0 || kind == VertexInput::Color1 ? 1.0f : 0.0f;
  glDisableVertexAttribArray(input);
  glVertexAttrib4f(input, fill, fill, fill, 1.0f);
  enabled_[input] = false;
}

}  // namespace Host
