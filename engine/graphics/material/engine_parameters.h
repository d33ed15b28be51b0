#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Tresk {

/// The values that the engine hands to shaders, by the ids that a shader resource lists.
enum class EngineParameter : uint32_t {
  World = 1,
  View,
  Projection,
  WorldView,
  ViewProjection,
  WorldViewProjection,
  InverseWorld,
  InverseView,
  InverseWorldView,
  InverseViewProjection,
  ColorBias,
  ColorScale,
  LightCount,
  LightPositions,
  LightDirections,
  LightColors,
  LightTypes,
  LightRadii,
  LightAttenuations,
  AmbientTop,
  AmbientBottom,
  ShadowMatrix,
  ShadowMap,
  ShadowMapMask,
  ShadowLightIndex,
  ShadowColor,
  ReceiveShadows,
  ProjectorMatrix,
  FogType,
  FogStart,
  FogEnd,
  FogColor,
  SkinningPalette,
  SkinningInfluenceCount,
  SkinningEnabled,
};

/// The name under which an effect declares each engine parameter, in the order of the ids.
inline constexpr auto kEngineParameterNames = std::to_array<std::string_view>({
    "tresk_g_world",
    "tresk_g_view",
    "tresk_g_proj",
    "tresk_g_world_view",
    "tresk_g_view_proj",
    "tresk_g_world_view_proj",
    "tresk_g_inv_world",
    "tresk_g_inv_view",
    "tresk_g_inv_world_view",
    "tresk_g_inv_view_proj",
    "tresk_g_color_bias",
    "tresk_g_color_scale",
    "tresk_g_light_nb",
    "tresk_g_ws_light_position",
    "tresk_g_ws_light_direction",
    "tresk_g_light_color",
    "tresk_g_light_type",
    "tresk_g_light_radius",
    "tresk_g_light_atten_type",
    "tresk_g_ambient_top",
    "tresk_g_ambient_bottom",
    "tresk_g_shadow_matrix",
    "tresk_g_shadow_map",
    "tresk_g_shadow_map_mask",
    "tresk_g_shadow_light_idx",
    "tresk_g_shadow_color",
    "tresk_g_receive_shadows",
    "tresk_g_projector_matrix",
    "tresk_g_fog_type",
    "tresk_g_fog_start",
    "tresk_g_fog_end",
    "tresk_g_fog_color",
    "tresk_skinning_palette",
    "tresk_skinning_influences_count",
    "tresk_skinning_enabled",
});
static_assert(kEngineParameterNames.size() == static_cast<size_t>(EngineParameter::SkinningEnabled));

constexpr std::string_view NameOf(EngineParameter parameter) {
  return kEngineParameterNames[static_cast<size_t>(parameter) - 1];
}

/// The id of the engine parameter of that name; 0 for any other name.
constexpr uint32_t FindEngineParameterId(std::string_view name) {
  for (uint32_t i = 0; i < kEngineParameterNames.size(); ++i) {
    if (kEngineParameterNames[i] == name) return i + 1;
  }
  return 0;
}

}  // namespace Tresk
