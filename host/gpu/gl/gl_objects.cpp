/*
 * Creates the GL objects behind textures, render targets and data buffers, and writes to them.
 * Textures, buffers and constants start out filled with zeros. FormatOf gives creation and later
 * writes the same GL format, and the surfaces' Attach lets GlFramebuffer take a texture or a
 * renderbuffer alike. Constructors report no failure themselves; GlSucceeded asks GL for it
 * afterwards.
 */
#include "host/gpu/gl/gl_objects.h"

namespace Host {
namespace {

/// Beyond the units that programs sample, so that making a texture disturbs no draw.
constexpr GLenum kEditingUnit = GL_TEXTURE0 + kTextureUnitCount;

struct GlFormat {
  GLenum internal = 0;
  GLenum layout = 0;  ///< 0 for a compressed format.
  GLenum type = 0;
};

GlFormat FormatOf(PixelFormat format) {
  // Indexed by the value of PixelFormat, so the order must follow that enum. The second entry
  // uploads four bytes per pixel but stores RGB, which drops the fourth.
  constexpr GlFormat kFormats[] = {
      {GL_RGBA8, GL_BGRA, GL_UNSIGNED_BYTE},
      {GL_RGB8, GL_BGRA, GL_UNSIGNED_BYTE},
      {GL_RGB8, GL_RGB, GL_UNSIGNED_SHORT_5_6_5},
      {GL_COMPRESSED_RGBA_S3TC_DXT1_EXT},
      {GL_COMPRESSED_RGBA_S3TC_DXT3_EXT},
      {GL_COMPRESSED_RGBA_S3TC_DXT5_EXT},
      {GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8},
  };
  return kFormats[static_cast<size_t>(format)];
}

}  // namespace

bool GlSucceeded() {
  constexpr int kMostErrorFlags = 8;
  int errors = 0;
  while (errors < kMostErrorFlags && glGetError() != GL_NO_ERROR) ++errors;
  return errors == 0;
}

GlTexture::GlTexture(const TextureShape& shape, std::shared_ptr<int> liveCount)
    : GlSurface(shape), live_(std::move(liveCount)) {
  glGenTextures(1, &name_);
  BindForEditing();
  // GL otherwise expects mipmaps down to 1x1 and treats a texture with fewer as incomplete. With 3
  // levels the last index is 2.
  glTexParameteri(Target(), GL_TEXTURE_MAX_LEVEL, shape.levels - 1);

  const GlFormat format = FormatOf(shape.format);
  // Level 0 is the largest, so its zeros are enough for every smaller level too.
  const std::vector<uint8_t> zeros(shape.LevelBytes(0));
  for (int face = 0; face < shape.Faces(); ++face) {
    for (int level = 0; level < shape.levels; ++level) {
      const int width = shape.LevelWidth(level);
      const int height = shape.LevelHeight(level);
      if (format.layout) {
        glTexImage2D(FaceTarget(face), level, format.internal, width, height, 0, format.layout, format.type,
                     zeros.data());
      } else {
        glCompressedTexImage2D(FaceTarget(face), level, format.internal, width, height, 0,
                               shape.LevelBytes(level), zeros.data());
      }
    }
  }
}

GlTexture::~GlTexture() { glDeleteTextures(1, &name_); }

void GlTexture::Attach(GLenum attachment) const {
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, FaceTarget(0), name_, 0);
}

void GlTexture::Bind() const { glBindTexture(Target(), name_); }

void GlTexture::BindForEditing() const {
  // This unit stays active afterwards, so whoever binds a texture for drawing must choose a unit
  // first, as GlGpu::SetTexture does.
  glActiveTexture(kEditingUnit);
  Bind();
}

void GlTexture::WriteLevel(int face, int level, Bytes pixels) {
  BindForEditing();
  const GlFormat format = FormatOf(shape.format);
  const int width = shape.LevelWidth(level);
  const int height = shape.LevelHeight(level);
  if (format.layout) {
    // GL is told no byte count here and reads the whole level, so `pixels` must cover it: a 4x4
    // level of 2-byte pixels takes 32 bytes.
    glTexSubImage2D(FaceTarget(face), level, 0, 0, width, height, format.layout, format.type, pixels.data());
  } else {
    glCompressedTexSubImage2D(FaceTarget(face), level, 0, 0, width, height, format.internal, pixels.size(),
                              pixels.data());
  }
}

GlRenderbuffer::GlRenderbuffer(Size size, PixelFormat format, int samples)
    : GlSurface({.width = size.width, .height = size.height, .format = format}) {
  glGenRenderbuffers(1, &name_);
  glBindRenderbuffer(GL_RENDERBUFFER, name_);
  // With 0 samples this makes ordinary storage without multisampling.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, FormatOf(format).internal, size.width,
                                   size.height);
}

GlRenderbuffer::~GlRenderbuffer() { glDeleteRenderbuffers(1, &name_); }

void GlRenderbuffer::Attach(GLenum attachment) const {
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, name_);
}

bool GlFramebuffer::Attach(const GlSurface* color, const GlSurface* depth) {
  const auto attach = [](GLenum attachment, const GlSurface* surface) {
    // The framebuffer is used again for other targets, so a missing surface has to be detached
    // explicitly or the previous one would stay.
    surface ? surface->Attach(attachment)
            : glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, 0);
  };
  Bind(GL_FRAMEBUFFER);
  attach(GL_COLOR_ATTACHMENT0, color);
  attach(GL_DEPTH_STENCIL_ATTACHMENT, depth);
  // In OpenGL 3.3 a framebuffer is incomplete if its draw or read buffer names an attachment that
  // is empty, as in a pass with depth only.
  glDrawBuffer(color ? GL_COLOR_ATTACHMENT0 : GL_NONE);
  glReadBuffer(color ? GL_COLOR_ATTACHMENT0 : GL_NONE);
  return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void GlBufferObject::Replace(Bytes bytes, GLenum usage) {
  Bind();
  // Gives the buffer new storage of the new size; draws already issued still see the old contents.
  glBufferData(target_, bytes.size(), bytes.data(), usage);
}

void GlBufferObject::Write(size_t offset, Bytes bytes) {
  Bind();
  // The range must lie within the present storage; otherwise GL raises an error and writes
  // nothing.
  glBufferSubData(target_, offset, bytes.size(), bytes.data());
}

GlBuffer::GlBuffer(BufferKind kind, size_t size, bool dynamic, std::shared_ptr<int> liveCount)
    : GpuBuffer(kind, size),
      object(kind == BufferKind::Vertices ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER),
      live_(std::move(liveCount)) {
  object.Replace(std::vector<uint8_t>(size), dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
}

GlConstants::GlConstants(size_t size, std::shared_ptr<int> liveCount) : live_(std::move(liveCount)) {
  Write(std::vector<uint8_t>(size));
}

}  // namespace Host
