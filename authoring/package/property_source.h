#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/vector.h"
#include "engine/core/properties/property.h"
#include "engine/resource/resource_handle.h"

namespace Authoring {

/// A named, typed value of a material, an object, a component, an emitter or an affector.
///   {Property::Float("speed", 2), Property::Texture("diffuse_map", "texture/sand")}
struct Property {
  static Property Bool(std::string name, bool value);
  static Property Int(std::string name, int32_t value);
  static Property Uint(std::string name, uint32_t value);
  static Property Enum(std::string name, uint32_t value);
  static Property Float(std::string name, float value);
  static Property Floats(std::string name, std::span<const float> values);
  static Property Vector3(std::string name, const Tresk::Vector3& value);
  static Property Vector4(std::string name, const Tresk::Vector4& value);
  static Property Color(std::string name, const Tresk::Color& value);
  static Property Text(std::string name, const std::string& value);
  /// Refers to an earlier entry of the package; an empty entry name stands for none.
  static Property Reference(std::string name, Tresk::ResourceType type, std::string entry);
  static Property Texture(std::string name, std::string entry);

  /// A value of any other type, from `count` values as they lie in memory: Of("tint", PropertyType::U8x4,
  /// bytes).
  template <class T>
  static Property Of(std::string name, Tresk::PropertyType type, const T& value, uint32_t count = 1) {
    const auto* first = reinterpret_cast<const uint8_t*>(&value);
    return {std::move(name), type, count, {first, first + sizeof(T)}, {}};
  }

  std::string name{};
  Tresk::PropertyType type{};
  uint32_t count = 1;
  std::vector<uint8_t> bytes{};  ///< The stored value, for every type but references.
  std::string entry{};           ///< The entry that a reference names.
};

using Properties = std::vector<Property>;

}  // namespace Authoring
