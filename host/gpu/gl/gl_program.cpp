/*
 * Wraps the GLSL text of a ProgramSource in a header and a main function for each stage, and links
 * the result into OpenGL programs. The constructor links the plain program at once, while Use
 * links the alpha-tested one on the first call with a threshold above 0. Link compiles both
 * stages, fixes the input locations and passes the linked program to BindResources; a program name
 * of 0 means failure throughout.
 */
#include "host/gpu/gl/gl_program.h"

#include "host/system/log.h"

namespace Host {
namespace {

/// By VertexInput.
constexpr const char* kInputNames[kVertexInputCount] = {
    "inPosition",  "inNormal",    "inTangent",   "inBinormal",  "inBlendWeight", "inBlendIndices",
    "inColor0",    "inColor1",    "inTexCoord0", "inTexCoord1", "inTexCoord2",   "inTexCoord3",
    "inTexCoord4", "inTexCoord5", "inTexCoord6", "inTexCoord7"};

// The version directive must precede all other code, so this is the first part handed to the
// compiler. VARYING lets one declaration in the shared text be an output here and an input in the
// fragment stage.
constexpr const char* kVertexHeader = "#version 330 core\n#define VERTEX 1\n#define VARYING out\n";
constexpr const char* kFragmentHeader = "#version 330 core\n#define FRAGMENT 1\n#define VARYING in\n";

// The one place where depth from 0 to w becomes OpenGL's -w to w, and where the picture is turned over.
constexpr const char* kVertexMain = R"(
void main() {
  vec4 clip = VertexMain();
  gl_Position = vec4(clip.x, -clip.y, 2.0 * clip.z - clip.w, clip.w);
})";

constexpr const char* kFragmentMain = R"(
out vec4 hostColor;
void main() { hostColor = FragmentMain(); })";

constexpr const char* kAlphaTestedFragmentMain = R"(
uniform float hostLowestAlpha;
out vec4 hostColor;
void main() {
  hostColor = FragmentMain();
  if (min(hostColor.a, 1.0) * 255.0 + 0.5 < hostLowestAlpha) discard;
})";

std::string InfoLog(GLuint object, PFNGLGETSHADERINFOLOGPROC getLog) {
  std::string log(4096, '\0');
  GLsizei length = 0;
  getLog(object, log.size(), &length, log.data());
  log.resize(length);
  return log;
}

}  // namespace

// Link reads source_, which is declared before plain_ and therefore initialised first.
GlProgram::GlProgram(ProgramSource source) : source_(std::move(source)), plain_(Link(false)) {}

GlProgram::~GlProgram() {
  glDeleteProgram(plain_);
  glDeleteProgram(alphaTested_.value_or(0));
}

bool GlProgram::Use(int lowestAlpha) {
  if (lowestAlpha <= 0) {
    glUseProgram(plain_);
    return true;
  }

  if (!alphaTested_) {
    // A failed link is stored as 0, so later calls return false without compiling again.
    alphaTested_ = Link(true);
    if (*alphaTested_) lowestAlphaLocation_ = glGetUniformLocation(*alphaTested_, "hostLowestAlpha");
  }
  if (!*alphaTested_) return false;
  glUseProgram(*alphaTested_);
  // The uniform's value stays with the program while others are current, so it is sent only when
  // it changes. lowestAlpha_ starts at 0, which no threshold here equals, so the first one is
  // sent.
  if (lowestAlpha != lowestAlpha_) glUniform1f(lowestAlphaLocation_, static_cast<float>(lowestAlpha));
  lowestAlpha_ = lowestAlpha;
  return true;
}

GLuint GlProgram::Compile(GLenum stage, const char* header, const char* main) const {
  const GLuint shader = glCreateShader(stage);
  const char* parts[] = {header, source_.text.c_str(), main};
  glShaderSource(shader, std::size(parts), parts, nullptr);
  glCompileShader(shader);

  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return shader;
  Report(InfoLog(shader, glGetShaderInfoLog));
  glDeleteShader(shader);
  return 0;
}

GLuint GlProgram::Link(bool alphaTest) const {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexHeader, kVertexMain);
  if (!vertex) return 0;
  const GLuint fragment =
      Compile(GL_FRAGMENT_SHADER, kFragmentHeader, alphaTest ? kAlphaTestedFragmentMain : kFragmentMain);
  if (!fragment) {
    glDeleteShader(vertex);
    return 0;
  }

  const GLuint program = glCreateProgram();
  for (const GLuint shader : {vertex, fragment}) {
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion and goes when the program does.
    glDeleteShader(shader);
  }
  // Locations take effect at linking, so they are bound before it. GlVertexInputs relies on each
  // location being the VertexInput's number.
  for (GLuint input = 0; input < kVertexInputCount; ++input)
    glBindAttribLocation(program, input, kInputNames[input]);
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    Report(InfoLog(program, glGetProgramInfoLog));
    glDeleteProgram(program);
    return 0;
  }
  BindResources(program);
  return program;
}

void GlProgram::BindResources(GLuint program) const {
  // glUniform1i writes to the current program, so this one has to be made current, and it stays so
  // afterwards.
  glUseProgram(program);
  for (GLuint slot = 0; slot < source_.constantBlocks.size(); ++slot) {
    const GLuint block = glGetUniformBlockIndex(program, source_.constantBlocks[slot].c_str());
    // A block that the linked program does not use has no index to bind.
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(program, block, slot);
  }
  for (size_t unit = 0; unit < source_.samplers.size(); ++unit) {
    glUniform1i(glGetUniformLocation(program, source_.samplers[unit].c_str()), static_cast<GLint>(unit));
  }
}

void GlProgram::Report(const std::string& log) const {
  Log("Shader \"%s\", technique \"%s\": %s", source_.effectName.c_str(), source_.techniqueName.c_str(),
      log.c_str());
}

}  // namespace Host
