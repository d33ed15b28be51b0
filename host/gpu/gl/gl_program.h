#pragma once

#include <epoxy/gl.h>

#include <optional>

#include "host/gpu/gpu.h"

namespace Host {

/// One technique. The alpha test is a second program, linked when first needed, because a shader that may
/// discard cannot have its hidden fragments rejected before it runs.
class GlProgram final : public GpuProgram {
 public:
  explicit GlProgram(ProgramSource source);
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram() override;

  bool IsLinked() const { return plain_ != 0; }

  /// Makes it current, for fragments whose 8-bit alpha is at least `lowestAlpha`. False when that fails.
  bool Use(int lowestAlpha);

 private:
  GLuint Link(bool alphaTest) const;
  GLuint Compile(GLenum stage, const char* header, const char* main) const;
  void BindResources(GLuint program) const;
  void Report(const std::string& log) const;

  ProgramSource source_;
  GLuint plain_ = 0;
  std::optional<GLuint> alphaTested_;
  GLint lowestAlphaLocation_ = -1;
  int lowestAlpha_ = 0;
};

}  // namespace Host
