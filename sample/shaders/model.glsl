// Meshes, rigid or skinned, lit per vertex: texture x light x material colour x scale + bias, alpha included,
// since blended materials are drawn with these techniques too. The "_VC" techniques also multiply by the vertex
// colour, but not by its alpha. Cutting out is left to the alpha test of the bucket.
//
// Values stay in the effect from one draw to the next, so every material must hold all of the "g_" parameters.

#pragma sampler 2D diffuse_map
#pragma parameter vec4 g_material_color = 1 1 1 1
#pragma parameter bool g_material_support_lighting = 1
#pragma parameter float g_fake_light_ambient_factor = 1
#pragma parameter float g_fake_light_dir_light_factor = 1
#pragma parameter float g_delta_u = 0
#pragma parameter float g_delta_v = 0
// The texture is a row of g_frame_count frames, of which the mesh shows number g_frame_idx, counted from 1.
#pragma parameter float g_frame_count = 1
#pragma parameter float g_frame_idx = 1

#pragma parameter mat4 tresk_g_world
#pragma parameter mat4 tresk_g_inv_world
#pragma parameter mat4 tresk_g_world_view_proj
#pragma parameter vec4 tresk_g_color_scale
#pragma parameter vec4 tresk_g_color_bias
#pragma parameter vec4 tresk_g_ambient_top
#pragma parameter vec4 tresk_g_ambient_bottom
#pragma parameter int tresk_g_light_nb
#pragma parameter vec4 tresk_g_ws_light_position[2]
#pragma parameter vec4 tresk_g_ws_light_direction[2]
#pragma parameter vec4 tresk_g_light_color[2]
#pragma parameter int tresk_g_light_type[2]
#pragma parameter float tresk_g_light_radius[2]
#pragma parameter int tresk_g_light_atten_type[2]
#pragma parameter bool tresk_skinning_enabled
#pragma parameter int tresk_skinning_influences_count
#pragma parameter mat4x3 tresk_skinning_palette[75]

#pragma technique OPAQUE
#pragma technique OPAQUE_VC VERTEX_COLOR
#pragma technique OPAQUE_ALPHA
#pragma technique OPAQUE_ALPHA_VC VERTEX_COLOR

VARYING vec4 tint;
VARYING vec2 uv;

#ifdef VERTEX
in vec3 inPosition;
in vec3 inNormal;
in vec2 inTexCoord0;
in vec4 inColor0;
in vec4 inBlendIndices;
in vec4 inBlendWeight;

const int kDirectionalLight = 0;
const int kSpotLight = 2;
const int kFalloff = 2;
const float kLastBone = 74.0;

// Unlike normalize, it leaves a zero vector zero.
vec3 Unit(vec3 v) { return v * inversesqrt(max(dot(v, v), 1e-20)); }

mat4x3 BlendBones() {
  mat4x3 blend = mat4x3(0.0);
  for (int i = 0; i < tresk_skinning_influences_count; ++i) {
    blend += tresk_skinning_palette[int(min(inBlendIndices[i], kLastBone))] * inBlendWeight[i];
  }
  return blend;
}

// A light shines along the z axis of its node.
vec3 LightFrom(int i, vec3 position, vec3 normal) {
  vec4 axis = tresk_g_ws_light_direction[i];
  vec3 toLight = -Unit(axis.xyz);
  float strength = tresk_g_light_type[i] == kDirectionalLight ? g_fake_light_dir_light_factor : 1.0;

  if (tresk_g_light_type[i] != kDirectionalLight) {
    vec3 offset = tresk_g_ws_light_position[i].xyz - position;
    if (tresk_g_light_type[i] == kSpotLight) strength *= step(axis.w, dot(Unit(offset), toLight));
    if (tresk_g_light_atten_type[i] == kFalloff) {
      strength *= max(1.0 - length(offset) / max(tresk_g_light_radius[i], 1e-6), 0.0);
    }
    toLight = Unit(offset);
  }
  return tresk_g_light_color[i].rgb * (strength * max(dot(normal, toLight), 0.0));
}

// The bottom colour is only for what faces down: walls get all of the top colour.
vec3 Lighting(vec3 position, vec3 normal) {
  vec3 ambient = mix(tresk_g_ambient_top.rgb, tresk_g_ambient_bottom.rgb, max(-normal.y, 0.0));
  vec3 light = ambient * g_fake_light_ambient_factor;
  if (tresk_g_light_nb > 0) light += LightFrom(0, position, normal);
  if (tresk_g_light_nb > 1) light += LightFrom(1, position, normal);
  return light;
}

vec4 VertexMain() {
  vec4 position = vec4(inPosition, 1.0);
  vec3 normal = inNormal;
  if (tresk_skinning_enabled) {
    mat4x3 bones = BlendBones();
    position.xyz = bones * position;
    normal = mat3(bones) * normal;
  }

  tint = g_material_color * tresk_g_color_scale;
  if (g_material_support_lighting) {
    tint.rgb *= Lighting((tresk_g_world * position).xyz, Unit(normal * mat3(tresk_g_inv_world)));
  }
#ifdef VERTEX_COLOR
  tint.rgb *= inColor0.rgb;
#endif

  uv = inTexCoord0 + vec2(g_delta_u, g_delta_v);
  uv.x = (uv.x + g_frame_idx - 1.0) / g_frame_count;
  return tresk_g_world_view_proj * position;
}
#endif

#ifdef FRAGMENT
vec4 FragmentMain() { return texture(diffuse_map, uv) * tint + tresk_g_color_bias; }
#endif
