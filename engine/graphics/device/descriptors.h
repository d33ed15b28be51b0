#pragma once

#include <span>
#include <string>

#include "engine/core/containers/array.h"
#include "engine/core/memory/pool_ptr.h"
#include "engine/graphics/device/device_object.h"
#include "engine/graphics/geometry/vertex_format.h"

/// A descriptor keeps all that is needed to make its device object again, contents included.
/// DeviceLostManager makes them; dropping one releases its device object and takes it off the manager's
/// books.
namespace Tresk {

class DeviceLostManager;

/// A descriptor's entry in one of the lost manager's registries. It is each descriptor's last member, so that
/// no walk meets one that is half destroyed.
class DeviceRegistration {
 public:
  DeviceRegistration() = default;
  DeviceRegistration(const DeviceRegistration&) = delete;
  DeviceRegistration& operator=(const DeviceRegistration&) = delete;
  ~DeviceRegistration();

 private:
  friend class DeviceLostManager;

  DeviceLostManager* manager_ = nullptr;
  Array<DeviceObject*>* registry_ = nullptr;
  DeviceObject* object_ = nullptr;
};

/// The copy from which a device object is filled.
class DescriptorData {
 public:
  explicit DescriptorData(ContainerAllocator& pool) : pool_(pool) {}
  DescriptorData(const DescriptorData&) = delete;
  DescriptorData& operator=(const DescriptorData&) = delete;
  ~DescriptorData() { FreeData(); }

  void SetData(std::span<const uint8_t> source);
  void FreeData();

  std::span<const uint8_t> Bytes() const { return {bytes_, size_}; }
  std::span<uint8_t> Bytes() { return {bytes_, size_}; }

 private:
  ContainerAllocator& pool_;
  uint8_t* bytes_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

struct TextureDesc {
  explicit TextureDesc(ContainerAllocator& copies) : data(copies), levelSizes(copies) {}

  uint32_t width = 0;  ///< The edge length of a cube.
  uint32_t height = 0;
  uint32_t levels = 1;
  TextureFormat format = TextureFormat::Unknown;
  DevicePool pool = DevicePool::Default;
  DeviceUsage usage = DeviceUsage::Static;
  DescriptorData data;  ///< Face by face, each from its largest level; empty for a blank texture.
  Array<uint32_t> levelSizes;
  PoolPtr<D3D9Texture> texture;
  DeviceRegistration registration;
};

struct BufferDesc {
  explicit BufferDesc(ContainerAllocator& copies) : data(copies) {}

  size_t length = 0;  ///< In bytes.
  DevicePool pool = DevicePool::Default;
  DeviceUsage usage = DeviceUsage::Static;
  DescriptorData data;
};

struct VertexBufferDesc : BufferDesc {
  using BufferDesc::BufferDesc;

  PoolPtr<D3D9VertexBuffer> buffer;
  DeviceRegistration registration;
};

struct IndexBufferDesc : BufferDesc {
  using BufferDesc::BufferDesc;

  IndexFormat format = IndexFormat::Index16;
  PoolPtr<D3D9IndexBuffer> buffer;
  DeviceRegistration registration;
};

struct ShaderDesc {
  explicit ShaderDesc(ContainerAllocator& copies) : source(copies) {}

  std::string name;       ///< For messages.
  DescriptorData source;  ///< The compiled effect.
  PoolPtr<D3D9Shader> shader;
  DeviceRegistration registration;
};

struct VertexDeclDesc {
  explicit VertexDeclDesc(ContainerAllocator& copies) : declElements(copies) {}

  Array<VertexElement> declElements;
  PoolPtr<D3D9VertexDeclaration> declaration;
  DeviceRegistration registration;
};

}  // namespace Tresk
