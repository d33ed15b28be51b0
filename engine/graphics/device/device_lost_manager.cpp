#include "engine/graphics/device/device_lost_manager.h"

#include "engine/core/memory/module_pools.h"

namespace Tresk {
namespace {

constexpr PoolSizes kPoolSizes{120 * kMegabyte, 16 * kMegabyte};

template <class Desc>
PoolPtr<Desc> DescribeBuffer(ContainerAllocator& pool, const BufferContents& contents) {
  auto desc = MakePooled<Desc>(pool, pool);
  desc->length = contents.length;
  desc->pool = contents.pool;
  desc->usage = contents.usage;
  desc->data.SetData(contents.data);
  return desc;
}

}  // namespace

DeviceLostManager::DeviceLostManager(D3D9Device& device)
    : device_(device), pool_("DX9 Device Lost Manager", kPoolSizes) {}

PoolPtr<TextureDesc> DeviceLostManager::Describe(const TextureContents& contents) {
  auto desc = MakePooled<TextureDesc>(pool_, pool_);
  desc->width = contents.width;
  desc->height = contents.height;
  desc->levels = contents.levels;
  desc->format = contents.format;
  desc->pool = contents.pool;
  desc->usage = contents.usage;
  if (!contents.data.empty() && !contents.levelSizes.empty()) {
    desc->levelSizes.Assign(contents.levelSizes);
    desc->data.SetData(contents.data);
  }
  return desc;
}

PoolPtr<TextureDesc> DeviceLostManager::NewTextureDesc(const TextureContents& contents) {
  auto desc = Describe(contents);
  desc->texture = MakePooled<D3D9Texture>(Pools::graphic, device_, *desc);
  Register(desc->registration, textures_, *desc->texture);
  return desc;
}

PoolPtr<TextureDesc> DeviceLostManager::NewCubeTextureDesc(const TextureContents& contents) {
  auto desc = Describe(contents);
  desc->height = desc->width;
  desc->texture = MakePooled<D3D9CubeTexture>(Pools::graphic, device_, *desc);
  Register(desc->registration, cubeTextures_, *desc->texture);
  return desc;
}

PoolPtr<VertexBufferDesc> DeviceLostManager::NewVertexBufferDesc(const BufferContents& contents) {
  auto desc = DescribeBuffer<VertexBufferDesc>(pool_, contents);
  desc->buffer = MakePooled<D3D9VertexBuffer>(Pools::graphic, device_, *desc);
  Register(desc->registration, vertexBuffers_, *desc->buffer);
  return desc;
}

PoolPtr<IndexBufferDesc> DeviceLostManager::NewIndexBufferDesc(IndexFormat format,
                                                               const BufferContents& contents) {
  auto desc = DescribeBuffer<IndexBufferDesc>(pool_, contents);
  desc->format = format;
  desc->buffer = MakePooled<D3D9IndexBuffer>(Pools::graphic, device_, *desc);
  Register(desc->registration, indexBuffers_, *desc->buffer);
  return desc;
}

PoolPtr<ShaderDesc> DeviceLostManager::NewShaderDesc(std::string_view name,
                                                     std::span<const uint8_t> compiledEffect) {
  auto desc = MakePooled<ShaderDesc>(pool_, pool_);
  desc->name = name;
  desc->source.SetData(compiledEffect);
  desc->shader = MakePooled<D3D9Shader>(Pools::graphic, device_, *desc);
  Register(desc->registration, effects_, *desc->shader);
  return desc;
}

PoolPtr<VertexDeclDesc> DeviceLostManager::NewVertexDeclDesc(std::span<const VertexElement> elements) {
  auto desc = MakePooled<VertexDeclDesc>(pool_, pool_);
  desc->declElements.Assign(elements);
  desc->declaration = MakePooled<D3D9VertexDeclaration>(Pools::graphic, device_, *desc);
  Register(desc->registration, vertexDeclarations_, *desc->declaration);
  return desc;
}

void DeviceLostManager::Register(DeviceRegistration& registration, Registry& registry, DeviceObject& object) {
  if (std::this_thread::get_id() == mainThread_) object.Create();
  registration.manager_ = this;
  registration.registry_ = &registry;
  registration.object_ = &object;

  const std::lock_guard lock(lock_);
  registry.PushBack(&object);
}

void DeviceLostManager::Unregister(const DeviceRegistration& registration) {
  const std::lock_guard lock(lock_);
  Registry& registry = *registration.registry_;
  registry.SwapRemove(registry.IndexOf(registration.object_));
}

void DeviceLostManager::Walk(const Registry& registry, DevicePool pool, Step step) {
  for (DeviceObject* object : registry) {
    // A pending object may still be its loader's to drop, and so must get nothing from the GPU.
    if (object->IsPending() || object->IsManaged() != (pool == DevicePool::Managed)) continue;
    if (step == Step::Release) {
      object->Release();
    } else if (!object->IsCreated()) {
      object->Create();
    }
  }
}

void DeviceLostManager::WalkTexturesAndBuffers(DevicePool pool, Step step) {
  for (const Registry* registry : {&textures_, &cubeTextures_, &vertexBuffers_, &indexBuffers_}) {
    Walk(*registry, pool, step);
  }
}

void DeviceLostManager::WalkSurvivors(Step step) {
  const std::lock_guard lock(lock_);
  Walk(effects_, DevicePool::Managed, step);
  Walk(vertexDeclarations_, DevicePool::Managed, step);
  WalkTexturesAndBuffers(DevicePool::Managed, step);
}

void DeviceLostManager::OnDeviceLost() {
  const std::lock_guard lock(lock_);
  WalkTexturesAndBuffers(DevicePool::Default, Step::Release);
}

void DeviceLostManager::OnDeviceReset() {
  const std::lock_guard lock(lock_);
  WalkTexturesAndBuffers(DevicePool::Default, Step::Create);
  Walk(effects_, DevicePool::Managed, Step::Create);
}

void DeviceLostManager::ReleaseAll() { WalkSurvivors(Step::Release); }

void DeviceLostManager::RecreateAll() { WalkSurvivors(Step::Create); }

size_t DeviceLostManager::DescriptorCount() const {
  const std::lock_guard lock(lock_);
  return textures_.Size() + cubeTextures_.Size() + vertexBuffers_.Size() + indexBuffers_.Size() +
         effects_.Size() + vertexDeclarations_.Size();
}

}  // namespace Tresk
