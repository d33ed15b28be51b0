/*
 * Describes the property types in a table indexed by the enum's value, and works out from it how
 * many bytes plain values take.
 */
#include "engine/core/properties/property_type.h"

#include <iterator>

namespace Tresk {
namespace {

// The rows must stand in the order of PropertyType, since nothing but the position links them.
constexpr PropertyTypeInfo kTypes[] = {
    {"unknown", -1, -1},
    {"u8", 1, 1},
    {"u8_4", 4, 4},
    {"u8_4_2", 8, 8},
    {"u8_8", 8, 8},
    {"s8", 1, 1},
    {"s8_4", 4, 4},
    {"s8_4_2", 8, 8},
    {"s8_8", 8, 8},
    {"u16", 2, 1},
    {"u16_2", 4, 2},
    {"u16_4", 8, 4},
    {"s16", 2, 1},
    {"s16_2", 4, 2},
    {"s16_4", 8, 4},
    {"u32", 4, 1},
    {"u32_2", 8, 2},
    {"s32", 4, 1},
    {"s32_2", 8, 2},
    {"f32", 4, 1},
    {"f32_2", 8, 2},
    {"u64", 8, 1},
    {"unique_id", 8, 1},
    {"s64", 8, 1},
    {"f64", 8, 1},
    {"bool", 4, 1},
    {"outside_start", -1, -1},
    {"vector3", 16, 3},
    {"vector4", 16, 4},
    {"color", 16, 4},
    {"matrix33", 48, 9},
    {"matrix34", 48, 12},
    {"matrix44", 64, 16},
    {"start_string", -1, -1},
    {"char", 0, 0},
    {"filename", 0, 0},
    {"enum", 4, 0},
    {"start_ressource", -1, -1},
    {"resource_texture", 4, 0},
    {"resource_shader", 4, 0},
    {"resource_render_material_reference", 4, 0},
    {"resource_render_mesh_reference", 4, 0},
    {"resource_skeleton_reference", 4, 0},
    {"resource_morph_reference", 4, 0},
    {"resource_animation", 4, 0},
    {"resource_animation_system_reference", 4, 0},
    {"resource_physic_system_reference", 4, 0},
    {"resource_level_reference", 4, 0},
    {"resource_sub_level_reference", 4, 0},
    {"resource_go_model_data", 4, 0},
    {"resource_particle_system_reference", 4, 0},
    {"resource_font", 4, 0},
    {"resource_sprite_set", 4, 0},
};
// These checks catch a row or an enumerator added on one side only, but not two rows that are
// swapped.
static_assert(std::size(kTypes) == kPropertyTypeCount);
static_assert(static_cast<uint32_t>(PropertyType::ResourceSpriteSet) + 1 == kPropertyTypeCount);

}  // namespace

const PropertyTypeInfo& InfoOf(PropertyType type) {
  const auto id = static_cast<uint32_t>(type);
  // Type ids can come from files, so one that is out of range gets row 0 instead of reading past
  // the table.
  return kTypes[id < kPropertyTypeCount ? id : 0];
}

size_t ValueBytes(PropertyType type, int count) {
  const int size = InfoOf(type).size;
  // A marker's size of -1 would turn into a huge size_t below. References have a size in the table
  // but are held as pointers, so they count as 0.
  if (size <= 0 || count <= 0 || IsReference(type)) return 0;
  // Two Vector3 values give 16 * 2 - 4 = 28 bytes, so the last one is read only up to its third
  // float.
  const size_t padding = type == PropertyType::Vector3 ? sizeof(float) : 0;
  return static_cast<size_t>(size) * static_cast<size_t>(count) - padding;
}

}  // namespace Tresk
