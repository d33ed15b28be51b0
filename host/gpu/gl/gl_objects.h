#pragma once

#include <epoxy/gl.h>

#include "host/gpu/gpu.h"
#include "host/gpu/live_object.h"

namespace Host {

/// Whether OpenGL has reported no error since the last call.
bool GlSucceeded();

/// What can be attached to a framebuffer.
class GlSurface : public GpuTexture {
 public:
  using GpuTexture::GpuTexture;

  virtual void Attach(GLenum attachment) const = 0;
  /// To the active texture unit.
  virtual void Bind() const = 0;
};

class GlTexture final : public GlSurface {
 public:
  GlTexture(const TextureShape& shape, std::shared_ptr<int> liveCount);
  ~GlTexture() override;

  void Attach(GLenum attachment) const override;
  void Bind() const override;

 private:
  void BindForEditing() const;
  void WriteLevel(int face, int level, Bytes pixels) override;
  GLenum Target() const { return shape.cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D; }
  GLenum FaceTarget(int face) const {
    return shape.cube ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + face : GL_TEXTURE_2D;
  }

  LiveObject live_;
  GLuint name_ = 0;
};

/// A surface that can be drawn into, but neither written nor sampled.
class GlRenderbuffer final : public GlSurface {
 public:
  GlRenderbuffer(Size size, PixelFormat format, int samples);
  GlRenderbuffer(const GlRenderbuffer&) = delete;
  GlRenderbuffer& operator=(const GlRenderbuffer&) = delete;
  ~GlRenderbuffer() override;

  void Attach(GLenum attachment) const override;
  void Bind() const override { glBindTexture(GL_TEXTURE_2D, 0); }

 private:
  void WriteLevel(int, int, Bytes) override {}

  GLuint name_ = 0;
};

class GlFramebuffer {
 public:
  GlFramebuffer() { glGenFramebuffers(1, &name_); }
  GlFramebuffer(const GlFramebuffer&) = delete;
  GlFramebuffer& operator=(const GlFramebuffer&) = delete;
  ~GlFramebuffer() { glDeleteFramebuffers(1, &name_); }

  void Bind(GLenum target) const { glBindFramebuffer(target, name_); }
  /// Binds it and sets its surfaces, of which either may be null. False when they cannot be drawn into.
  bool Attach(const GlSurface* color, const GlSurface* depth);

 private:
  GLuint name_ = 0;
};

/// A buffer object that always serves the same target, which drivers take as a hint to its use.
class GlBufferObject {
 public:
  explicit GlBufferObject(GLenum target) : target_(target) { glGenBuffers(1, &name_); }
  GlBufferObject(const GlBufferObject&) = delete;
  GlBufferObject& operator=(const GlBufferObject&) = delete;
  ~GlBufferObject() { glDeleteBuffers(1, &name_); }

  GLuint Name() const { return name_; }
  void Bind() const { glBindBuffer(target_, name_); }
  /// Gives it new storage, so that draws that still read the old need not be waited for.
  void Replace(Bytes bytes, GLenum usage);
  void Write(size_t offset, Bytes bytes);

 private:
  GLenum target_ = 0;
  GLuint name_ = 0;
};

class GlBuffer final : public GpuBuffer {
 public:
  GlBuffer(BufferKind kind, size_t size, bool dynamic, std::shared_ptr<int> liveCount);

  GlBufferObject object;

 private:
  void WriteRange(size_t offset, Bytes bytes) override { object.Write(offset, bytes); }

  LiveObject live_;
};

class GlConstants final : public GpuConstants {
 public:
  GlConstants(size_t size, std::shared_ptr<int> liveCount);

  void Write(Bytes wholeBlock) override { object.Replace(wholeBlock, GL_STREAM_DRAW); }

  GlBufferObject object{GL_UNIFORM_BUFFER};

 private:
  LiveObject live_;
};

}  // namespace Host
