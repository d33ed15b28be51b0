#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Tresk {

/// The value of a stored array slot while its holder is not in that array.
inline constexpr int kNoSlot = -1;

enum class ObjectKind : uint8_t { Static, Camera, Light, Particle, GameObject, Path, Zone, Terrain };
inline constexpr size_t kObjectKindCount = 8;

enum class ComponentType : uint8_t {
  Render,
  Physic,
  AnimationSkeleton,
  AnimationSubLevel,
  Audio,
  DetectZone,
  Custom,
};
inline constexpr size_t kComponentTypeCount = 7;

template <class Enum, size_t Count>
constexpr std::array<Enum, Count> Enumerators() {
  std::array<Enum, Count> values{};
  for (size_t i = 0; i < Count; ++i) values[i] = static_cast<Enum>(i);
  return values;
}
inline constexpr auto kObjectKinds = Enumerators<ObjectKind, kObjectKindCount>();
inline constexpr auto kComponentTypes = Enumerators<ComponentType, kComponentTypeCount>();

/// One value for each enumerator of `Key`.
template <class Key, class T, size_t Count>
struct EnumArray : std::array<T, Count> {
  constexpr T& operator[](Key key) { return this->data()[static_cast<size_t>(key)]; }
  constexpr const T& operator[](Key key) const { return this->data()[static_cast<size_t>(key)]; }
};
template <class T>
using PerObjectKind = EnumArray<ObjectKind, T, kObjectKindCount>;
template <class T>
using PerComponentType = EnumArray<ComponentType, T, kComponentTypeCount>;

/// The type name under which a scene keeps the default creator of each kind.
inline constexpr PerObjectKind<std::string_view> kObjectTypeNames{
    {"tresk_static_object", "tresk_camera_object", "tresk_light_object", "tresk_particle_object",
     "tresk_game_object", "tresk_path_object", "tresk_zone_object", "tresk_terrain_object"}};

inline constexpr PerComponentType<std::string_view> kComponentTypeNames{
    {"tresk_gc_render", "tresk_gc_physic", "tresk_gc_animation_skeleton", "tresk_gc_animation_sub_level",
     "tresk_gc_audio", "tresk_gc_detect_zone", "tresk_gc_custom"}};

}  // namespace Tresk
