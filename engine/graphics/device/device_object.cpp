/*
 * Turns descriptors into GPU objects and drops them again. The constructors only keep a reference
 * to the descriptor and pick a pool; Create does the work by releasing what is held, calling the
 * subclass's CreateOn and settling the state by its result. CreateOn reads sizes, formats and
 * bytes from the descriptor on each call, so the descriptor has to keep its data for as long as
 * the object may need rebuilding.
 */
#include "engine/graphics/device/device_object.h"

#include "engine/graphics/device/d3d9_device.h"
#include "engine/graphics/effect/effect.h"
#include "host/system/log.h"

namespace Tresk {
namespace {

// The sizes and bytes run face by face, with the levels of one face together. With 3 levels, entry
// 7 is face 2, level 1 (7 / 3 and 7 % 3). Bytes left over at the end are ignored, but running
// short fails.
bool FillTexture(Host::GpuTexture& texture, const TextureDesc& desc) {
  std::span<const uint8_t> rest = desc.data.Bytes();
  const int levels = texture.shape.levels;
  const int count = texture.shape.Faces() * levels;
  if (desc.levelSizes.Size() != static_cast<size_t>(count)) return false;

  for (int i = 0; i < count; ++i) {
    const size_t size = desc.levelSizes[i];
    if (size > rest.size() || !texture.Write(i / levels, i % levels, rest.first(size))) return false;
    rest = rest.subspan(size);
  }
  return true;
}

std::shared_ptr<Host::GpuBuffer> CreateBuffer(Host::Gpu& gpu, Host::BufferKind kind, const BufferDesc& desc) {
  auto buffer = gpu.CreateBuffer(kind, desc.length, desc.usage == DeviceUsage::Dynamic);
  // A buffer whose write fails is dropped here, so callers get either a filled buffer or null.
  if (buffer && buffer->Write(0, desc.data.Bytes())) return buffer;
  Host::Log("Cannot make a buffer of %zu bytes from %zu.", desc.length, desc.data.Bytes().size());
  return nullptr;
}

}  // namespace

bool DeviceObject::Create() {
  // A second Create replaces the object. The state also leaves Pending before the attempt, so
  // D3DObject does not retry a failed creation at every use.
  Release();
  if (device_.gpu && CreateOn(*device_.gpu)) {
    state_ = State::Created;
  } else {
    // CreateOn can fail with d3dObject_ already set, as when a texture's data does not fit.
    // Dropping it keeps the rule that a released object hands out null.
    Release();
  }
  return IsCreated();
}

void DeviceObject::Release() {
  ReleaseD3DObject();
  state_ = State::Released;
}

D3D9Texture::D3D9Texture(D3D9Device& device, const TextureDesc& descriptor)
    : DeviceObjectOf(device, descriptor, descriptor.pool) {}

bool D3D9Texture::CreateOn(Host::Gpu& gpu) {
  const TextureDesc& desc = descriptor_;
  const auto format = ToPixelFormat(desc.format);
  // A depth-stencil format is accepted for render targets only, and a format without a host
  // counterpart is refused.
  if (!format || (desc.format == TextureFormat::D24S8 && desc.usage != DeviceUsage::Target)) {
    Host::Log("Texture format %u is not supported.", static_cast<unsigned>(desc.format));
    return false;
  }

  d3dObject_ = gpu.CreateTexture({.width = static_cast<int>(desc.width),
                                  .height = static_cast<int>(desc.height),
                                  .levels = static_cast<int>(desc.levels),
                                  .cube = IsCube(),
                                  .format = *format});
  // No level sizes means a blank texture, which is complete without filling. On failure the
  // pointer tells the log whether creation or filling went wrong.
  if (d3dObject_ && (desc.levelSizes.Empty() || FillTexture(*d3dObject_, desc))) return true;
  Host::Log("Cannot make a texture of %ux%u with %u levels%s.", desc.width, desc.height, desc.levels,
            d3dObject_ ? ": its data is too short" : "");
  return false;
}

D3D9VertexBuffer::D3D9VertexBuffer(D3D9Device& device, const VertexBufferDesc& descriptor)
    : DeviceObjectOf(device, descriptor, descriptor.pool) {}

bool D3D9VertexBuffer::CreateOn(Host::Gpu& gpu) {
  d3dObject_ = CreateBuffer(gpu, Host::BufferKind::Vertices, descriptor_);
  return d3dObject_ != nullptr;
}

D3D9IndexBuffer::D3D9IndexBuffer(D3D9Device& device, const IndexBufferDesc& descriptor)
    : DeviceObjectOf(device, descriptor, descriptor.pool) {}

bool D3D9IndexBuffer::CreateOn(Host::Gpu& gpu) {
  const bool wide = descriptor_.format == IndexFormat::Index32;
  d3dObject_ =
      CreateBuffer(gpu, wide ? Host::BufferKind::Indices32 : Host::BufferKind::Indices16, descriptor_);
  return d3dObject_ != nullptr;
}

// A shader descriptor names no pool. Counting as managed, the shader stays out of the release of
// unmanaged objects around a reset.
D3D9Shader::D3D9Shader(D3D9Device& device, const ShaderDesc& descriptor)
    : DeviceObjectOf(device, descriptor, DevicePool::Managed) {}

bool D3D9Shader::CreateOn(Host::Gpu& gpu) {
  d3dObject_ = Effect::Create(gpu, descriptor_.name, descriptor_.source.Bytes());
  return d3dObject_ != nullptr;
}

D3D9VertexDeclaration::D3D9VertexDeclaration(D3D9Device& device, const VertexDeclDesc& descriptor)
    : DeviceObjectOf(device, descriptor, DevicePool::Managed) {}

// The layout is plain data and needs nothing from the GPU, yet Create still asks for a live one
// before coming here.
bool D3D9VertexDeclaration::CreateOn(Host::Gpu&) {
  const auto layout = ToVertexLayout(descriptor_.declElements);
  if (!layout) {
    Host::Log("A vertex declaration has an element of an unknown type or stream.");
    return false;
  }
  d3dObject_ = std::make_unique<const Host::VertexLayout>(*layout);
  return true;
}

}  // namespace Tresk
