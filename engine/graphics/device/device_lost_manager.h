#pragma once

#include <mutex>
#include <string_view>
#include <thread>

#include "engine/core/memory/heap_memory_pool.h"
#include "engine/graphics/device/descriptors.h"

namespace Tresk {

/// What a texture is made from. The spans are copied; without both of them the texture is blank.
struct TextureContents {
  uint32_t width = 0;
  uint32_t height = 0;  ///< Not read for a cube.
  uint32_t levels = 1;
  TextureFormat format = TextureFormat::A8R8G8B8;
  DevicePool pool = DevicePool::Default;
  DeviceUsage usage = DeviceUsage::Static;
  std::span<const uint32_t> levelSizes = {};  ///< Bytes of each level of each face.
  std::span<const uint8_t> data = {};
};

/// What a vertex or index buffer is made from. The data is copied, and may be shorter than the buffer.
struct BufferContents {
  size_t length = 0;
  DevicePool pool = DevicePool::Managed;
  DeviceUsage usage = DeviceUsage::Static;
  std::span<const uint8_t> data = {};
};

/// Makes descriptors and knows every living one, so that their device objects can be brought through a loss
/// of the device. It must outlive them.
class DeviceLostManager {
 public:
  /// On the main thread.
  explicit DeviceLostManager(D3D9Device& device);

  /// Any thread may make descriptors. Each comes with its device object: created at once on the main thread,
  /// else at first use. Until that use any thread may drop it; afterwards only the main thread.
  PoolPtr<TextureDesc> NewTextureDesc(const TextureContents& contents);
  PoolPtr<TextureDesc> NewCubeTextureDesc(const TextureContents& contents);
  PoolPtr<VertexBufferDesc> NewVertexBufferDesc(const BufferContents& contents);
  PoolPtr<IndexBufferDesc> NewIndexBufferDesc(IndexFormat format, const BufferContents& contents);
  PoolPtr<ShaderDesc> NewShaderDesc(std::string_view name, std::span<const uint8_t> compiledEffect);
  PoolPtr<VertexDeclDesc> NewVertexDeclDesc(std::span<const VertexElement> elements);

  /// Around a reset: what is not managed goes and comes back, and failed effects are tried again.
  void OnDeviceLost();
  void OnDeviceReset();
  /// Around a change of device: the same for everything that survives a reset.
  void ReleaseAll();
  void RecreateAll();

  size_t DescriptorCount() const;
  size_t UsedBytes() const { return pool_.UsedBytes(); }

 private:
  friend class DeviceRegistration;
  using Registry = Array<DeviceObject*>;
  enum class Step { Release, Create };

  PoolPtr<TextureDesc> Describe(const TextureContents& contents);
  void Register(DeviceRegistration& registration, Registry& registry, DeviceObject& object);
  void Unregister(const DeviceRegistration& registration);
  static void Walk(const Registry& registry, DevicePool pool, Step step);
  void WalkTexturesAndBuffers(DevicePool pool, Step step);
  void WalkSurvivors(Step step);

  D3D9Device& device_;
  const std::thread::id mainThread_ = std::this_thread::get_id();
  HeapMemoryPool pool_;
  mutable std::mutex lock_;  ///< Guards the registries.
  Registry textures_;
  Registry cubeTextures_;
  Registry vertexBuffers_;
  Registry indexBuffers_;
  Registry effects_;
  Registry vertexDeclarations_;
};

}  // namespace Tresk
