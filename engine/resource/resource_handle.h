#pragma once

#include <cstddef>
#include <cstdint>

namespace Tresk {

class ShaderBinding;
class TStaticTexture;
struct AnimationClip;
struct AnimationSystemResource;
struct FontResource;
struct GoModelData;
struct LevelResource;
struct ParticleSystemResource;
struct PhysicSystemResource;
struct RenderMaterialResource;
struct RenderMeshResource;
struct SkeletonResource;
struct SpriteSetResource;
struct SubLevelResource;

/// The type of a package entry, by its stored number.
enum class ResourceType : uint32_t {
  Texture,
  Shader,
  RenderMaterial,
  RenderMesh,
  Skeleton,
  Morph,
  Animation,
  AnimationSystem,
  PhysicSystem,
  Level,
  SubLevel,
  GoModel,
  ParticleSystem,
  Font,
  SpriteSet,
};
inline constexpr uint32_t kResourceTypeCount = 15;

/// What a package keeps for one entry. Its address is stable while the package is loaded: it is what
/// ResourceManager::FindResource returns and what a reference property, other than to a texture, holds.
struct ResourceSlot {
  ResourceType type = ResourceType::Morph;
  /// Read through a ResourceHandle. Null for morphs and for entries of unknown types.
  const void* object = nullptr;
};

/// A typed view of a slot; null, or valid until the slot's package is unloaded. It owns nothing.
template <class T, ResourceType Type>
class ResourceHandle {
 public:
  using Object = T;
  static constexpr ResourceType kType = Type;

  constexpr ResourceHandle() = default;
  constexpr ResourceHandle(std::nullptr_t) {}

  /// Null when the slot is null, empty or of another type.
  constexpr ResourceHandle(const ResourceSlot* slot)
      : slot_(slot && slot->type == Type && slot->object ? slot : nullptr) {}

  /// The handle that a resource-reference property holds, from the property's value address.
  static ResourceHandle FromPropertyValue(const void* value) {
    return static_cast<const ResourceSlot*>(value);
  }

  /// A slot for an object that belongs to no package. The caller keeps both alive while handles exist.
  static constexpr ResourceSlot MakeSlot(T& object) { return {Type, &object}; }

  T* Get() const { return slot_ ? static_cast<T*>(const_cast<void*>(slot_->object)) : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit constexpr operator bool() const { return slot_ != nullptr; }

  /// The value to give to a resource-reference property.
  constexpr const ResourceSlot* Slot() const { return slot_; }

  friend constexpr bool operator==(ResourceHandle, ResourceHandle) = default;

 private:
  const ResourceSlot* slot_ = nullptr;
};

using TextureHandle = ResourceHandle<TStaticTexture, ResourceType::Texture>;
using ShaderHandle = ResourceHandle<ShaderBinding, ResourceType::Shader>;
using MaterialHandle = ResourceHandle<const RenderMaterialResource, ResourceType::RenderMaterial>;
using MeshHandle = ResourceHandle<const RenderMeshResource, ResourceType::RenderMesh>;
using SkeletonHandle = ResourceHandle<const SkeletonResource, ResourceType::Skeleton>;
using ClipHandle = ResourceHandle<const AnimationClip, ResourceType::Animation>;
using AnimationSystemHandle = ResourceHandle<const AnimationSystemResource, ResourceType::AnimationSystem>;
using PhysicSystemHandle = ResourceHandle<const PhysicSystemResource, ResourceType::PhysicSystem>;
using LevelHandle = ResourceHandle<const LevelResource, ResourceType::Level>;
using SubLevelHandle = ResourceHandle<const SubLevelResource, ResourceType::SubLevel>;
using GoModelHandle = ResourceHandle<const GoModelData, ResourceType::GoModel>;
using ParticleSystemHandle = ResourceHandle<const ParticleSystemResource, ResourceType::ParticleSystem>;
using FontHandle = ResourceHandle<const FontResource, ResourceType::Font>;
using SpriteSetHandle = ResourceHandle<const SpriteSetResource, ResourceType::SpriteSet>;

}  // namespace Tresk
