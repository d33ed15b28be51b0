#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/containers/array.h"
#include "engine/core/memory/module_pools.h"
#include "engine/core/memory/pool_ptr.h"
#include "engine/core/names/interned_string.h"
#include "engine/core/properties/reflection_object.h"
#include "engine/graphics/pipeline/render_bucket.h"
#include "engine/resource/resource_handle.h"

namespace Tresk {

class Property;
class TTexture;

enum class VertexColorMode : uint32_t { None, Color, ColorAndAlpha, Unknown };

/// One use of a material resource: a technique, and its own copy of the properties from the first write on.
/// Made over a null resource it has neither, and is never drawn. It must not outlive the resource's package.
class RenderMaterial final : public ReflectionObject {
 public:
  explicit RenderMaterial(MaterialHandle material);
  ~RenderMaterial() override;

  void GetProperties(PropertyList& list) const override;
  /// Does nothing until the material has overrides.
  void SetProperties(const PropertyList& list) override;
  /// Without overrides this is the resource's own value, which all of its materials share.
  void* GetPropertyAddress(NameView name) override;
  PropertyType GetPropertyType(NameView name) const override;
  /// Makes the overrides first. The value of a texture property is the TTexture*.
  bool SetProperty(NameView name, PropertyType type, const void* value) override;

  bool SetTexture(NameView name, TTexture* texture) {
    return SetProperty(name, PropertyType::ResourceTexture, texture);
  }

  /// Among the current properties; null when there is none of that name.
  Property* FindProperty(NameView name) const;
  bool HasProperty(NameView name) const { return FindProperty(name) != nullptr; }
  /// The overrides if there are any, else the resource's defaults. Null without a resource.
  PropertyList* CurrentProperties() const;

  void EnsureOverrides();
  /// Gives every override its default value again.
  void ResetOverrides();

  /// Render commands choose what they draw by this name.
  void SetTechnique(NameView name);

  MaterialHandle resource;
  ShaderHandle shader;
  bool cullingEnabled = false;
  uint32_t layer = 0;  ///< The queue list that its draws go to, below kMaterialLayerCount.
  std::array<uint32_t, 2> userWords{};
  PoolPtr<PropertyList> overrides;
  /// Lets consecutive draws of the same resource and operation skip all binding.
  bool batchFlag = false;

  /// Written by SetTechnique.
  InternedString technique;
  RenderBucket blendBucket = RenderBucket::None;
  VertexColorMode vertexColorMode = VertexColorMode::Unknown;
};

/// The materials that a sub-mesh can be drawn with. Their addresses are stable.
struct MaterialArray {
  void CreateFromList(std::span<const MaterialHandle> list);
  RenderMaterial& Add(MaterialHandle material);

  /// The one that is drawn; null when `current` names none.
  RenderMaterial* Current() const { return current < items.Size() ? items[current].get() : nullptr; }
  RenderMaterial* First() const { return items.Empty() ? nullptr : items.Front().get(); }

  size_t Size() const { return items.Size(); }
  RenderMaterial& operator[](size_t index) const { return *items[index]; }
  const PoolPtr<RenderMaterial>* begin() const { return items.begin(); }
  const PoolPtr<RenderMaterial>* end() const { return items.end(); }

  Array<PoolPtr<RenderMaterial>> items{Pools::graphic};
  uint32_t current = 0;
};

}  // namespace Tresk
