// Where two layers of the ground meet: diffuse_map covers diffuse_map_2 as far as the blend map is red.

#pragma sampler 2D diffuse_map mip=none
#pragma sampler 2D diffuse_map_2 mip=none
#pragma sampler 2D blend_map mip=none address=clamp
#pragma parameter mat4 tresk_g_world_view_proj
#pragma technique OPAQUE_VC

VARYING vec3 light;
VARYING vec4 layerUvs;
VARYING vec2 maskUv;

#ifdef VERTEX
in vec3 inPosition;
in vec4 inColor0;
in vec2 inTexCoord0;
in vec2 inTexCoord1;
in vec2 inTexCoord2;

// From each of a cell's four vertices towards its middle.
const vec2 kInwards[4] = vec2[](vec2(1, 1), vec2(1, -1), vec2(-1, -1), vec2(-1, 1));

vec4 VertexMain() {
  light = inColor0.rgb;
  layerUvs = vec4(inTexCoord0, inTexCoord1);
  // Half a texel in, so that filtering does not reach the next mask of the map.
  maskUv = inTexCoord2 + kInwards[gl_VertexID & 3] * 0.5 / vec2(textureSize(blend_map, 0));
  return tresk_g_world_view_proj * vec4(inPosition, 1.0);
}
#endif

#ifdef FRAGMENT
vec4 FragmentMain() {
  vec3 over = texture(diffuse_map, layerUvs.xy).rgb;
  vec3 under = texture(diffuse_map_2, layerUvs.zw).rgb;
  return vec4(mix(under, over, texture(blend_map, maskUv).r) * light, 1.0);
}
#endif
