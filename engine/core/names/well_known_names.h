/*
 * Turns a fixed list of texts into names that are picked by index at compile time. A literal such
 * as "axis"_name searches the list while compiling and keeps only the position it found, and the
 * conversion to a NameView reads the handle at that same position. RegisterWellKnownNames fills
 * the handles in list order, so it has to run before the first conversion, and
 * ReleaseWellKnownNames ends their use. The list and the handle array are tied by position alone.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "engine/core/names/interned_string.h"

namespace Tresk {

// clang-format off
inline constexpr std::string_view kWellKnownTexts[] = {
    "accept_negative_scale", "ADDITIVE", "ADDITIVE_VC", "affects_alpha", "allow_gravitation", "ALPHA",
    "ALPHA_VC", "ALPHA_VC_VA", "ALPHA_NO_ZTEST", "animation_system_file", "attack_alpha_start",
    "attack_alpha_end", "attack_length", "axis", "axis_locked", "BloomCombining", "BloomKernel4",
    "BloomThresholding", "blur_horizontal", "bounciness", "box_depth", "box_height", "box_width",
    "BrightPassFilter", "center", "color", "color_bias", "color_scale", "CopyRegionTexture", "CopyTexture",
    "corner_lt", "corner_rt", "corner_lb", "corner_rb", "decay_alpha_start", "decay_alpha_end",
    "decay_length", "decay_radius", "depth", "depth_map", "DepthOfField", "diffuse_map", "direction",
    "DownScale2x2", "emission_limit", "emission_limit_enabled", "emission_rate", "emission_spread", "enabled",
    "end", "Erosion", "far_dist", "force", "fov_x", "g_bloom_scale", "g_bright_pass_threshold", "g_dof_focus",
    "g_near_far_clip_dist", "g_region", "g_sample_offsets", "g_sample_weights", "g_scale_bias",
    "g_slice_idx_1", "g_slice_idx_2", "g_slice_idx_3", "g_slice_idx_depth", "gloss_map", "height", "hollow",
    "inner_size_x", "inner_size_y", "input_map_1", "input_map_2", "input_map_3", "keep_velocity",
    "Kernel1DHorizontal", "Kernel1DVertical", "left_offset", "lighting_enabled", "locked_grayscale",
    "locked_height", "Luminance", "max_angle", "max_angular_velocity", "max_color", "max_height",
    "max_rotation", "max_speed", "max_ttl", "max_width", "min_angular_velocity", "min_color", "min_height",
    "min_rotation", "min_speed", "min_ttl", "min_width", "MULTIPLICATIVE", "MULTIPLICATIVE_VC", "nb_tile_u",
    "nb_tile_v", "near_dist", "tresk_gc_render", "tresk_gc_physic", "tresk_gc_animation_skeleton",
    "tresk_gc_animation_sub_level", "tresk_gc_audio", "tresk_gc_detect_zone", "tresk_gc_custom",
    "tresk_g_shadow_map", "tresk_g_shadow_map_mask", "normal", "OPAQUE", "OPAQUE_VC", "OPAQUE_ALPHA",
    "OPAQUE_ALPHA_VC", "particles_sprite_quad_nb", "particles_mesh_nb", "percentage", "physic_system_file",
    "plane_point", "plane_normal", "position", "radius", "radius_x", "radius_y", "random_start_tile",
    "randomness", "render_mesh_file", "right_offset", "rotation", "rt_dim_1", "rt_dim_2", "rt_dim_3", "scale",
    "SepiaTone", "SHADOW_MAP_FOCUS_VIEW_FRUSTUM_OPAQUE", "SHADOW_MAP_FOCUS_VIEW_FRUSTUM_OPAQUE_ALPHA",
    "SHADOW_MAP_FOCUS_VIEW_FRUSTUM_OPAQUE_ALPHA_SPLAT", "SHADOW_MAP_FOCUS_VIEW_FRUSTUM_OPAQUE_SPLAT",
    "SHADOW_MAP_ZTEST_OPAQUE", "SHADOW_MAP_ZTEST_OPAQUE_ALPHA", "speed", "start", "StereoCombining",
    "sub_level_file", "sustain_alpha", "submesh_idx", "Texture", "ToneMappingAndBloom", "UniformColor",
    "u_clamped", "u_speed", "v_clamped", "v_speed", "Warping", "width", "WithoutColorVertex",
    "WithColorVertex",
};
// clang-format on

/// One of the names that stay interned for as long as the engine is up, looked up at compile time: it can
/// stand in a constexpr table and converts to a NameView for free. Write it `"emission_rate"_name`.
class WellKnownName {
 public:
  /// A text that is not in the list above runs off its end, which does not compile.
  consteval WellKnownName(const char* text) {
    while (kWellKnownTexts[index_] != text) ++index_;
  }

  // For "axis", the fourteenth text, this reads handles_[13]. The handle is looked up at each
  // conversion, not when the literal is compiled, so a table of WellKnownName can be built before
  // registration but must not be converted until after it.
  operator NameView() const { return handles_[index_]; }

 private:
  friend void RegisterWellKnownNames();
  friend void ReleaseWellKnownNames();

  // Sized from the list, so a new text gets its handle without further change. With constinit the
  // array is ready before any dynamic initializer runs, so no other static can find it
  // unconstructed.
  static inline constinit StaticInternedString handles_[std::size(kWellKnownTexts)];

  // Eight bits reach positions 0 to 255, so the list must not grow past 256 texts.
  uint8_t index_ = 0;
};

// Inline, so code inside Tresk sees the literal without a using-directive, and other code can
// import Tresk::Literals alone.
inline namespace Literals {
consteval WellKnownName operator""_name(const char* text, size_t) { return WellKnownName(text); }
}  // namespace Literals

void RegisterWellKnownNames();
void ReleaseWellKnownNames();

}  // namespace Tresk
