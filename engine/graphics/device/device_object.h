#pragma once

#include <memory>

#include "engine/graphics/device/device_formats.h"

namespace Host {
class Gpu;
class GpuBuffer;
class GpuTexture;
}  // namespace Host

namespace Tresk {

class D3D9Device;
class Effect;
struct IndexBufferDesc;
struct ShaderDesc;
struct TextureDesc;
struct VertexBufferDesc;
struct VertexDeclDesc;

/// A GPU object that can be made again from its descriptor, which owns it. It starts out pending: the GPU
/// belongs to the main thread, so one that a loader constructs is created at its first use.
class DeviceObject {
 public:
  DeviceObject(const DeviceObject&) = delete;
  DeviceObject& operator=(const DeviceObject&) = delete;
  virtual ~DeviceObject() = default;

  /// On failure the object is left released and the reason is logged. Main thread only.
  bool Create();
  void Release();

  bool IsPending() const { return state_ == State::Pending; }
  bool IsCreated() const { return state_ == State::Created; }
  bool IsManaged() const { return pool_ == DevicePool::Managed; }

 protected:
  DeviceObject(D3D9Device& device, DevicePool pool) : device_(device), pool_(pool) {}

  void CreateIfPending() {
    if (IsPending()) Create();
  }

 private:
  enum class State : uint8_t { Pending, Created, Released };

  virtual bool CreateOn(Host::Gpu& gpu) = 0;
  virtual void ReleaseD3DObject() = 0;

  D3D9Device& device_;
  DevicePool pool_ = DevicePool::Default;
  State state_ = State::Pending;
};

/// A device object whose GPU side is one `Object`, held by a `Pointer`.
template <class Desc, class Pointer>
class DeviceObjectOf : public DeviceObject {
 public:
  /// Null while released. Do not keep it across frames: a device reset replaces it. Main thread only.
  auto* D3DObject() {
    CreateIfPending();
    return d3dObject_.get();
  }

 protected:
  DeviceObjectOf(D3D9Device& device, const Desc& descriptor, DevicePool pool)
      : DeviceObject(device, pool), descriptor_(descriptor) {}

  const Desc& descriptor_;
  Pointer d3dObject_;

 private:
  void ReleaseD3DObject() final { d3dObject_.reset(); }
};

class D3D9Texture : public DeviceObjectOf<TextureDesc, std::shared_ptr<Host::GpuTexture>> {
 public:
  D3D9Texture(D3D9Device& device, const TextureDesc& descriptor);

 private:
  bool CreateOn(Host::Gpu& gpu) final;
  virtual bool IsCube() const { return false; }
};

class D3D9CubeTexture final : public D3D9Texture {
 public:
  using D3D9Texture::D3D9Texture;

 private:
  bool IsCube() const override { return true; }
};

class D3D9VertexBuffer final : public DeviceObjectOf<VertexBufferDesc, std::shared_ptr<Host::GpuBuffer>> {
 public:
  D3D9VertexBuffer(D3D9Device& device, const VertexBufferDesc& descriptor);

 private:
  bool CreateOn(Host::Gpu& gpu) override;
};

class D3D9IndexBuffer final : public DeviceObjectOf<IndexBufferDesc, std::shared_ptr<Host::GpuBuffer>> {
 public:
  D3D9IndexBuffer(D3D9Device& device, const IndexBufferDesc& descriptor);

 private:
  bool CreateOn(Host::Gpu& gpu) override;
};

class D3D9Shader final : public DeviceObjectOf<ShaderDesc, std::shared_ptr<Effect>> {
 public:
  D3D9Shader(D3D9Device& device, const ShaderDesc& descriptor);

 private:
  bool CreateOn(Host::Gpu& gpu) override;
};

class D3D9VertexDeclaration final
    : public DeviceObjectOf<VertexDeclDesc, std::unique_ptr<const Host::VertexLayout>> {
 public:
  D3D9VertexDeclaration(D3D9Device& device, const VertexDeclDesc& descriptor);

 private:
  bool CreateOn(Host::Gpu& gpu) override;
};

}  // namespace Tresk
