#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Tresk {

struct Color;
struct Matrix34;
struct Matrix44;
struct Quaternion;
struct Vector3;
struct Vector4;

/// The values are stored in packages. Unknown, OutsideStart, StartString and StartResource only bound the
/// groups.
enum class PropertyType : uint32_t {
  Unknown,
  U8,
  U8x4,
  U8x4x2,
  U8x8,
  S8,
  S8x4,
  S8x4x2,
  S8x8,
  U16,
  U16x2,
  U16x4,
  S16,
  S16x2,
  S16x4,
  U32,
  U32x2,
  S32,
  S32x2,
  F32,
  F32x2,
  U64,
  UniqueId,
  S64,
  F64,
  Bool,
  OutsideStart,
  Vector3,
  Vector4,
  Color,
  Matrix33,
  Matrix34,
  Matrix44,
  StartString,
  Char,
  FileName,
  Enum,
  StartResource,
  ResourceTexture,
  ResourceShader,
  ResourceRenderMaterial,
  ResourceRenderMesh,
  ResourceSkeleton,
  ResourceMorph,
  ResourceAnimation,
  ResourceAnimationSystem,
  ResourcePhysicSystem,
  ResourceLevel,
  ResourceSubLevel,
  ResourceGoModelData,
  ResourceParticleSystem,
  ResourceFont,
  ResourceSpriteSet,
};

inline constexpr uint32_t kPropertyTypeCount = 53;

/// Values are laid out as in files: a bool takes 32 bits, and vectors and matrix rows are padded to 16 bytes.
struct PropertyTypeInfo {
  const char* name = "";
  int size = 0;  ///< Bytes of one stored value; 0 for texts, -1 for the markers.
  int components = 0;
};

/// That of Unknown for an id out of range.
const PropertyTypeInfo& InfoOf(PropertyType type);

constexpr bool IsText(PropertyType type) {
  return type == PropertyType::Char || type == PropertyType::FileName;
}
constexpr bool IsReference(PropertyType type) {
  return type > PropertyType::StartResource && type <= PropertyType::ResourceSpriteSet;
}

/// The bytes that are read to take `count` plain values from an address; 0 for texts, references and markers.
/// The padding after the last vector is left out, so that a Vector3 can be passed as it is.
size_t ValueBytes(PropertyType type, int count = 1);

/// The property type of a C++ type.
template <class T>
consteval PropertyType PropertyTypeOf() {
  using enum PropertyType;
  if (std::is_same_v<T, bool>) return Bool;
  if (std::is_same_v<T, uint8_t>) return U8;
  if (std::is_same_v<T, uint16_t>) return U16;
  if (std::is_same_v<T, uint32_t>) return U32;
  if (std::is_same_v<T, int32_t>) return S32;
  if (std::is_same_v<T, uint64_t>) return U64;
  if (std::is_same_v<T, float>) return F32;
  if (std::is_same_v<T, Tresk::Vector3>) return Vector3;
  if (std::is_same_v<T, Tresk::Vector4> || std::is_same_v<T, Quaternion>) return Vector4;
  if (std::is_same_v<T, Tresk::Color>) return Color;
  if (std::is_same_v<T, Tresk::Matrix34>) return Matrix34;
  if (std::is_same_v<T, Tresk::Matrix44>) return Matrix44;
  return std::is_enum_v<T> && sizeof(T) == sizeof(uint32_t) ? Enum : Unknown;
}

/// A C++ type that a property can hold by value.
template <class T>
concept PropertyValue = PropertyTypeOf<T>()
!= PropertyType::Unknown;

/// How such a value is laid out in a property.
template <class T>
using StoredValue = std::conditional_t<std::is_same_v<T, bool>, uint32_t, T>;

}  // namespace Tresk
